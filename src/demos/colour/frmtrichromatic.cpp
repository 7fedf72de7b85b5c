/*
 * Simulates the three cone types of trichromatic colour vision: a scroll bar or a left-button drag
 * over the plot picks a wavelength, and each cone still switched on draws its sensitivity curve
 * and reports its sensitivity there. RedrawChannels is the single path every event takes. It
 * scales the three sensitivities against the strongest one into bar heights and colour patches,
 * then has ShowCondition name the vision type. Which cones are on is shared state, kept as
 * "True"/"False" text in each button's Tag; createControls must run first to set all three Tags to
 * "True".
 */
#include "frmtrichromatic.h"

#include "plotting/modcolor.h"

using namespace forms;

namespace {
// OleColor keeps red in the low byte and blue in the high byte, so Blue is 0xFF0000 and Red is
// 0x0000FF.
constexpr OleColor Black = 0x000000;
constexpr OleColor White = 0xFFFFFF;
constexpr OleColor Blue = 0xFF0000;
constexpr OleColor Green = 0x00FF00;
constexpr OleColor Red = 0x0000FF;
// Every bar stands on this line (twips); a full bar is 1000 tall.
constexpr double BarBaseline = 6040;
// The bars are designed at top 5040 and 1000 tall, which puts their bottoms on this 6040 baseline;
// their letter labels sit just below it at 6120.
constexpr double FullBar = 1000;
// The plot's width spans the wavelengths from 350 to 650 nm.
constexpr double ShortestNm = 350;
// 350 + 300 = 650, the same range the scroll bar covers, so bar values and plot positions map onto
// each other.
constexpr double SpanNm = 300;
// The members of Shape1: each cone's output colour, then their mixture.
enum Output { ShortOutput = 0, MiddleOutput = 1, LongOutput = 2, CombinedOutput = 3 };
} // namespace

FrmTrichromatic::FrmTrichromatic()
    : Form({.name = QStringLiteral("frmTrichromatic"),
            .caption = QStringLiteral("Trichromatic Theory"),
            .clientWidth = 5835,
            .clientHeight = 6450,
            .border = Border::Sizable,
            .backColor = Black})
{
}

