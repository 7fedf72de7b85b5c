/*
 * Simulates colour matching for an observer with two cone types, S and L, whose peaks and curve
 * colours sit in the Tags of the standard and comparison input labels. In one-light mode, a
 * standard light of random wavelength and fixed intensity 175 is matched against a comparison
 * light set by a wavelength bar and an intensity bar. In two-primary mode, the comparison is a
 * mixture of lights at 475 and 620 nm whose intensities the bars set or cmdMatch solves for.
 * keep() stores each number in full in a label's Tag and rounded in its Caption, and each step
 * reads one or the other. The mode is read back from controls, and lblMatch shows when the
 * absorbed counts agree.
 */
#include "frmdichromat.h"

#include "plotting/modcolor.h"
#include "plotting/modtwounknowns.h"

using namespace forms;
using namespace modColor;

namespace {
constexpr OleColor Background = 0xC0C0C0;
constexpr OleColor DarkGreen = 0x008000; // the S cone's numbers
constexpr OleColor Red = 0x0000FF;       // the L cone's numbers
// The plots and the wavelength bars span 350 to 650 nm, that is ShortestNm to ShortestNm plus
// SpanNm.
constexpr double ShortestNm = 350;
constexpr double SpanNm = 300;
const QString AddPrimary = QStringLiteral("Add Primary");
const QString OnePrimary = QStringLiteral("One Primary");
// hscStandard's Tag holds Marked while enterTwoPrimaries moves the bar, so its Change handler
// skips one redraw.
const QString NotMarked = QString();
const QString Marked = QStringLiteral("No");
constexpr OleColor Blue = 0xFF0000;   // primary 1
constexpr OleColor Orange = 0x0080FF; // primary 2

// Labels take the window's light grey, so only their text shows.
Label::Design onGrey(Label::Design design)
{
    design.backColor = Background;
    return design;
}

// A number kept twice: in full in the Tag, rounded in the Caption.
void keep(Label *label, double value, int decimals)
{
    // The caption is rounded from the Tag read back as a number, so both come from one text;
    // 12.3456 with 2 decimals keeps the Tag "12.3456" and shows "12.35".
    label->setTag(CStr(value));
    label->setCaption(CStr(Round(CDbl(label->Tag()), decimals)));
}

double full(const Control *c)
{
    // full() gives the unrounded value and shown() the rounded one; which of them a step reads
    // decides whether rounding carries into later numbers.
    return CDbl(c->Tag());
}
double shown(const Label *l)
{
    return CDbl(l->Caption());
}
} // namespace

FrmDiChromat::FrmDiChromat()
    : Form({.name = QStringLiteral("frmDiChromat"),
            .caption = QStringLiteral("Color Matching in a Dichromat"),
            .clientWidth = 10560,
            .clientHeight = 6690,
            .border = Border::Sizable,
            .backColor = Background})
{
}

