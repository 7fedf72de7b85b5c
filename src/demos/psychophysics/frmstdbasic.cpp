#include "frmstdbasic.h"

#include "plotting/moddrawnormal.h"

#include <algorithm>

using namespace forms;
using namespace modDrawNormal;

namespace {

// How each region is hatched: under which curve, on which side of the
// criterion, from where, in what colour. The starts are offset so that the
// lines of hits and false alarms (and of misses and correct rejections)
// interleave, and none falls on the criterion line.
struct RegionLook
{
    bool signal; // under the signal-plus-noise curve, else the noise curve
    bool rightSide;
    double start; // added to the criterion
    int red, green, blue;
};

constexpr std::array<RegionLook, 4> Looks = {{
    {true, true, 0.05, 0, 128, 255},    // hits
    {false, true, 0.12, 255, 0, 0},     // false alarms
    {true, false, -0.05, 0, 255, 45},   // misses
    {false, false, -0.12, 255, 0, 200}, // correct rejections
}};

constexpr double NoiseMean = 2.5;

// The sensory-strength axis runs from 0 to 12 across the plot; the scroll
// bars move d' and the criterion in twentieths of one of its units.
constexpr int AxisUnits = 12;
constexpr double StepsPerUnit = 20;

// The signal-plus-noise caption stands this far (twips) beside its peak.
constexpr double CaptionOffset = 520;

// What a scroll bar's value stands for, as the box beside it shows it.
QString barNumber(const ScrollBar &bar)
{
    return CStr(bar.Value() / StepsPerUnit);
}

// The cells of the two-by-two table of outcomes: centred captions with a
// single-line border, flat (a region's hatching is off), on the window's
// colours.
Label::Design outcomeCell(const QString &caption, const std::optional<QString> &toolTip = std::nullopt)
{
    return {.caption = caption,
            .alignment = Label::Center,
            .borderStyle = 1,
            .appearance = 0,
            .backColor = SystemColor::WindowBackground,
            .foreColor = SystemColor::WindowText,
            .toolTip = toolTip};
}

// The caption beside the signal-plus-noise peak is kept within this many
// twips of the plot: further out it is out of sight anyway, and a d' of
// 9e99 would put it beyond any pixel coordinate.
constexpr double CaptionReach = 1.0e6;

} // namespace

FrmSTDBasic::FrmSTDBasic()
    : Form({.name = QStringLiteral("frmSTDBasic"),
            .caption = QStringLiteral("Signal Detection Theory"),
            .clientWidth = 8310,
            .clientHeight = 5685,
            .border = Border::FixedSingle,
            .backColor = SystemColor::WindowBackground,
            .mdiChild = true,
            .noIcon = true})
{
}