void FrmTrichromatic::createControls()
{
    const Shape::Design output{.backStyle = 1};

    picChannels = add<PictureBox>(this, QStringLiteral("picChannels"), {240, 360, 3615, 3375},
                                  {.backColor = SystemColor::WindowBackground, .autoRedraw = true});
    // Its min and max match ShortestNm and ShortestNm + SpanNm, so a click at the plot's right
    // edge gives exactly 650.
    hscSF = add<HScrollBar>(this, QStringLiteral("hscSF"), {240, 3840, 3615, 255},
                            {.min = 350, .max = 650, .smallChange = 1, .largeChange = 50, .value = 350});
    Label1 = add<Label>(
        this, QStringLiteral("Label1"), {960, 4200, 1935, 255},
        {.caption = QStringLiteral("Wavelength"), .alignment = Label::Center, .backColor = Black, .foreColor = White});
    Label4 = add<Label>(this, QStringLiteral("Label4"), {480, 4680, 1425, 195},
                        {.caption = QStringLiteral("Add/Remove Cone:"), .backColor = Black, .foreColor = White});
    cmdB = add<CommandButton>(this, QStringLiteral("cmdB"), {840, 5040, 255, 255}, {.caption = QStringLiteral("B")});
    cmdG = add<CommandButton>(this, QStringLiteral("cmdG"), {1200, 5040, 255, 255}, {.caption = QStringLiteral("G")});
    cmdR = add<CommandButton>(this, QStringLiteral("cmdR"), {1560, 5040, 255, 255}, {.caption = QStringLiteral("R")});
    // Every cone is present at the start.
    for (CommandButton *cone : {cmdB, cmdG, cmdR})
        cone->setTag(QStringLiteral("True"));
    lblCondition = add<Label>(this, QStringLiteral("lblCondition"), {840, 5400, 1095, 375},
                              {.caption = QStringLiteral("Label5"), .backColor = Black, .foreColor = White});
    Label2 = add<Label>(this, QStringLiteral("Label2"), {2400, 4440, 1455, 495},
                        {.caption = QStringLiteral("Relative Firing Rates of Cones"),
                         .alignment = Label::Center,
                         .backColor = Black,
                         .foreColor = White});

    // The bars. The boxes inside two of them sit beyond their narrow
    // inside and are clipped away.
    picAact = add<PictureBox>(this, QStringLiteral("picAact"), {2640, 5040, 135, 1000}, {.backColor = Blue});
    picBact = add<PictureBox>(this, QStringLiteral("picBact"), {3000, 5040, 135, 1000}, {.backColor = Green});
    Picture2 = add<PictureBox>(picBact, QStringLiteral("Picture2"), {120, 0, 135, 1095},
                               {.backColor = SystemColor::WindowBackground});
    picCact = add<PictureBox>(this, QStringLiteral("picCact"), {3360, 5040, 135, 1000}, {.backColor = Red});
    Picture4 = add<PictureBox>(picCact, QStringLiteral("Picture4"), {120, 0, 135, 1095},
                               {.backColor = SystemColor::WindowBackground});
    Label3 = add<Label>(this, QStringLiteral("Label3"), {2640, 6120, 255, 255},
                        {.caption = QStringLiteral("B"), .backColor = Black, .foreColor = Blue});
    Label7 = add<Label>(this, QStringLiteral("Label7"), {3000, 6120, 255, 255},
                        {.caption = QStringLiteral("G"), .backColor = Black, .foreColor = Green});
    Label8 = add<Label>(this, QStringLiteral("Label8"), {3360, 6120, 255, 255},
                        {.caption = QStringLiteral("R"), .backColor = Black, .foreColor = Red});

    addIndexed(Label5, this, 0, {4245, 240, 1005, 195},
               {.caption = QStringLiteral("Cone Outputs"),
                .alignment = Label::Center,
                .backColor = Black,
                .foreColor = White});
    // The indices come from Output, so Shape1[ShortOutput] and the others in RedrawChannels find
    // these same shapes.
    addIndexed(Shape1, this, ShortOutput, {4200, 480, 1095, 975}, output);
    addIndexed(Shape1, this, MiddleOutput, {4200, 1680, 1095, 975}, output);
    addIndexed(Shape1, this, LongOutput, {4200, 2880, 1095, 975}, output);
    addIndexed(Label5, this, 1, {4080, 4320, 1335, 195},
               {.caption = QStringLiteral("Combined Outputs"),
                .alignment = Label::Center,
                .backColor = Black,
                .foreColor = White});
    addIndexed(Shape1, this, CombinedOutput, {4200, 4560, 1095, 1575}, output);

    // Both events redraw, so dragging the thumb updates the plot and bars live, not only when the
    // thumb is released.
    on(hscSF, &ScrollBar::Change, this, &FrmTrichromatic::hscSF_Change);
    on(hscSF, &ScrollBar::Scroll, this, &FrmTrichromatic::hscSF_Scroll);
    on(cmdB, &CommandButton::Click, this, &FrmTrichromatic::cmdB_Click);
    on(cmdG, &CommandButton::Click, this, &FrmTrichromatic::cmdG_Click);
    on(cmdR, &CommandButton::Click, this, &FrmTrichromatic::cmdR_Click);
    on(picChannels, &PictureBox::MouseDown, this, &FrmTrichromatic::picChannels_MouseDown);
    on(picChannels, &PictureBox::MouseMove, this, &FrmTrichromatic::picChannels_MouseMove);
    setSpokenNames({
        {"picChannels", "cone sensitivity curves"},
        {"picAact", "short-wavelength cone activity"},
        {"picBact", "middle-wavelength cone activity"},
        {"picCact", "long-wavelength cone activity"},
        {"Picture2", "edge of the middle-wavelength bar"},
        {"Picture4", "edge of the long-wavelength bar"},
        {"Shape1(0)", "short-wavelength cone's output colour"},
        {"Shape1(1)", "middle-wavelength cone's output colour"},
        {"Shape1(2)", "long-wavelength cone's output colour"},
        {"Shape1(3)", "combined output colour"},
    });
    describeBars({
        {"hscSF", [](const ScrollBar &bar) { return QStringLiteral("Wavelength: %1 nm").arg(CStr(bar.Value())); }},
    });
}

void FrmTrichromatic::Form_Load()
{
    // The first drawing uses the design state: 350 nm with all three cones on.
    RedrawChannels();
}

void FrmTrichromatic::hscSF_Change()
{
    RedrawChannels();
}
void FrmTrichromatic::hscSF_Scroll()
{
    RedrawChannels();
}

void FrmTrichromatic::cmdB_Click()
{
    toggleCone(cmdB);
}
void FrmTrichromatic::cmdG_Click()
{
    toggleCone(cmdG);
}
void FrmTrichromatic::cmdR_Click()
{
    toggleCone(cmdR);
}

void FrmTrichromatic::toggleCone(CommandButton *button)
{
    // Flips the text flag that the cone lambda in RedrawChannels and ShowCondition read back with
    // CBool.
    button->setTag(CBool(button->Tag()) ? QStringLiteral("False") : QStringLiteral("True"));
    RedrawChannels();
}

void FrmTrichromatic::picChannels_MouseDown(int Button, int, double X, double)
{
    pickWavelength(Button, X);
}

void FrmTrichromatic::picChannels_MouseMove(int Button, int, double X, double)
{
    pickWavelength(Button, X);
}