void FrmDiChromat::createControls()
{
    const Shape::Design patch{.shape = Shape::Circle, .backStyle = 1};
    const PictureBox::Design plot{.backColor = SystemColor::WindowBackground, .autoRedraw = true};
    // Both wavelength bars cover the plotted range and start at 400 nm.
    const ScrollBar::Design wavelength{.min = 350, .max = 650, .smallChange = 1, .largeChange = 25, .value = 400};
    // The brightest intensity at the top: Min 500, Max 0.
    const ScrollBar::Design intensity{.min = 500, .max = 0, .smallChange = 1, .largeChange = 10, .value = 250};
    const Label::Design sHead = onGrey({.caption = QStringLiteral("S"), .alignment = Label::Center});
    const Label::Design lHead = onGrey({.caption = QStringLiteral("L"), .alignment = Label::Center});
    const Label::Design ratioHead = onGrey({.caption = QStringLiteral("Ratio S/L")});
    const Label::Design ratio = onGrey({});

    cirStandard = add<Shape>(this, QStringLiteral("cirStandard"), {960, 120, 1215, 975}, patch);
    cirComparison = add<Shape>(this, QStringLiteral("cirComparison"), {5880, 120, 1215, 975}, patch);
    picStandard = add<PictureBox>(this, QStringLiteral("picStandard"), {240, 1200, 2655, 2295}, plot);
    picComparison = add<PictureBox>(this, QStringLiteral("picComparison"), {5160, 1200, 2655, 2295}, plot);

    // The axes: 0 to 100 percent up the side (the digits of 100 stacked
    // by the narrow label), 350 to 650 nm along the bottom.
    add<Label>(this, QStringLiteral("Label1"), {120, 960, 135, 615}, onGrey({.caption = QStringLiteral("1 0 0")}));
    add<Label>(this, QStringLiteral("Label2"), {120, 3360, 135, 255}, onGrey({.caption = QStringLiteral("0")}));
    add<Label>(this, QStringLiteral("Label5"), {5040, 960, 135, 615}, onGrey({.caption = QStringLiteral("1 0 0")}));
    add<Label>(this, QStringLiteral("Label6"), {5040, 3360, 135, 255}, onGrey({.caption = QStringLiteral("0")}));
    add<Label>(this, QStringLiteral("Label3"), {240, 3600, 375, 255}, onGrey({.caption = QStringLiteral("350")}));
    add<Label>(this, QStringLiteral("Label4"), {2520, 3600, 375, 255}, onGrey({.caption = QStringLiteral("650")}));
    add<Label>(this, QStringLiteral("Label7"), {5160, 3600, 375, 255}, onGrey({.caption = QStringLiteral("350")}));
    add<Label>(this, QStringLiteral("Label8"), {7440, 3600, 375, 255}, onGrey({.caption = QStringLiteral("650")}));

    hscStandard = add<HScrollBar>(this, QStringLiteral("hscStandard"), {240, 3840, 2655, 255}, wavelength);
    HScroll1 = add<HScrollBar>(this, QStringLiteral("HScroll1"), {5160, 3840, 2655, 255}, wavelength);
    VScroll1 = add<VScrollBar>(this, QStringLiteral("VScroll1"), {7920, 1080, 255, 2415}, intensity);
    vscPrim2 = add<VScrollBar>(this, QStringLiteral("vscPrim2"), {8280, 1080, 255, 2415}, intensity);

    add<Label>(this, QStringLiteral("Label9"), {600, 4200, 1335, 255},
               onGrey({.caption = QStringLiteral("Wavelength"), .alignment = Label::Center}));
    add<Label>(this, QStringLiteral("Label10"), {5400, 4200, 1335, 255},
               onGrey({.caption = QStringLiteral("Wavelength"), .alignment = Label::Center}));
    add<Label>(this, QStringLiteral("Label17"), {1080, 4440, 135, 135}, onGrey({.caption = QStringLiteral("=")}));
    lblStandard = add<Label>(this, QStringLiteral("lblStandard"), {1200, 4440, 495, 255},
                             onGrey({.caption = QStringLiteral("Label18")}));
    lblEqual =
        add<Label>(this, QStringLiteral("lblEqual"), {5880, 4440, 135, 135}, onGrey({.caption = QStringLiteral("=")}));
    lblComparison = add<Label>(this, QStringLiteral("lblComparison"), {6000, 4440, 495, 255},
                               onGrey({.caption = QStringLiteral("Label18")}));
    lblPrim1 = add<Label>(this, QStringLiteral("lblPrim1"), {7080, 4440, 495, 255},
                          onGrey({.alignment = Label::Center, .foreColor = Blue}));
    lblPrim2 = add<Label>(this, QStringLiteral("lblPrim2"), {9000, 4440, 495, 255},
                          onGrey({.alignment = Label::Center, .foreColor = Orange}));

    addIndexed(Label19, this, StandardLight, {1800, 4560, 375, 255}, sHead);
    addIndexed(Label20, this, StandardLight, {2640, 4560, 255, 255}, lHead);
    addIndexed(Label19, this, ComparisonLight, {6720, 4560, 375, 255}, sHead);
    addIndexed(Label20, this, ComparisonLight, {7560, 4560, 255, 255}, lHead);
    addIndexed(Label19, this, Primary2Light, {8640, 4560, 375, 255}, sHead);
    addIndexed(Label20, this, Primary2Light, {9480, 4560, 255, 255}, lHead);

    add<Label>(this, QStringLiteral("Label11"), {240, 4800, 1335, 255},
               onGrey({.caption = QStringLiteral("Input Intensity")}));
    add<Label>(this, QStringLiteral("Label12"), {240, 5160, 1335, 255},
               onGrey({.caption = QStringLiteral("% Absorbed")}));
    add<Label>(this, QStringLiteral("Label13"), {240, 5640, 1455, 255},
               onGrey({.caption = QStringLiteral("Number Absorbed")}));
    add<Label>(this, QStringLiteral("Label14"), {5160, 4800, 1335, 255},
               onGrey({.caption = QStringLiteral("Input Intensity")}));
    add<Label>(this, QStringLiteral("Label15"), {5160, 5160, 1335, 255},
               onGrey({.caption = QStringLiteral("% Absorbed")}));
    add<Label>(this, QStringLiteral("Label16"), {5160, 5640, 1455, 255},
               onGrey({.caption = QStringLiteral("Number Absorbed")}));
    addLine(this, QStringLiteral("Line1"), 240, 5520, 3600, 5520);
    addLine(this, QStringLiteral("Line2"), 5160, 5520, 8400, 5520);
    Line3 = addLine(this, QStringLiteral("Line3"), 7080, 5520, 10560, 5520);

    // The value columns in the order of Column: a row each for the input,
    // the percent and the number absorbed; S numbers dark green, L red.
    constexpr double ColumnLefts[] = {1680, 6600, 2400, 7320, 8520, 9240};
    // Each column gets its three rows at one left edge, taken from ColumnLefts by the column
    // number.
    for (int column = StandardS; column <= Primary2L; ++column) {
        const Label::Design value = onGrey({.caption = QStringLiteral("Label17"),
                                            .alignment = Label::RightJustify,
                                            .foreColor = isS(Column(column)) ? DarkGreen : Red});
        addIndexed(lblInput, this, column, {ColumnLefts[column], 4800, 615, 255}, value);
        addIndexed(lblPercent, this, column, {ColumnLefts[column], 5160, 615, 255}, value);
        addIndexed(lblAbsorbed, this, column, {ColumnLefts[column], 5640, 615, 255}, value);
    }

    addIndexed(Label18, this, StandardLight, {3120, 4680, 615, 375}, ratioHead);
    addIndexed(Label18, this, ComparisonLight, {8040, 4680, 495, 375}, ratioHead);
    addIndexed(Label18, this, Primary2Light, {9960, 4680, 615, 375}, ratioHead);
    addIndexed(lblRatio, this, StandardPercents, {3120, 5160, 495, 255}, ratio);
    addIndexed(lblRatio, this, StandardNumbers, {3120, 5640, 495, 255}, ratio);
    addIndexed(lblRatio, this, ComparisonPercents, {8040, 5160, 495, 255}, ratio);
    addIndexed(lblRatio, this, ComparisonNumbers, {8040, 5640, 495, 255}, ratio);
    addIndexed(lblRatio, this, Primary2Percents, {9960, 5160, 495, 255}, ratio);
    addIndexed(lblRatio, this, Primary2Numbers, {9960, 5640, 495, 255}, ratio);
    addIndexed(lblRatio, this, TotalNumbers, {9600, 6120, 495, 255}, ratio);

    lblTotalS = add<Label>(
        this, QStringLiteral("lblTotalS"), {5760, 6120, 1095, 255},
        onGrey({.caption = QStringLiteral("Total on S = "), .alignment = Label::RightJustify, .foreColor = DarkGreen}));
    lblS = add<Label>(this, QStringLiteral("lblS"), {6960, 6120, 495, 255}, onGrey({.foreColor = DarkGreen}));
    lblTotalL = add<Label>(this, QStringLiteral("lblTotalL"), {8040, 6120, 855, 255},
                           onGrey({.caption = QStringLiteral("Total on L ="), .foreColor = Red}));
    lblL = add<Label>(this, QStringLiteral("lblL"), {9000, 6120, 495, 255}, onGrey({.foreColor = Red}));

    cmdAddPrimary =
        add<CommandButton>(this, QStringLiteral("cmdAddPrimary"), {3720, 4440, 1215, 255}, {.caption = AddPrimary});
    cmdReset = add<CommandButton>(this, QStringLiteral("cmdReset"), {3720, 4920, 1215, 255},
                                  {.caption = QStringLiteral("Reset")});
    cmdMatch = add<CommandButton>(this, QStringLiteral("cmdMatch"), {3720, 5400, 1215, 255},
                                  {.caption = QStringLiteral("Match")});
    lblMatch = add<Label>(this, QStringLiteral("lblMatch"), {3720, 5760, 1215, 495},
                          {.caption = QStringLiteral("Match"),
                           .alignment = Label::Center,
                           .backColor = SystemColor::ButtonText,
                           .foreColor = Red,
                           .font = FontSpec{.points = 18, .bold = true}});

    // The window opens with one comparison light.
    showTwoPrimaryControls(false);

    on(cmdReset, &CommandButton::Click, this, &FrmDiChromat::cmdReset_Click);
    on(cmdAddPrimary, &CommandButton::Click, this, &FrmDiChromat::cmdAddPrimary_Click);
    on(cmdMatch, &CommandButton::Click, this, &FrmDiChromat::cmdMatch_Click);
    on(HScroll1, &ScrollBar::Change, this, &FrmDiChromat::HScroll1_Change);
    on(HScroll1, &ScrollBar::Scroll, this, &FrmDiChromat::HScroll1_Scroll);
    on(VScroll1, &ScrollBar::Change, this, &FrmDiChromat::VScroll1_Change);
    on(VScroll1, &ScrollBar::Scroll, this, &FrmDiChromat::VScroll1_Scroll);
    on(hscStandard, &ScrollBar::Change, this, &FrmDiChromat::hscStandard_Change);
    on(hscStandard, &ScrollBar::Scroll, this, &FrmDiChromat::hscStandard_Scroll);
    on(vscPrim2, &ScrollBar::Change, this, &FrmDiChromat::vscPrim2_Change);
    on(vscPrim2, &ScrollBar::Scroll, this, &FrmDiChromat::vscPrim2_Scroll);
    on(picComparison, &PictureBox::MouseDown, this, &FrmDiChromat::picComparison_MouseDown);
    on(picComparison, &PictureBox::MouseMove, this, &FrmDiChromat::picComparison_MouseMove);
    on(picStandard, &PictureBox::MouseDown, this, &FrmDiChromat::picStandard_MouseDown);
    on(picStandard, &PictureBox::MouseMove, this, &FrmDiChromat::picStandard_MouseMove);
    setSpokenNames({
        {"cirStandard", "standard light"},
        {"cirComparison", "comparison light"},
        {"picStandard", "plot of the standard"},
        {"picComparison", "plot of the comparison"},
        {"HScroll1", "Comparison wavelength"},
        {"VScroll1", "Comparison intensity"},
        {"hscStandard", "Standard wavelength"},
        {"vscPrim2", "Primary 2 intensity"},
    });
    // What the bars set, in the numbers the captions show. The intensity
    // bar of the comparison light becomes primary 1's with two primaries;
    // after "Match" the bars stand at the exact intensities rounded, as
    // the input labels show them.
    describeBars({
        {"HScroll1",
         [](const ScrollBar &bar) { return QStringLiteral("Comparison wavelength: %1 nm").arg(CStr(bar.Value())); }},
        {"VScroll1",
         [this](const ScrollBar &bar) {
             // cmdReset is visible only in one-light mode, so its visibility tells which quantity
             // VScroll1 sets.
             const QString quantity =
                 cmdReset->Visible() ? QStringLiteral("Comparison intensity") : QStringLiteral("Primary 1 intensity");
             return QStringLiteral("%1: %2").arg(quantity, CStr(bar.Value()));
         }},
        {"vscPrim2",
         [](const ScrollBar &bar) { return QStringLiteral("Primary 2 intensity: %1").arg(CStr(bar.Value())); }},
        {"hscStandard",
         [](const ScrollBar &bar) { return QStringLiteral("Standard wavelength: %1 nm").arg(CStr(bar.Value())); }},
    });
}

