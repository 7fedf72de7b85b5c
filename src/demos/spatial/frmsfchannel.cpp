#include "frmsfchannel.h"

#include "plotting/modcorvane.h"
#include "plotting/moddrawnormal.h"

#include <cmath>

using namespace forms;
using modDrawNormal::NormalDensity;

namespace {
// The channel: a bell over the log-frequency axis (0 to 12 across the
// plot) peaking at 6.
constexpr double AxisUnits = 12;
constexpr double ChannelPeak = 6;
constexpr double ChannelSd = 3;
constexpr double StandardContrast = 0.5;
// The firing-rate bars grow upward from this line.
constexpr double BarBase = 2800;

// The picture boxes a plot or a grating is drawn in: white, drawn on in
// the window-text colour, and kept when covered.
const PictureBox::Design WhiteBox{
    .backColor = SystemColor::WindowBackground, .foreColor = SystemColor::WindowText, .autoRedraw = true};

// Where the comparison sits on the log-frequency axis: a tenth of a unit
// a step of its bar.
double comparisonPosition(int v)
{
    return (v - 1) / 10.0;
}

// How many cycles the comparison grating has across its box: twenty
// steps of its bar to an octave.
double comparisonCycles(int v)
{
    return std::pow(2.0, v / 20.0);
}

// The comparison's contrast: its bar is in percent.
double comparisonContrast(int p)
{
    return p / 100.0;
}
} // namespace

FrmSFChannel::FrmSFChannel()
    : Form({.name = QStringLiteral("frmSFChannel"),
            .caption = QStringLiteral("A Single Spatial Frequency Channel"),
            .clientWidth = 7995,
            .clientHeight = 6450,
            .border = Border::Sizable})
{
}

void FrmSFChannel::createControls()
{
    picChannel = add<PictureBox>(this, QStringLiteral("picChannel"), {240, 0, 2895, 2415}, WhiteBox);
    Label1 = add<Label>(this, QStringLiteral("Label1"), {480, 2520, 1935, 255},
                        {.caption = QStringLiteral("Log Spatial Frequency"), .alignment = Label::Center});
    Label3 = add<Label>(this, QStringLiteral("Label3"), {3360, 360, 1095, 255},
                        {.caption = QStringLiteral("Standard"), .backColor = SystemColor::WindowBackground});
    Label4 = add<Label>(this, QStringLiteral("Label4"), {3360, 600, 1095, 255},
                        {.caption = QStringLiteral("Comparison"),
                         .backColor = SystemColor::WindowBackground,
                         .foreColor = 0xFFFF00,
                         .font = FontSpec{.bold = true}});
    Label2 = add<Label>(this, QStringLiteral("Label2"), {3360, 1560, 1215, 255},
                        {.caption = QStringLiteral("Firing Rate"), .alignment = Label::Center});
    // The standard's bar black, the comparison's cyan like its label.
    addIndexed(picAct, this, 0, {3480, 1800, 135, 1000}, {.backColor = 0x000000});
    addIndexed(picAct, this, 1, {4200, 1800, 135, 1000}, {.backColor = 0xFFFF00});
    cmdReset = add<CommandButton>(this, QStringLiteral("cmdReset"), {5040, 480, 975, 255},
                                  {.caption = QStringLiteral("Reset")});
    lblMatch = add<Label>(
        this, QStringLiteral("lblMatch"), {5280, 2040, 1575, 495},
        {.caption = QStringLiteral("Match"), .foreColor = 0x0000FF, .font = FontSpec{.points = 18, .bold = true}});
    picStandard = add<PictureBox>(this, QStringLiteral("picStandard"), {240, 2880, 3615, 2535}, WhiteBox);
    picComparison = add<PictureBox>(this, QStringLiteral("picComparison"), {3960, 2880, 3615, 2535}, WhiteBox);
    hscSF = add<HScrollBar>(this, QStringLiteral("hscSF"), {3960, 5520, 3615, 255},
                            {.min = 1, .max = 120, .smallChange = 1, .largeChange = 10, .value = 1});
    // Full contrast at the top.
    vscContrast = add<VScrollBar>(this, QStringLiteral("vscContrast"), {7680, 2880, 255, 2535},
                                  {.min = 100, .max = 0, .smallChange = 1, .largeChange = 10, .value = 100});

    on(cmdReset, &CommandButton::Click, this, &FrmSFChannel::cmdReset_Click);
    on(hscSF, &ScrollBar::Change, this, &FrmSFChannel::hscSF_Change);
    on(hscSF, &ScrollBar::Scroll, this, &FrmSFChannel::hscSF_Scroll);
    on(vscContrast, &ScrollBar::Change, this, &FrmSFChannel::vscContrast_Change);
    on(vscContrast, &ScrollBar::Scroll, this, &FrmSFChannel::vscContrast_Scroll);
    setSpokenNames({
        {"picChannel", "channel plot"},
        {"picAct(0)", "standard's firing rate"},
        {"picAct(1)", "comparison's firing rate"},
        {"picStandard", "standard grating"},
        {"picComparison", "comparison grating"},
        {"hscSF", "Comparison spatial frequency"},
        {"vscContrast", "Comparison contrast"},
    });
    describeBars({
        {"hscSF",
         [](const ScrollBar &bar) {
             return QStringLiteral("Comparison spatial frequency: %1 cycles")
                 .arg(QString::number(comparisonCycles(bar.Value()), 'f', 1));
         }},
        {"vscContrast",
         [](const ScrollBar &bar) { return QStringLiteral("Comparison contrast: %1 %").arg(bar.Value()); }},
    });
}