// Only the left button alone picks; beyond the plot's edges the
// wavelength is out of range and stays where it was.
void FrmTrichromatic::pickWavelength(int Button, double X)
{
    if (Button != 1)
        return;
    try {
        // Maps the pointer's x to a wavelength; on a 3615-wide plot, X = 1807.5 gives 1807.5 * 300
        // / 3615 + 350 = 500. Setting the value raises Change, which redraws.
        hscSF->setValue(CInt(X * SpanNm / picChannels->Width() + ShortestNm));
    } catch (const RuntimeError &) {
    }
}

void FrmTrichromatic::RedrawChannels()
{
    try {
        const double W = picChannels->Width();
        // The marker's x is the inverse of the mapping in pickWavelength; for 500 nm on a
        // 3615-wide plot it is 150 / 300 * 3615 = 1807.5.
        const double m = (hscSF->Value() - ShortestNm) / SpanNm * W;
        // Clearing first lets each redraw start from an empty plot, so curves of removed cones
        // disappear.
        picChannels->Cls();

        // A removed cone draws no curve and does not respond.
        const auto cone = [this](CommandButton *button, qint16 peak, OleColor colour) {
            if (!CBool(button->Tag()))
                return 0.0;
            picChannels->setForeColor(colour);
            modColor::DrawConeCurve(*picChannels, peak, 1.0f);
            return modColor::ConeSensitivity(hscSF->Value(), peak);
        };
        // The peaks are in nm and are passed to both the curve drawing and the sensitivity lookup,
        // so the drawn curve and the bar agree. The colours match the bar colours Blue, Green and
        // Red.
        const double SensB = cone(cmdB, 419, RGB(0, 0, 255));
        const double SensG = cone(cmdG, 531, RGB(0, 255, 0));
        const double SensR = cone(cmdR, 558, RGB(255, 0, 0));

        // The marker is drawn after the curves so it stays visible over them.
        picChannels->setForeColor(RGB(0, 0, 0));
        picChannels->Line(m, 0, m, picChannels->Height());

        // A removed cone contributes 0, so SensMax is the largest sensitivity among the cones
        // still on.
        double SensMax = SensB;
        if (SensG > SensMax)
            SensMax = SensG;
        if (SensR > SensMax)
            SensMax = SensR;

        // Each bar's height is kept as text in its Tag and read back from
        // there; the strongest cone always gets the full 1000 twips. With
        // every cone removed SensMax is 0 and this is where it fails.
        const std::pair<PictureBox *, double> bars[] = {{picAact, SensB}, {picBact, SensG}, {picCact, SensR}};
        for (const auto &[bar, sens] : bars) {
            // Heights are rounded to three places of the ratio. For example, SensB 0.2 and SensMax
            // 0.8 give 1000 * 0.25 = 250, so the bar's top becomes 6040 - 250 = 5790.
            bar->setTag(CStr(FullBar * Round(Div(sens, SensMax), 3)));
            const double height = CDbl(bar->Tag());
            bar->setHeight(height);
            bar->setTop(BarBaseline - height);
        }

        // Each channel is scaled so the strongest cone reaches 255; with the same 0.2 and 0.8, b =
        // CInt(63.75) = 64.
        const qint16 b = CInt(Div(255 * SensB, SensMax));
        const qint16 g = CInt(Div(255 * SensG, SensMax));
        const qint16 r = CInt(Div(255 * SensR, SensMax));
        Shape1[ShortOutput]->setBackColor(RGB(0, 0, b));
        Shape1[MiddleOutput]->setBackColor(RGB(0, g, 0));
        Shape1[LongOutput]->setBackColor(RGB(r, 0, 0));
        // The combined patch mixes the same three scaled channels that the single-cone patches
        // show separately.
        Shape1[CombinedOutput]->setBackColor(RGB(r, g, b));

        // This is reached only when the division succeeded, so the condition label is never
        // updated for the all-removed case.
        ShowCondition();
    } catch (const RuntimeError &) {
        // The removal stands; bars, patches and the observer's name keep
        // what they showed until a cone is restored.
        if (!CBool(cmdB->Tag()) && !CBool(cmdG->Tag()) && !CBool(cmdR->Tag()))
            MsgBox(QStringLiteral("You need to have at least on of the cones activated"), QStringLiteral("No Cone"));
    }
}

void FrmTrichromatic::ShowCondition()
{
    const bool b = CBool(cmdB->Tag());
    const bool g = CBool(cmdG->Tag());
    const bool r = CBool(cmdR->Tag());
    // Monochromat is the fallback when at most one cone is on. The none-on case never gets here,
    // because RedrawChannels throws first.
    QString caption = QStringLiteral("Monochromat");
    if (b && g && r)
        caption = QStringLiteral("Trichromat");
    else if (b && g)
        caption = QStringLiteral("Dichromat Protanope");
    else if (b && r)
        caption = QStringLiteral("Dichromat Deuteranope");
    else if (g && r)
        caption = QStringLiteral("Dichromat Tritanope");
    lblCondition->setCaption(caption);
    // A trichromat is the normal case and needs no name.
    lblCondition->setVisible(!(b && g && r));
}
