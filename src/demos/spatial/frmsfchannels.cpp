#include "frmsfchannels.h"

#include "plotting/modcorvane.h"
#include "plotting/moddrawnormal.h"

#include <cmath>

using namespace forms;
using modDrawNormal::DrawScaledNormal;
using modDrawNormal::NormalDensity;

namespace {
// The three channels over the log-frequency axis (0 to 12 across the
// plot): peaks, a common spread, and the weights of the outer two.
constexpr double PeakA = 3, PeakB = 6, PeakC = 9;
constexpr double Sd = 1.6;
constexpr double WeightA = 0.65 / 0.7;
constexpr double WeightC = 0.6 / 0.7;
// Adaptation cuts channel B to a third.
constexpr double AdaptedB = 1.0 / 3.0;
// The curves are drawn a little lower than the unit height.
constexpr double CurveScale = 0.8;
// The bars grow upward from this line.
constexpr double BarBase = 6040;
// The apparent frequency is searched in these steps.
constexpr double SearchStep = 0.01;

// The plot is 12 units of log spatial frequency wide; the input's bar
// moves a tenth of a unit a step, and twenty steps make an octave.
constexpr double AxisUnits = 12;

double inputPosition(int v)
{
    return (v - 1) / 10.0;
}

double inputCycles(int v)
{
    return std::pow(2.0, v / 20.0);
}

// The picture boxes a plot or a grating is drawn in: white, drawn on in
// the window-text colour, and kept when covered.
const PictureBox::Design WhiteBox{
    .backColor = SystemColor::WindowBackground, .foreColor = SystemColor::WindowText, .autoRedraw = true};

const QString AdaptCaption = QStringLiteral("Adapt");
const QString RestoreCaption = QStringLiteral("Restore");
} // namespace

FrmSFChannels::FrmSFChannels()
    : Form({.name = QStringLiteral("frmSFChannels"),
            .caption = QStringLiteral("Spatial Frequency Channels"),
            .clientWidth = 7995,
            .clientHeight = 6450,
            .border = Border::Sizable})
{
}