void FrmSTDBasic::createControls()
{
    picPlotArea = add<PictureBox>(this, QStringLiteral("picPlotArea"), {120, 120, 7990, 2990},
                                  {.backColor = SystemColor::WindowBackground,
                                   .foreColor = SystemColor::WindowText,
                                   .autoRedraw = true,
                                   .tabIndex = 2});
    lblNoise = add<Label>(
        picPlotArea, QStringLiteral("lblNoise"), {720, 360, 495, 255},
        {.caption = QStringLiteral("Noise"), .backStyle = 0, .foreColor = 0x0000FF, .font = FontSpec{.bold = true}});
    txtSigNoise = add<TextBox>(picPlotArea, QStringLiteral("txtSigNoise"), {2400, 360, 615, 615},
                               {.text = QStringLiteral("Signal\r\n+\r\nNoise\r\n"),
                                .alignment = TextBox::Center,
                                .borderStyle = 0,
                                .backColor = 0xFFFFFF,
                                .foreColor = 0xFFFF00,
                                .font = FontSpec{.bold = true},
                                .tabIndex = 5},
                               true);

    // The axis numbers 0 to 12, each centred under its tick.
    constexpr std::array<double, AxisUnits + 1> axisLefts = {120,  755,  1430, 2090, 2765, 3425, 4085,
                                                             4745, 5385, 6080, 6730, 7400, 8075};
    for (int i = 0; i <= AxisUnits; ++i)
        addIndexed(lblXaxis, this, i, {axisLefts[i], 3240, i < 10 ? 135.0 : 255.0, 255},
                   {.caption = QString::number(i), .backColor = 0xFFFFFF});
    lblSensoryStrength = add<Label>(this, QStringLiteral("lblSensoryStrength"), {2760, 3480, 2535, 255},
                                    {.caption = QStringLiteral("Sensory Strength"), .backColor = 0xFFFFFF});
    linXaxis = addLine(this, QStringLiteral("linXaxis"), 120, 3120, 8120, 3120);
    linYaxis = addLine(this, QStringLiteral("linYaxis"), 120, 120, 120, 3120);

    dpLabel = add<Label>(this, QStringLiteral("dpLabel"), {600, 4320, 135, 195},
                         {.caption = QStringLiteral("d'"), .alignment = Label::Center});
    dpvalue = add<TextBox>(this, QStringLiteral("dpvalue"), {960, 4275, 735, 285},
                           {.text = QStringLiteral("1"),
                            .alignment = TextBox::RightJustify,
                            .maxLength = 4,
                            .tabIndex = 0,
                            .toolTip = QStringLiteral("Enter your value for d' here.  Watch the graph change above.")});
    hscDPrime =
        add<HScrollBar>(this, QStringLiteral("hscDPrime"), {1920, 4290, 2535, 255},
                        {.min = 0, .max = 140, .smallChange = 1, .largeChange = 20, .value = 20, .tabIndex = 3});

    BetaLabel = add<Label>(this, QStringLiteral("BetaLabel"), {240, 4845, 585, 195},
                           {.caption = QStringLiteral("Criterion"), .alignment = Label::Center});
    BetaValue =
        add<TextBox>(this, QStringLiteral("BetaValue"), {960, 4800, 735, 285},
                     {.text = QStringLiteral("1"), .alignment = TextBox::RightJustify, .maxLength = 4, .tabIndex = 1});
    hscBeta = add<HScrollBar>(this, QStringLiteral("hscBeta"), {1920, 4815, 2535, 255},
                              {.min = 0, .max = 240, .smallChange = 1, .largeChange = 20, .value = 60, .tabIndex = 4});

    // The two-by-two table of outcomes: each caption above its value.
    HitsLabel =
        add<Label>(this, QStringLiteral("HitsLabel"), {4920, 4080, 1095, 255},
                   outcomeCell(QStringLiteral("% &Hits"), QStringLiteral("Click here to show the region for hits.")));
    FalseAlarmLabel = add<Label>(this, QStringLiteral("FalseAlarmLabel"), {6000, 4080, 1095, 255},
                                 outcomeCell(QStringLiteral("% &False Alarms"),
                                             QStringLiteral("Click here to see the region for false alarms.")));
    Hits = add<Label>(this, QStringLiteral("Hits"), {4920, 4320, 1095, 255}, outcomeCell(QStringLiteral("1")));
    FalseAlarms =
        add<Label>(this, QStringLiteral("FalseAlarms"), {6000, 4320, 1095, 255}, outcomeCell(QStringLiteral("2")));
    MissesLabel = add<Label>(
        this, QStringLiteral("MissesLabel"), {4920, 4560, 1095, 255},
        outcomeCell(QStringLiteral("% &Misses"), QStringLiteral("Click here to see the region for misses.")));
    CorrectRejectionLabel = add<Label>(this, QStringLiteral("CorrectRejectionLabel"), {6000, 4560, 1095, 255},
                                       outcomeCell(QStringLiteral("% &CR")));
    Misses = add<Label>(this, QStringLiteral("Misses"), {4920, 4800, 1095, 255}, outcomeCell(QStringLiteral("3")));
    CR = add<Label>(this, QStringLiteral("CR"), {6000, 4800, 1095, 255}, outcomeCell(QStringLiteral("4")));

    on(hscDPrime, &ScrollBar::Change, this, &FrmSTDBasic::hscDPrime_Change);
    on(hscDPrime, &ScrollBar::Scroll, this, &FrmSTDBasic::hscDPrime_Scroll);
    on(hscBeta, &ScrollBar::Change, this, &FrmSTDBasic::hscBeta_Change);
    on(hscBeta, &ScrollBar::Scroll, this, &FrmSTDBasic::hscBeta_Scroll);
    on(dpvalue, &TextBox::KeyPress, this, &FrmSTDBasic::dpvalue_KeyPress);
    on(BetaValue, &TextBox::KeyPress, this, &FrmSTDBasic::BetaValue_KeyPress);
    on(HitsLabel, &Label::Click, this, &FrmSTDBasic::HitsLabel_Click);
    on(FalseAlarmLabel, &Label::Click, this, &FrmSTDBasic::FalseAlarmLabel_Click);
    on(MissesLabel, &Label::Click, this, &FrmSTDBasic::MissesLabel_Click);
    on(CorrectRejectionLabel, &Label::Click, this, &FrmSTDBasic::CorrectRejectionLabel_Click);
    setSpokenNames({
        {"picPlotArea", "signal detection plot"},
        {"txtSigNoise", "Signal + Noise"},
    });
    describeBars({
        {"hscDPrime", [](const ScrollBar &bar) { return QStringLiteral("d': %1").arg(barNumber(bar)); }},
        {"hscBeta", [](const ScrollBar &bar) { return QStringLiteral("Criterion: %1").arg(barNumber(bar)); }},
    });
}

