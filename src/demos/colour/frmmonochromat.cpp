/*
 * Colour matching with a single cone type. The standard gets a random wavelength and a fixed
 * intensity of 175. The student sets the comparison's wavelength and intensity with the bars, or
 * sets the wavelength by dragging on its plot. Each light's percent absorbed is read off one
 * normal curve, relative to the curve's peak. Its number absorbed is the input times that percent
 * over 100, rounded, and its patch is the grey of that number. The form's state lives in the label
 * captions: showAbsorption multiplies the captions, and "Match" appears whenever the two numbers
 * absorbed read the same, even at different wavelengths.
 */
#include "frmmonochromat.h"

#include "plotting/moddrawnormal.h"

using namespace forms;
using namespace modDrawNormal;

namespace {
// The cone's sensitivity: a normal curve over the 400 to 750 nm axis,
// mapped onto 12 units, peaking at 575 nm.
constexpr double AxisUnits = 12;
// The mean sits 6 of the 12 units along the axis, 175 nm above 400.
constexpr double Mean = 6;
// One standard deviation is 3 units, which is 87.5 nm.
constexpr double Sd = 3;
constexpr double ShortestNm = 400;
constexpr double SpanNm = 350;
// OLE colours keep red in the low byte, so 0x0000FF is pure red.
constexpr OleColor Red = 0x0000FF;
// The columns of the value label arrays: one per light.
enum Light { Standard = 0, Comparison = 1 };

// The patch's grey has all three channels equal to the number absorbed; 107 absorbed gives
// RGB(107, 107, 107).
OleColor grey(const Label *absorbed)
{
    const qint16 n = CIntText(absorbed->Caption());
    return RGB(n, n, n);
}
} // namespace

FrmMonoChromat::FrmMonoChromat()
    : Form({.name = QStringLiteral("frmMonoChromat"),
            .caption = QStringLiteral("Color Matching in a Monochromat"),
            .clientWidth = 7410,
            .clientHeight = 6060,
            .border = Border::Sizable})
{
}