void FrmSFChannels::createControls()
{
    Label4 = add<Label>(this, QStringLiteral("Label4"), {1080, 120, 255, 255}, {.caption = QStringLiteral("A")});
    Label5 = add<Label>(this, QStringLiteral("Label5"), {1920, 120, 255, 255},
                        {.caption = QStringLiteral("B"), .alignment = Label::Center});
    Label6 = add<Label>(this, QStringLiteral("Label6"), {2760, 120, 255, 255},
                        {.caption = QStringLiteral("C"), .alignment = Label::RightJustify});
    picChannels = add<PictureBox>(this, QStringLiteral("picChannels"), {240, 360, 3615, 3375}, WhiteBox);
    hscSF = add<HScrollBar>(this, QStringLiteral("hscSF"), {240, 3840, 3615, 255},
                            {.min = 1, .max = 120, .smallChange = 1, .largeChange = 10, .value = 1});
    Label1 = add<Label>(this, QStringLiteral("Label1"), {1080, 4200, 1935, 255},
                        {.caption = QStringLiteral("Log Spatial Frequency"), .alignment = Label::Center});
    // Each marker's caption on white, in the colour of its marker.
    lblInput = add<Label>(
        this, QStringLiteral("lblInput"), {120, 4440, 2535, 255},
        {.caption = QStringLiteral("Grating Spatial Frequency"), .backColor = 0xFFFFFF, .foreColor = 0x00FF00});
    lblAdaptSF = add<Label>(this, QStringLiteral("lblAdaptSF"), {120, 4680, 2535, 255},
                            {.caption = QStringLiteral("Spatial Frequency it Appears"),
                             .backColor = 0xFFFFFF,
                             .foreColor = 0x0000FF,
                             .visible = false});
    lblAdaptedSF = add<Label>(this, QStringLiteral("lblAdaptedSF"), {120, 4920, 2535, 255},
                              {.caption = QStringLiteral("Spatial Frequency Adapted to"),
                               .backColor = 0xFFFFFF,
                               .foreColor = 0xFF00FF,
                               .visible = false});
    Label2 = add<Label>(this, QStringLiteral("Label2"), {2760, 4440, 1455, 495},
                        {.caption = QStringLiteral("Relative Firing Rates"), .alignment = Label::Center});
    picAact = add<PictureBox>(this, QStringLiteral("picAact"), {3000, 5040, 135, 1000}, {.backColor = 0x0080FF});
    picBact = add<PictureBox>(this, QStringLiteral("picBact"), {3360, 5040, 135, 1000}, {.backColor = 0xFF0000});
    picCact = add<PictureBox>(this, QStringLiteral("picCact"), {3720, 5040, 135, 1000}, {.backColor = 0x808000});
    Label3 = add<Label>(this, QStringLiteral("Label3"), {3000, 6120, 255, 255}, {.caption = QStringLiteral("A:")});
    Label7 = add<Label>(this, QStringLiteral("Label7"), {3360, 6120, 255, 255}, {.caption = QStringLiteral("B:")});
    Label8 = add<Label>(this, QStringLiteral("Label8"), {3720, 6120, 255, 255}, {.caption = QStringLiteral("C:")});
    cmdAdapt = add<CommandButton>(this, QStringLiteral("cmdAdapt"), {5640, 120, 1095, 255}, {.caption = AdaptCaption});
    picGrating = add<PictureBox>(this, QStringLiteral("picGrating"), {4320, 480, 3615, 2535}, WhiteBox);
    lblUnadapt = add<Label>(this, QStringLiteral("lblUnadapt"), {5160, 3120, 2055, 255},
                            {.caption = QStringLiteral("Unadapted or Input Grating"), .visible = false});
    picAdapt = add<PictureBox>(this, QStringLiteral("picAdapt"), {4320, 3480, 3615, 2535},
                               {.backColor = SystemColor::WindowBackground,
                                .foreColor = SystemColor::WindowText,
                                .autoRedraw = true,
                                .visible = false});
    lblAdapt = add<Label>(
        this, QStringLiteral("lblAdapt"), {4920, 6120, 2535, 255},
        {.caption = QStringLiteral("Adapted Appearance of Grating"), .alignment = Label::Center, .visible = false});

    on(hscSF, &ScrollBar::Change, this, &FrmSFChannels::hscSF_Change);
    on(hscSF, &ScrollBar::Scroll, this, &FrmSFChannels::hscSF_Scroll);
    on(cmdAdapt, &CommandButton::Click, this, &FrmSFChannels::cmdAdapt_Click);
    setSpokenNames({
        {"picChannels", "channel plot"},
        {"picAact", "channel A's firing rate"},
        {"picBact", "channel B's firing rate"},
        {"picCact", "channel C's firing rate"},
        {"picGrating", "input grating"},
        {"picAdapt", "adapted grating"},
        {"hscSF", "Input grating spatial frequency"},
    });
    describeBars({
        {"hscSF",
         [](const ScrollBar &bar) {
             return QStringLiteral("Input grating spatial frequency: %1 cycles")
                 .arg(QString::number(inputCycles(bar.Value()), 'f', 1));
         }},
    });
}

void FrmSFChannels::Form_Load()
{
    // The bar starts at 1, but the first grating has exactly one cycle.
    modCorvane::DrawGrating(*picGrating, 1, 1);
    UpdateChannels();
}

void FrmSFChannels::hscSF_Change()
{
    modCorvane::DrawGrating(*picGrating, inputCycles(hscSF->Value()), 1);
    UpdateChannels();
}

void FrmSFChannels::hscSF_Scroll()
{
    hscSF_Change();
}

bool FrmSFChannels::adapted() const
{
    return cmdAdapt->Caption() != AdaptCaption;
}

void FrmSFChannels::cmdAdapt_Click()
{
    const bool adapting = !adapted();
    cmdAdapt->setCaption(adapting ? RestoreCaption : AdaptCaption);
    for (Control *control : std::initializer_list<Control *>{lblUnadapt, picAdapt, lblAdapt, lblAdaptSF, lblAdaptedSF})
        control->setVisible(adapting);
    lblInput->setCaption(adapting ? QStringLiteral("Input Grating Spatial Frequency")
                                  : QStringLiteral("Grating Spatial Frequency"));
    UpdateChannels();
}