void FrmSTDBasic::Form_Load()
{
    FillTailTable();
    picPlotArea->setDrawWidth(2);
    DPrime = 1;
    dpvalue->setText(QStringLiteral("1"));
    dpvalue->setSelStart(int(dpvalue->Text().size()));
    BetaValue->setText(QStringLiteral("3"));
    BetaValue->setSelStart(int(BetaValue->Text().size()));
    UpdatePercentages();
    RedrawPlot();
    // The window opens with the caret in the d' box, first in tab order.
    dpvalue->setFocus();
}

// ---------------------------------------------------------------------------
// Reading the boxes. A box may hold anything while the student is typing.
// Text that is not a number (empty, "abc", a lone "-", one too large for
// any number) does not move anything: the criterion stays where it was last
// read, and d' is the d' of the curves on the plot.

double FrmSTDBasic::criterion()
{
    try {
        Criterion = CDbl(BetaValue->Text());
    } catch (const RuntimeError &) {
    }
    return Criterion;
}

double FrmSTDBasic::dPrimeForPercentages() const
{
    try {
        return CDbl(dpvalue->Text());
    } catch (const RuntimeError &) {
        return DPrime;
    }
}

// ---------------------------------------------------------------------------

void FrmSTDBasic::UpdatePercentages()
{
    const double c = criterion();
    const double d = dPrimeForPercentages();
    Hits->setCaption(CStr(int(TailPercent(c - (d + NoiseMean), true))));
    FalseAlarms->setCaption(CStr(int(TailPercent(c - NoiseMean, true))));
    Misses->setCaption(CStr(int(TailPercent(c - (d + NoiseMean), false))));
    CR->setCaption(CStr(int(TailPercent(c - NoiseMean, false))));
}

void FrmSTDBasic::RedrawPlot()
{
    const double W = picPlotArea->Width();
    const double H = picPlotArea->Height();
    const double c = criterion();

    picPlotArea->Cls();
    DrawNormalCurve(NoiseMean, 1, *picPlotArea, 255, 0, 0);
    DrawNormalCurve(DPrime + NoiseMean, 1, *picPlotArea, 0, 255, 255);
    // The criterion line is drawn after the curves so it stays visible.
    const double x = c * W / AxisUnits;
    picPlotArea->Line(x, 0, x, H, RGB(255, 125, 0));

    // The caption stands right of the signal-plus-noise peak, or left of it
    // when the peak is too near the right edge.
    const double peak = (DPrime + NoiseMean) * W / AxisUnits;
    double p = peak + CaptionOffset;
    if (p > W)
        p = peak - CaptionOffset;
    txtSigNoise->setForeColor(RGB(255, 255, 0));
    txtSigNoise->setLeft(std::clamp(p, -CaptionReach, CaptionReach));

    for (Region region : {Region::Hits, Region::FalseAlarms, Region::Misses, Region::CorrectRejections}) {
        if (caption(region)->Appearance() == 1)
            hatch(region, c);
    }
}