void FrmDiChromat::Form_Load()
{
    // Seeds Rnd, so each opening draws a new standard wavelength and comparison wavelength.
    Randomize();
    // The cones' peaks and the colours their curves are drawn in.
    lblInput[StandardS]->setTag(QStringLiteral("531"));
    // These Tags hold curve colours as integer text for showCurves; keep() never writes lblInput
    // Tags, so peaks and colours stay put while the captions change.
    lblInput[ComparisonS]->setTag(CStr(int(RGB(0, 255, 0))));
    lblInput[StandardL]->setTag(QStringLiteral("558"));
    lblInput[ComparisonL]->setTag(CStr(int(RGB(255, 0, 0))));
    // The primaries' wavelengths live in these captions; plotPrimary reads them back.
    lblPrim1->setCaption(QStringLiteral("475"));
    lblPrim2->setCaption(QStringLiteral("620"));
    // Reset computes both lights once, so every number shows from the start.
    cmdReset_Click();
}

void FrmDiChromat::showTwoPrimaryControls(bool two)
{
    // The one-light controls show exactly when the twoOnly controls are hidden, and the other way
    // round.
    HScroll1->setVisible(!two);
    cmdReset->setVisible(!two);
    lblComparison->setVisible(!two);
    lblEqual->setVisible(!two);
    Control *twoOnly[] = {
        hscStandard,
        vscPrim2,
        lblPrim1,
        lblPrim2,
        Label19[Primary2Light],
        Label20[Primary2Light],
        lblInput[Primary2S],
        lblInput[Primary2L],
        lblPercent[Primary2S],
        lblPercent[Primary2L],
        lblAbsorbed[Primary2S],
        lblAbsorbed[Primary2L],
        Line3,
        cmdMatch,
        lblTotalS,
        lblTotalL,
        lblS,
        lblL,
        Label18[Primary2Light],
        lblRatio[Primary2Percents],
        lblRatio[Primary2Numbers],
        lblRatio[TotalNumbers],
    };
    for (Control *c : twoOnly)
        c->setVisible(two);
}