void FrmSFChannels::UpdateChannels()
{
    const bool isAdapted = adapted();
    const double z = inputPosition(hscSF->Value());
    const double W = picChannels->Width();
    const double H = picChannels->Height();
    picChannels->Cls();

    picChannels->setForeColor(RGB(256, 128, 0)); // orange: red 256 counts as 255
    DrawScaledNormal(PeakA, Sd, *picChannels, WeightA * CurveScale);
    picChannels->setForeColor(RGB(0, 128, 128));
    DrawScaledNormal(PeakC, Sd, *picChannels, WeightC * CurveScale);
    // Adapted, B's own curve fades to light grey behind its lowered one.
    picChannels->setForeColor(isAdapted ? RGB(225, 225, 225) : RGB(0, 0, 0));
    DrawScaledNormal(PeakB, Sd, *picChannels, CurveScale);
    if (isAdapted) {
        picChannels->setForeColor(RGB(0, 0, 255));
        DrawScaledNormal(PeakB, Sd, *picChannels, AdaptedB * CurveScale);
    }

    const double x = std::min(double(CSng(W / AxisUnits)) * z, W);
    picChannels->setForeColor(RGB(0, 255, 0));
    picChannels->Line(x, 0, x, H);
    picChannels->setForeColor(RGB(0, 0, 0));

    const double rA = NormalDensity(PeakA, Sd, z) * WeightA;
    double rB = NormalDensity(PeakB, Sd, z);
    const double rC = NormalDensity(PeakC, Sd, z) * WeightC;
    if (isAdapted)
        rB = rB * AdaptedB;
    double m = rA;
    if (rB > m)
        m = rB;
    if (rC > m)
        m = rC;

    // The strongest channel's bar is 1000 twips tall; the tags keep the
    // rates, to three decimals, for the adapted reading below.
    picAact->setTag(CStr(Round(rA / m, 3) * 1000.0));
    picAact->setHeight(CDbl(picAact->Tag()));
    picAact->setTop(BarBase - picAact->Height());
    picBact->setTag(CStr(Round(rB / m, 3) * 1000.0));
    picBact->setHeight(CDbl(picBact->Tag()));
    picBact->setTop(BarBase - rB * 1000.0 / m);
    picCact->setTag(CStr(Round(rC / m, 3) * 1000.0));
    picCact->setHeight(CDbl(picCact->Tag()));
    picCact->setTop(BarBase - rC * 1000.0 / m);

    if (isAdapted)
        ShowAdaptedAppearance();
}

// The unadapted system reads frequency from the ratio of B to its
// neighbour. The adapted bars give a smaller ratio, which the unadapted
// system would have seen further from the adapting frequency: walking out
// from 6 until the unadapted ratio falls to the adapted one finds where
// the grating appears to lie.
void FrmSFChannels::ShowAdaptedAppearance()
{
    const int v = hscSF->Value();
    const double z = inputPosition(v);
    const double a = CDbl(picAact->Tag());
    const double b = CDbl(picBact->Tag());
    const double c = CDbl(picCact->Tag());
    const auto search = [&](double neighbourPeak, double neighbourWeight, double neighbourRate, double step) {
        const double R = Div(b, neighbourRate);
        if (R == 0)
            return z;
        double zApparent = PeakB;
        double q;
        do {
            zApparent = zApparent + step;
            q = NormalDensity(PeakB, Sd, zApparent) / (NormalDensity(neighbourPeak, Sd, zApparent) * neighbourWeight);
        } while (!(q <= R));
        return zApparent;
    };
    double zApparent = PeakB;
    if (v > 61)
        zApparent = search(PeakC, WeightC, c, SearchStep);
    else if (v < 61)
        zApparent = search(PeakA, WeightA, a, -SearchStep);

    modCorvane::DrawGrating(*picAdapt, std::pow(2.0, zApparent / 2.0 + 0.25), 1);

    const double W = picChannels->Width();
    const double H = picChannels->Height();
    // Below 0 the marker falls outside the box on its own.
    const double xApparent = std::min(W * zApparent / AxisUnits, W);
    picChannels->setForeColor(RGB(255, 0, 0));
    picChannels->Line(xApparent, 0, xApparent, H);
    picChannels->setForeColor(RGB(255, 0, 255));
    picChannels->Line(W / 2, 0, W / 2, H);
    picChannels->setForeColor(RGB(0, 0, 0));
}