void FrmSTDBasic::hatch(Region region, double c)
{
    const RegionLook &look = Looks[std::size_t(region)];
    double start = c + look.start; // becomes an x position: keep c itself
    ShadeNormalTail(look.signal ? DPrime + NoiseMean : NoiseMean, 1, start, look.rightSide, *picPlotArea, look.red,
                    look.green, look.blue);
}

Label *FrmSTDBasic::caption(Region region) const
{
    switch (region) {
    case Region::Hits:
        return HitsLabel;
    case Region::FalseAlarms:
        return FalseAlarmLabel;
    case Region::Misses:
        return MissesLabel;
    case Region::CorrectRejections:
        break;
    }
    return CorrectRejectionLabel;
}

// ---------------------------------------------------------------------------
// Scroll bars: dragging only writes the value into its box; the plot and
// the percentages follow when the thumb is released.

void FrmSTDBasic::hscDPrime_Change()
{
    hscDPrime_Scroll();
    UpdatePercentages();
    RedrawPlot();
}

void FrmSTDBasic::hscDPrime_Scroll()
{
    dpvalue->setText(barNumber(*hscDPrime));
    DPrime = CDbl(dpvalue->Text());
}

void FrmSTDBasic::hscBeta_Change()
{
    hscBeta_Scroll();
    UpdatePercentages();
    RedrawPlot();
}

void FrmSTDBasic::hscBeta_Scroll()
{
    BetaValue->setText(barNumber(*hscBeta));
}

// ---------------------------------------------------------------------------
// Enter in a box takes the number it starts with ("4.2x" gives 4.2, text
// without one gives 0). A number too large for any number keeps the value
// in use.

void FrmSTDBasic::dpvalue_KeyPress(int &KeyAscii)
{
    if (KeyAscii != KeyCode::Enter)
        return;
    KeyAscii = 0;
    try {
        DPrime = Val(dpvalue->Text());
    } catch (const RuntimeError &) {
    }
    if (DPrime < 0)
        DPrime = 0;
    dpvalue->setText(CStr(DPrime));
    dpvalue->setSelStart(int(dpvalue->Text().size()));
    UpdatePercentages();
    RedrawPlot();
}

void FrmSTDBasic::BetaValue_KeyPress(int &KeyAscii)
{
    if (KeyAscii != KeyCode::Enter)
        return;
    KeyAscii = 0;
    double c = Criterion;
    try {
        c = Val(BetaValue->Text());
    } catch (const RuntimeError &) {
    }
    BetaValue->setText(CStr(c)); // a negative criterion stays negative
    try {
        DPrime = Val(dpvalue->Text()); // the box itself stays as typed
    } catch (const RuntimeError &) {
    }
    BetaValue->setSelStart(int(BetaValue->Text().size()));
    UpdatePercentages();
    RedrawPlot();
}

// ---------------------------------------------------------------------------
// A region caption switches its hatching on and off; its border shows
// which (three-dimensional when on).

void FrmSTDBasic::regionCaption_Click(Region region)
{
    Label *label = caption(region);
    if (label->Appearance() == 1) {
        // The caption keeps its colour; the plot is drawn again without
        // this region's lines.
        label->setAppearance(0);
        RedrawPlot();
        return;
    }
    const RegionLook &look = Looks[std::size_t(region)];
    label->setAppearance(1);
    label->setBackColor(RGB(look.red, look.green, look.blue));
    hatch(region, criterion());
}

void FrmSTDBasic::HitsLabel_Click()
{
    regionCaption_Click(Region::Hits);
}
void FrmSTDBasic::FalseAlarmLabel_Click()
{
    regionCaption_Click(Region::FalseAlarms);
}
void FrmSTDBasic::MissesLabel_Click()
{
    regionCaption_Click(Region::Misses);
}
void FrmSTDBasic::CorrectRejectionLabel_Click()
{
    regionCaption_Click(Region::CorrectRejections);
}