void FrmSFChannel::Form_Load()
{
    Randomize();
    cmdReset_Click();
}

// A new standard of random frequency, and a new random comparison
// frequency to start the search from.
void FrmSFChannel::cmdReset_Click()
{
    const float T = Rnd() * 12.0f + 1.0f; // 1 up to 13
    picStandard->setTag(CStr(T));
    modCorvane::DrawGrating(*picStandard, std::pow(2.0, double(T) / 2.0), StandardContrast);

    const float draw = Rnd() * 120.0f + 1.0f;
    const int v = std::min<int>(CInt(draw), 120);
    // An unchanged value raises no Change; the display must still show the
    // new standard.
    if (v == hscSF->Value())
        hscSF_Change();
    else
        hscSF->setValue(v);
}

void FrmSFChannel::hscSF_Change()
{
    const int v = hscSF->Value();
    modCorvane::DrawGrating(*picComparison, comparisonCycles(v), comparisonContrast(vscContrast->Value()));
    UpdateChannelResponse();
}

void FrmSFChannel::hscSF_Scroll()
{
    hscSF_Change();
}
void FrmSFChannel::vscContrast_Change()
{
    hscSF_Change();
}
void FrmSFChannel::vscContrast_Scroll()
{
    hscSF_Change();
}

void FrmSFChannel::UpdateChannelResponse()
{
    const double zc = comparisonPosition(hscSF->Value());
    const double W = picChannel->Width();
    const double H = picChannel->Height();
    const double unit = CSng(W / AxisUnits);
    picChannel->Cls();

    picChannel->setForeColor(RGB(256, 128, 0)); // orange: red 256 counts as 255
    modDrawNormal::DrawScaledNormal(ChannelPeak, ChannelSd, *picChannel, 1);

    // The markers: the standard in black (beyond the right edge for T above
    // 12), the comparison in cyan.
    const double T = CDbl(picStandard->Tag());
    const double xs = T * unit;
    picChannel->setForeColor(RGB(0, 0, 0));
    picChannel->Line(xs, 0, xs, H);
    const double xc = std::min(unit * zc, W);
    picChannel->setForeColor(RGB(0, 255, 255));
    picChannel->Line(xc, 0, xc, H);
    picChannel->setForeColor(RGB(0, 0, 0));

    // Each bar shows its rate as a share of the channel's peak sensitivity,
    // to two decimals, 1000 twips for the whole peak.
    const double rc = NormalDensity(ChannelPeak, ChannelSd, zc) * comparisonContrast(vscContrast->Value());
    const double rs = NormalDensity(ChannelPeak, ChannelSd, T) * StandardContrast;
    const double peak = NormalDensity(ChannelPeak, ChannelSd, ChannelPeak);
    const double rates[] = {rs, rc};
    for (int i = 0; i < 2; ++i) {
        picAct[i]->setHeight(Round(rates[i] / peak, 2) * 1000.0);
        picAct[i]->setTop(BarBase - picAct[i]->Height());
    }
    // Heights are kept exactly as set, so equal heights are equal rounded
    // rates.
    lblMatch->setVisible(picAct[0]->Height() == picAct[1]->Height());
}