bool FrmDiChromat::isS(Column column)
{
    return column == StandardS || column == ComparisonS || column == Primary2S;
}

double FrmDiChromat::peakOf(Column column) const
{
    // Every S column takes its peak from StandardS's Tag, and every L column from StandardL's.
    return CDbl(lblInput[isS(column) ? StandardS : StandardL]->Tag());
}

// Example: 500 nm lies (500 - 350) / 300 = 0.5 of the way, so its marker stands at half the plot's
// width.
double FrmDiChromat::markerAt(double wavelength) const
{
    // Both plots have the standard's size.
    return (wavelength - ShortestNm) / SpanNm * picStandard->Width();
}

void FrmDiChromat::showCurves(PictureBox *p)
{
    // Each curve is drawn in the colour kept in a comparison column's Tag and peaks at the
    // wavelength in the matching standard column's Tag.
    p->setForeColor(OleColor(CLngText(lblInput[ComparisonS]->Tag())));
    DrawConeCurve(*p, CIntText(lblInput[StandardS]->Tag()), 1.0f);
    p->setForeColor(OleColor(CLngText(lblInput[ComparisonL]->Tag())));
    DrawConeCurve(*p, CIntText(lblInput[StandardL]->Tag()), 1.0f);
}

void FrmDiChromat::plotLight(PictureBox *p, double wavelength)
{
    // Cleared first, so the old marker and curves go; the new marker is black.
    p->Cls();
    const double m = markerAt(wavelength);
    p->setForeColor(RGB(0, 0, 0));
    p->Line(m, 0, m, picStandard->Height());
    // The curves go over the marker.
    showCurves(p);
}