void FrmMonoChromat::createControls()
{
    const Shape::Design patch{.shape = Shape::Circle, .backStyle = 1};
    const PictureBox::Design plot{
        .backColor = SystemColor::WindowBackground, .foreColor = SystemColor::WindowText, .autoRedraw = true};
    // The values are red and right-aligned under each other.
    const Label::Design value{.caption = QStringLiteral("Label17"), .alignment = Label::RightJustify, .foreColor = Red};

    // backStyle 1 makes the circles opaque, so their BackColor shows as the light's grey.
    cirStandard = add<Shape>(this, QStringLiteral("cirStandard"), {960, 120, 1215, 975}, patch);
    cirComparison = add<Shape>(this, QStringLiteral("cirComparison"), {5040, 120, 1215, 975}, patch);
    picStandard = add<PictureBox>(this, QStringLiteral("picStandard"), {240, 1200, 2655, 2295}, plot);
    picComparison = add<PictureBox>(this, QStringLiteral("picComparison"), {4320, 1200, 2655, 2295}, plot);

    // The axes: 0 to 100 percent up the side (the digits of 100 stacked
    // by the narrow label), 400 to 750 nm along the bottom.
    add<Label>(this, QStringLiteral("Label1"), {120, 960, 135, 615}, {.caption = QStringLiteral("1 0 0")});
    add<Label>(this, QStringLiteral("Label2"), {120, 3360, 135, 255}, {.caption = QStringLiteral("0")});
    add<Label>(this, QStringLiteral("Label5"), {4200, 960, 135, 615}, {.caption = QStringLiteral("1 0 0")});
    add<Label>(this, QStringLiteral("Label6"), {4200, 3360, 135, 255}, {.caption = QStringLiteral("0")});
    add<Label>(this, QStringLiteral("Label3"), {240, 3600, 375, 255}, {.caption = QStringLiteral("400")});
    add<Label>(this, QStringLiteral("Label4"), {2520, 3600, 375, 255}, {.caption = QStringLiteral("750")});
    add<Label>(this, QStringLiteral("Label7"), {4320, 3600, 375, 255}, {.caption = QStringLiteral("400")});
    add<Label>(this, QStringLiteral("Label8"), {6600, 3600, 375, 255}, {.caption = QStringLiteral("750")});

    // The bar's range is the plots' 400 to 750 nm axis, so any value has a place on the plot.
    HScroll1 = add<HScrollBar>(this, QStringLiteral("HScroll1"), {4320, 3840, 2655, 255},
                               {.min = 400, .max = 750, .smallChange = 1, .largeChange = 25, .value = 400});
    // The brightest intensity at the top: Min 500, Max 0.
    VScroll1 = add<VScrollBar>(this, QStringLiteral("VScroll1"), {7080, 1080, 255, 2415},
                               {.min = 500, .max = 0, .smallChange = 1, .largeChange = 10, .value = 255});

    add<Label>(this, QStringLiteral("Label9"), {840, 3840, 1335, 255},
               {.caption = QStringLiteral("Wavelength"), .alignment = Label::Center});
    add<Label>(this, QStringLiteral("Label17"), {1320, 4080, 135, 135}, {.caption = QStringLiteral("=")});
    // The placeholder caption is replaced by cmdReset_Click before the form is used.
    lblStandard =
        add<Label>(this, QStringLiteral("lblStandard"), {1440, 4080, 495, 255}, {.caption = QStringLiteral("Label18")});
    add<Label>(this, QStringLiteral("Label10"), {5040, 4200, 1335, 255},
               {.caption = QStringLiteral("Wavelength"), .alignment = Label::Center});
    add<Label>(this, QStringLiteral("Label18"), {5520, 4440, 135, 135}, {.caption = QStringLiteral("=")});
    lblComparison = add<Label>(this, QStringLiteral("lblComparison"), {5640, 4440, 495, 255},
                               {.caption = QStringLiteral("Label18")});

    // A table for each light: the row titles, a rule above the last row,
    // and the values.
    add<Label>(this, QStringLiteral("Label11"), {240, 4800, 1335, 255}, {.caption = QStringLiteral("Input Intensity")});
    add<Label>(this, QStringLiteral("Label12"), {240, 5160, 1335, 255}, {.caption = QStringLiteral("% Absorbed")});
    add<Label>(this, QStringLiteral("Label13"), {240, 5640, 1455, 255}, {.caption = QStringLiteral("Number Absorbed")});
    add<Label>(this, QStringLiteral("Label14"), {4320, 4800, 1335, 255},
               {.caption = QStringLiteral("Input Intensity")});
    add<Label>(this, QStringLiteral("Label15"), {4320, 5160, 1335, 255}, {.caption = QStringLiteral("% Absorbed")});
    add<Label>(this, QStringLiteral("Label16"), {4320, 5640, 1455, 255},
               {.caption = QStringLiteral("Number Absorbed")});
    addLine(this, QStringLiteral("Line1"), 240, 5520, 2280, 5520);
    addLine(this, QStringLiteral("Line2"), 4320, 5520, 6360, 5520);
    // The arrays are indexed by Light, so each table's three values share an index.
    addIndexed(lblInput, this, Standard, {1680, 4800, 615, 255}, value);
    addIndexed(lblPercent, this, Standard, {1680, 5160, 615, 255}, value);
    addIndexed(lblAbsorbed, this, Standard, {1680, 5640, 615, 255}, value);
    addIndexed(lblInput, this, Comparison, {5760, 4800, 615, 255}, value);
    addIndexed(lblPercent, this, Comparison, {5760, 5160, 615, 255}, value);
    addIndexed(lblAbsorbed, this, Comparison, {5760, 5640, 615, 255}, value);

    cmdReset = add<CommandButton>(this, QStringLiteral("cmdReset"), {3000, 4920, 975, 255},
                                  {.caption = QStringLiteral("Reset")});
    // The label is visible only while the two numbers absorbed are equal; UpdateComparison sets
    // this on every change.
    lblMatch = add<Label>(this, QStringLiteral("lblMatch"), {2880, 5400, 1215, 495},
                          {.caption = QStringLiteral("Match"),
                           .alignment = Label::Center,
                           .backColor = SystemColor::ButtonText,
                           .foreColor = Red,
                           .font = FontSpec{.points = 18, .bold = true}});

    // Change and Scroll of each bar both call UpdateComparison, so the comparison follows the
    // thumb while it is being dragged.
    on(cmdReset, &CommandButton::Click, this, &FrmMonoChromat::cmdReset_Click);
    on(HScroll1, &ScrollBar::Change, this, &FrmMonoChromat::HScroll1_Change);
    on(HScroll1, &ScrollBar::Scroll, this, &FrmMonoChromat::HScroll1_Scroll);
    on(VScroll1, &ScrollBar::Change, this, &FrmMonoChromat::VScroll1_Change);
    on(VScroll1, &ScrollBar::Scroll, this, &FrmMonoChromat::VScroll1_Scroll);
    on(picComparison, &PictureBox::MouseDown, this, &FrmMonoChromat::picComparison_MouseDown);
    on(picComparison, &PictureBox::MouseMove, this, &FrmMonoChromat::picComparison_MouseMove);
    setSpokenNames({
        {"cirStandard", "standard patch"},
        {"cirComparison", "comparison patch"},
        {"picStandard", "plot of the standard"},
        {"picComparison", "plot of the comparison"},
        {"HScroll1", "Comparison wavelength"},
        {"VScroll1", "Comparison intensity"},
    });
    // What the bars set, in the numbers the captions show.
    describeBars({
        {"HScroll1",
         [](const ScrollBar &bar) { return QStringLiteral("Comparison wavelength: %1 nm").arg(CStr(bar.Value())); }},
        {"VScroll1",
         [](const ScrollBar &bar) { return QStringLiteral("Comparison intensity: %1").arg(CStr(bar.Value())); }},
    });
}

void FrmMonoChromat::Form_Load()
{
    // Seeds Rnd, so each run starts from a different standard and comparison.
    Randomize();
    // The curve's peak height, against which every percentage is taken.
    const QString peak = CStr(NormalDensity(Mean, Sd, Mean));
    // The Tags must hold the peak before cmdReset_Click runs, because percentAbsorbed divides by
    // CDbl(Tag).
    picStandard->setTag(peak);
    picComparison->setTag(peak);
    cmdReset_Click();
}

// At the plot's design width of 2655, a wavelength of 575 nm gives (175 / 350) * 2655 = 1327.5.
double FrmMonoChromat::markerAt(double wavelength) const
{
    // Both plots have the standard's size.
    return (wavelength - ShortestNm) / SpanNm * picStandard->Width();
}

// The marker's x is scaled back to axis units, which equals (wavelength - 400) / 350 * 12 when
// both plots are the same width. For example, 487.5 nm gives x = 3, one SD below the mean, so the
// density ratio is about 0.607 and the result is 61. At 400 nm, two SDs out, the result is 14.
double FrmMonoChromat::percentAbsorbed(const PictureBox *plot, double wavelength) const
{
    const float scale = CSng(AxisUnits / plot->Width());
    const double x = double(scale) * markerAt(wavelength);
    return Round(100.0 * NormalDensity(Mean, Sd, x) / CDbl(plot->Tag()));
}