void FrmDiChromat::standardLight(bool fromShownPercents)
{
    const double wavelength = shown(lblStandard);
    for (Column i : {StandardS, StandardL}) {
        // The standard's intensity is fixed at 175.
        lblInput[i]->setCaption(QStringLiteral("175"));
        keep(lblPercent[i], 100 * ConeSensitivity(wavelength, peakOf(i)), 2);
        // Reset passes false and uses the full percent; UpdateStandard passes true and uses the
        // shown one. With 42.3456%, 175 gives 74.1048 or 74.1125, and both show as 74.
        const double percent = fromShownPercents ? shown(lblPercent[i]) : full(lblPercent[i]);
        keep(lblAbsorbed[i], shown(lblInput[i]) * percent / 100, 0);
    }
    // The absorbed L count becomes the circle's red and the S count its green; blue stays 0.
    cirStandard->setBackColor(
        RGB(CIntText(lblAbsorbed[StandardL]->Caption()), CIntText(lblAbsorbed[StandardS]->Caption()), 0));
}

void FrmDiChromat::showRatio(Ratio r, double s, double l)
{
    // Ratios show with two decimals.
    lblRatio[r]->setCaption(CStr(Round(Div(s, l), 2)));
}

void FrmDiChromat::showNumberRatio(Ratio r, const Label *s, const Label *l)
{
    // Nothing to divide by while the L count shows as 0.
    if (shown(l) == 0)
        lblRatio[r]->setCaption(QStringLiteral("---"));
    else
        showRatio(r, full(s), full(l));
}

void FrmDiChromat::cmdReset_Click()
{
    picStandard->Cls();
    // Rnd is below 1, so after rounding the standard falls between 350 and 650 nm.
    lblStandard->setCaption(CStr(Round(Rnd() * float(SpanNm) + float(ShortestNm))));
    // A new comparison wavelength redraws the comparison at once.
    HScroll1->setValue(CInt(Rnd() * float(SpanNm) + float(ShortestNm)));

    // The standard is drawn and computed before UpdateComparison, which compares against its
    // counts.
    plotLight(picStandard, shown(lblStandard));
    // Full percents are used here; UpdateStandard later uses the shown ones.
    standardLight(false);
    showRatio(StandardPercents, full(lblPercent[StandardS]), full(lblPercent[StandardL]));
    showNumberRatio(StandardNumbers, lblAbsorbed[StandardS], lblAbsorbed[StandardL]);
    UpdateComparison();
}

void FrmDiChromat::UpdateComparison()
{
    // The caption is set from the bar and then read back, so the plot and the numbers use exactly
    // what it shows.
    lblComparison->setCaption(CStr(HScroll1->Value()));
    const double wavelength = shown(lblComparison);
    plotLight(picComparison, wavelength);

    for (Column i : {ComparisonS, ComparisonL}) {
        // Both comparison columns take the intensity bar's position.
        lblInput[i]->setCaption(CStr(VScroll1->Value()));
        keep(lblPercent[i], 100 * ConeSensitivity(wavelength, peakOf(i)), 2);
        // The comparison's numbers come from the percents as shown.
        keep(lblAbsorbed[i], shown(lblInput[i]) * shown(lblPercent[i]) / 100, 0);
    }
    cirComparison->setBackColor(
        RGB(CIntText(lblAbsorbed[ComparisonL]->Caption()), CIntText(lblAbsorbed[ComparisonS]->Caption()), 0));

    // Unlike the standard's, the comparison's percent ratio is taken from the shown percents.
    showRatio(ComparisonPercents, shown(lblPercent[ComparisonS]), shown(lblPercent[ComparisonL]));
    showNumberRatio(ComparisonNumbers, lblAbsorbed[ComparisonS], lblAbsorbed[ComparisonL]);

    // Match shows when both absorbed counts are equal as shown text, that is, after rounding to
    // whole numbers.
    lblMatch->setVisible(lblAbsorbed[ComparisonS]->Caption() == lblAbsorbed[StandardS]->Caption()
                         && lblAbsorbed[ComparisonL]->Caption() == lblAbsorbed[StandardL]->Caption());
}

void FrmDiChromat::HScroll1_Change()
{
    UpdateComparison();
}
void FrmDiChromat::HScroll1_Scroll()
{
    UpdateComparison();
}

void FrmDiChromat::VScroll1_Change()
{
    // VScroll1's Tag keeps primary 1's exact intensity; any bar movement resets it to the
    // position, and cmdMatch writes its solution after setting the bar.
    VScroll1->setTag(CStr(VScroll1->Value()));
    // The same bar drives the comparison light in one-light mode and primary 1 in two-primary
    // mode.
    if (cmdReset->Visible())
        UpdateComparison();
    else
        UpdateMixture();
}

void FrmDiChromat::VScroll1_Scroll()
{
    VScroll1_Change();
}

void FrmDiChromat::pickWavelength(ScrollBar *bar, const PictureBox *plot, double X)
{
    try {
        // X is in the plot's units: a quarter of the width gives 0.25 × 300 + 350 = 425 nm.
        bar->setValue(CInt(X / plot->Width() * SpanNm + ShortestNm));
    } catch (const RuntimeError &) {
        // Beyond the plot's edges: the wavelength stays where it was.
    }
}

void FrmDiChromat::picComparison_MouseDown(int Button, int, double X, double)
{
    // The left button alone picks the comparison's wavelength, with one light.
    if (Button == 1 && cmdReset->Visible())
        pickWavelength(HScroll1, picComparison, X);
}