void FrmMonoChromat::showAbsorption(int i, const PictureBox *plot, double wavelength, Shape *patch)
{
    // The caller must set lblInput[i] first, because the next line reads it.
    lblPercent[i]->setCaption(CStr(percentAbsorbed(plot, wavelength)));
    // What the student reads is what is multiplied: the captions.
    const double absorbed = CDbl(lblInput[i]->Caption()) * CDbl(lblPercent[i]->Caption()) / 100.0;
    // For example, an input of 175 at 61 percent gives 106.75, which rounds to 107.
    lblAbsorbed[i]->setCaption(CStr(Round(absorbed)));
    patch->setBackColor(grey(lblAbsorbed[i]));
}

void FrmMonoChromat::cmdReset_Click()
{
    picStandard->Cls();
    // Rnd lies in [0, 1), so the rounded standard falls between 400 and 750 nm.
    lblStandard->setCaption(CStr(Round(Rnd() * float(SpanNm) + float(ShortestNm))));
    // A new comparison wavelength redraws the comparison at once.
    HScroll1->setValue(CInt(Rnd() * float(SpanNm) + float(ShortestNm)));

    const double standard = CDbl(lblStandard->Caption());
    // The marker goes in the plot's current pen after Cls, and the curve is drawn over it.
    const double m = markerAt(standard);
    picStandard->Line(m, 0, m, picStandard->Height());
    DrawScaledNormal(Mean, Sd, *picStandard, 1);

    // The standard's intensity is fixed; only the comparison's intensity can be varied.
    lblInput[Standard]->setCaption(QStringLiteral("175"));
    showAbsorption(Standard, picStandard, standard, cirStandard);
    // This runs after the standard's new numbers are in place, so Match is judged against the new
    // standard and not the previous one.
    UpdateComparison();
}

void FrmMonoChromat::UpdateComparison()
{
    // The curve and marker are redrawn from scratch on each update, so old markers do not
    // accumulate.
    picComparison->Cls();
    // The curve goes in the plot's pen (black after the first update),
    // then the cyan marker over it.
    DrawScaledNormal(Mean, Sd, *picComparison, 1);
    picComparison->setForeColor(RGB(0, 255, 255));
    const double m = markerAt(HScroll1->Value());
    picComparison->Line(m, 0, m, picComparison->Height());
    picComparison->setForeColor(RGB(0, 0, 0));

    lblComparison->setCaption(CStr(HScroll1->Value()));
    // The input caption must come from the bar before showAbsorption multiplies it.
    lblInput[Comparison]->setCaption(CStr(VScroll1->Value()));
    showAbsorption(Comparison, picComparison, HScroll1->Value(), cirComparison);

    // The comparison is between rounded captions, so different wavelengths can match. If the
    // standard were 575 nm (100 percent, 175 absorbed), a comparison at 500 nm (69 percent) with
    // intensity 254 gives 175.26, which rounds to 175. The same holds at 650 nm, which mirrors 500
    // nm about the peak.
    lblMatch->setVisible(lblAbsorbed[Comparison]->Caption() == lblAbsorbed[Standard]->Caption());
}

void FrmMonoChromat::HScroll1_Change()
{
    UpdateComparison();
}
void FrmMonoChromat::HScroll1_Scroll()
{
    UpdateComparison();
}
void FrmMonoChromat::VScroll1_Change()
{
    UpdateComparison();
}
void FrmMonoChromat::VScroll1_Scroll()
{
    UpdateComparison();
}

void FrmMonoChromat::picComparison_MouseDown(int Button, int, double X, double)
{
    // The left button alone picks the wavelength under the pointer.
    if (Button != 1)
        return;
    try {
        // This is the inverse of markerAt; a click at half the plot's width sets 575 nm.
        HScroll1->setValue(CInt(X / picComparison->Width() * SpanNm + ShortestNm));
    } catch (const RuntimeError &) {
        // Beyond the plot's edges: the wavelength stays where it was.
    }
}

void FrmMonoChromat::picComparison_MouseMove(int Button, int Shift, double X, double Y)
{
    // Moves with the left button held keep picking wavelengths, while moves with no button are
    // ignored by the Button check.
    picComparison_MouseDown(Button, Shift, X, Y);
}