void FrmDiChromat::picComparison_MouseMove(int Button, int Shift, double X, double Y)
{
    // A move with the left button held keeps picking, so the wavelength follows a drag.
    picComparison_MouseDown(Button, Shift, X, Y);
}

// ---- The two-primary mode ----

void FrmDiChromat::cmdAddPrimary_Click()
{
    // The caption doubles as the mode: it reads Add Primary only in one-light mode.
    if (cmdAddPrimary->Caption() == AddPrimary)
        enterTwoPrimaries();
    else
        leaveTwoPrimaries();
}

// Draws the primary's marker over what is already on the plot, without clearing it, and keeps the
// primary's full S and L percents.
void FrmDiChromat::plotPrimary(const Label *primary, OleColor colour, Column s, Column l)
{
    const double wavelength = shown(primary);
    const double m = markerAt(wavelength);
    picComparison->setForeColor(colour);
    picComparison->Line(m, 0, m, picStandard->Height());
    keep(lblPercent[s], 100 * ConeSensitivity(wavelength, peakOf(s)), 2);
    keep(lblPercent[l], 100 * ConeSensitivity(wavelength, peakOf(l)), 2);
}

void FrmDiChromat::enterTwoPrimaries()
{
    // The caption now offers the way back.
    cmdAddPrimary->setCaption(OnePrimary);
    // The intensity bars' exact values start as their positions.
    VScroll1->setTag(CStr(VScroll1->Value()));
    vscPrim2->setTag(CStr(vscPrim2->Value()));
    showTwoPrimaryControls(true);

    // The primaries' markers go over the curves.
    picComparison->Cls();
    showCurves(picComparison);
    // The marker colours match the primaries' label colours, blue and orange.
    plotPrimary(lblPrim1, RGB(0, 0, 255), Primary1S, Primary1L);
    plotPrimary(lblPrim2, RGB(255, 128, 0), Primary2S, Primary2L);

    // The standard's bar takes the standard's wavelength without redrawing
    // for it (that comes below). The mark is cleared either way, so that
    // the user's next change is not ignored, even when the bar already
    // stood there and raised no change.
    hscStandard->setTag(Marked);
    hscStandard->setValue(CIntText(lblStandard->Caption()));
    hscStandard->setTag(NotMarked);

    // The primaries' percents depend only on their fixed wavelengths, and these ratios are set
    // only here.
    showRatio(Primary1Percents, full(lblPercent[Primary1S]), full(lblPercent[Primary1L]));
    showRatio(Primary2Percents, full(lblPercent[Primary2S]), full(lblPercent[Primary2L]));
    // Redraws the standard, which then recomputes the mixture.
    UpdateStandard();
}

void FrmDiChromat::leaveTwoPrimaries()
{
    cmdAddPrimary->setCaption(AddPrimary);
    // Hides the two-primary controls; UpdateComparison recomputes the comparison from the bars and
    // redraws its plot.
    showTwoPrimaryControls(false);
    // The standard keeps the wavelength and numbers it had.
    UpdateComparison();
}

void FrmDiChromat::hscStandard_Change()
{
    // Swallows the one Change raised by enterTwoPrimaries' own setValue, then clears the mark so
    // the next change redraws.
    if (hscStandard->Tag() == Marked) {
        hscStandard->setTag(NotMarked);
        return;
    }
    UpdateStandard();
}

void FrmDiChromat::hscStandard_Scroll()
{
    // Scroll ignores the mark and always redraws.
    UpdateStandard();
}

void FrmDiChromat::vscPrim2_Change()
{
    // As with VScroll1, the bar's position becomes primary 2's exact intensity.
    vscPrim2->setTag(CStr(vscPrim2->Value()));
    UpdateMixture();
}

void FrmDiChromat::vscPrim2_Scroll()
{
    vscPrim2_Change();
}

void FrmDiChromat::picStandard_MouseDown(int Button, int, double X, double)
{
    // The left button alone picks the standard's wavelength, with two primaries.
    if (Button == 1 && !cmdReset->Visible())
        pickWavelength(hscStandard, picStandard, X);
}

void FrmDiChromat::picStandard_MouseMove(int Button, int Shift, double X, double Y)
{
    picStandard_MouseDown(Button, Shift, X, Y);
}

void FrmDiChromat::UpdateStandard()
{
    picStandard->Cls();
    // The wavelength comes from the bar; the intensity stays at 175.
    lblStandard->setCaption(CStr(hscStandard->Value()));
    plotLight(picStandard, shown(lblStandard));
    // Shown percents are used here, so the standard's counts follow the percents as displayed.
    standardLight(true);
    UpdateMixture();
}

void FrmDiChromat::UpdateMixture()
{
    // Each primary's numbers come from its exact intensity (kept in its
    // bar's Tag) and its full percents.
    const auto primary = [this](ScrollBar *bar, Column s, Column l) {
        // The exact intensity from the Tag drives the counts, while the input captions show the
        // bar's rounded position.
        const double intensity = full(bar);
        for (Column i : {s, l}) {
            lblInput[i]->setCaption(CStr(bar->Value()));
            keep(lblAbsorbed[i], intensity * full(lblPercent[i]) / 100, 0);
        }
    };
    primary(VScroll1, Primary1S, Primary1L);
    primary(vscPrim2, Primary2S, Primary2L);
    // Totals add the full counts and only then round: 60.4 + 15.3 = 75.7 shows as 76, where 60 +
    // 15 would give 75.
    keep(lblL, full(lblAbsorbed[Primary1L]) + full(lblAbsorbed[Primary2L]), 0);
    keep(lblS, full(lblAbsorbed[Primary1S]) + full(lblAbsorbed[Primary2S]), 0);
    // The mixture's circle uses the totals, L as red and S as green.
    cirComparison->setBackColor(RGB(CIntText(lblL->Caption()), CIntText(lblS->Caption()), 0));

    // The standard's ratios are refreshed here because UpdateStandard reaches this point after
    // changing the standard.
    showRatio(StandardPercents, full(lblPercent[StandardS]), full(lblPercent[StandardL]));
    showNumberRatio(StandardNumbers, lblAbsorbed[StandardS], lblAbsorbed[StandardL]);
    showNumberRatio(Primary1Numbers, lblAbsorbed[Primary1S], lblAbsorbed[Primary1L]);
    showNumberRatio(Primary2Numbers, lblAbsorbed[Primary2S], lblAbsorbed[Primary2L]);
    showNumberRatio(TotalNumbers, lblS, lblL);

    // Match compares the rounded totals with the standard's rounded counts.
    lblMatch->setVisible(Round(shown(lblS)) == Round(shown(lblAbsorbed[StandardS]))
                         && Round(shown(lblL)) == Round(shown(lblAbsorbed[StandardL])));
}

void FrmDiChromat::cmdMatch_Click()
{
    const QString negative = QStringLiteral("To make this match one of the primaries needs to be negative.");
    const QString title = QStringLiteral("Negative Primary");
    // The bars' positions are the starting values; the checks below read I1 and I2 after the
    // solve.
    double I1 = VScroll1->Value();
    double I2 = vscPrim2->Value();
    try {
        // Fractions of each primary absorbed by S and L, and the standard's
        // numbers: a1 I1 + b1 I2 = c1 (S), a2 I1 + b2 I2 = c2 (L).
        const double a1 = full(lblPercent[Primary1S]) / 100;
        const double a2 = full(lblPercent[Primary1L]) / 100;
        const double b1 = full(lblPercent[Primary2S]) / 100;
        const double b2 = full(lblPercent[Primary2L]) / 100;
        const double c1 = full(lblAbsorbed[StandardS]);
        const double c2 = full(lblAbsorbed[StandardL]);
        modTwoUnknowns::SolveTwoUnknowns(I1, a1, a2, I2, b1, b2, c1, c2);
        // Only a pair with no negative intensity is set on the bars; otherwise no mixture of these
        // primaries matches.
        if (I1 >= 0 && I2 >= 0) {
            // Each bar's change handler keeps its rounded position; the
            // exact intensity written after it replaces that.
            VScroll1->setValue(CInt(I1));
            VScroll1->setTag(CStr(I1));
            vscPrim2->setValue(CInt(I2));
            vscPrim2->setTag(CStr(I2));
            // Recomputes with the exact Tags, so the totals can equal the standard's counts.
            UpdateMixture();
        } else {
            MsgBox(negative, title);
        }
    } catch (const RuntimeError &) {
        // When the solve throws, the message shows only if an intensity is already negative;
        // otherwise nothing changes.
        if (I1 < 0 || I2 < 0)
            MsgBox(negative, title);
    }
}
