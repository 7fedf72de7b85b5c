#include "frmpsychlaws.h"

#include <cmath>

using namespace forms;

namespace {
// Each power-law curve keeps one colour, matching its row of controls.
constexpr int PowerCurves = 3;
constexpr std::array<OleColor, PowerCurves> CurveColor = {0x000080, 0x008000, 0x800000};
constexpr std::array<OleColor, PowerCurves> CheckColor = {0x000080, 0x008000, 0xFF0000};
constexpr OleColor Black = 0x000000;
// The exponent bars move b in twentieths.
constexpr double ExponentSteps = 20;
// The exponent rows: one every 960 twips, each a check box, its exponent
// and its bar.
constexpr double FirstRowTop = 3240;
constexpr double RowSpacing = 960;
} // namespace

FrmPsychLaws::FrmPsychLaws()
    : Form({.name = QStringLiteral("frmPsychLaws"),
            .caption = QStringLiteral("Psychophysical Laws"),
            .clientWidth = 10875,
            .clientHeight = 7590,
            .border = Border::Sizable,
            .mdiChild = true,
            .noIcon = true})
{
}

void FrmPsychLaws::createControls()
{
    picGraph = add<PictureBox>(
        this, QStringLiteral("picGraph"), {3600, 120, 6000, 5635},
        {.backColor = SystemColor::WindowBackground, .foreColor = SystemColor::WindowText, .autoRedraw = false});
    // The vertical axis caption: one letter per line down the graph's side.
    txtSensation = add<TextBox>(this, QStringLiteral("txtSensation"), {3000, 720, 375, 3015},
                                {.text = QStringLiteral("S\r\ne\r\nn\r\ns\r\na\r\nt\r\ni\r\no\r\nn\r\n"),
                                 .alignment = TextBox::Center,
                                 .backColor = SystemColor::MenuBackground,
                                 .font = FontSpec{.points = 13.5},
                                 .tabIndex = 0},
                                true);
    lblIntensity = add<Label>(
        this, QStringLiteral("lblIntensity"), {4920, 5729, 2895, 375},
        {.caption = QStringLiteral("Intensity"), .alignment = Label::Center, .font = FontSpec{.points = 13.5}});

    addIndexed(chkLaws, this, 0, {480, 840, 1575, 195}, {.caption = QStringLiteral("Fechner's Law"), .tabIndex = 1});
    lblFechner = add<Label>(this, QStringLiteral("lblFechner"), {840, 1080, 1935, 255},
                            {.caption = QStringLiteral("S=k*log(I)")});
    lblK = add<Label>(this, QStringLiteral("lblK"), {1200, 1560, 735, 255},
                      {.caption = QStringLiteral("k"), .alignment = Label::Center});
    hscK = add<HScrollBar>(this, QStringLiteral("hscK"), {480, 1920, 2295, 255},
                           {.min = 1, .max = 100, .smallChange = 1, .largeChange = 1, .value = 1, .tabIndex = 3});

    addIndexed(chkLaws, this, 1, {480, 2520, 1935, 195},
               {.caption = QStringLiteral("Steven's Power Law"), .tabIndex = 2});
    lblSteven =
        add<Label>(this, QStringLiteral("lblSteven"), {840, 2880, 1935, 255}, {.caption = QStringLiteral("S=a*I")});
    // Made after lblSteven and a little higher, so it reads as a superscript.
    addIndexed(lblB, this, 0, {1320, 2760, 375, 255}, {.caption = QStringLiteral("b")});

    // The three exponent rows stay hidden until the power law is chosen;
    // Tab goes from each row's bar to its check box.
    for (int i = 0; i < PowerCurves; ++i) {
        const double top = FirstRowTop + RowSpacing * i;
        addIndexed(chkB, this, i, {1080, top, 855, 255},
                   {.caption = QStringLiteral("b - %1").arg(i + 1),
                    .foreColor = CheckColor[i],
                    .tabIndex = 5 + 2 * i,
                    .visible = false});
        addIndexed(lblBRange, this, i, {480, top + 360, 2295, 255},
                   {.caption = QStringLiteral("= "),
                    .alignment = Label::Center,
                    .foreColor = CurveColor[i],
                    .visible = false});
        addIndexed(hscB, this, i, {480, top + 600, 2295, 255},
                   {.min = 1,
                    .max = 70,
                    .smallChange = 1,
                    .largeChange = 10,
                    .value = 2,
                    .tabIndex = 4 + 2 * i,
                    .visible = false});
    }

    chkLaws.on(&CheckBox::Click, this, &FrmPsychLaws::chkLaws_Click);
    on(hscK, &ScrollBar::Change, this, &FrmPsychLaws::hscK_Change);
    on(hscK, &ScrollBar::Scroll, this, &FrmPsychLaws::hscK_Scroll);
    hscB.on(&ScrollBar::Change, this, &FrmPsychLaws::hscB_Change);
    hscB.on(&ScrollBar::Scroll, this, &FrmPsychLaws::hscB_Scroll);
    chkB.on(&CheckBox::Click, this, &FrmPsychLaws::chkB_Click);
    setSpokenNames({
        {"picGraph", "graph of sensation against intensity"},
        {"txtSensation", "Sensation"},
        {"hscB(0)", "b - 1"},
        {"hscB(1)", "b - 2"},
        {"hscB(2)", "b - 3"},
    });
    // Each exponent is named as its check box is, and written with a
    // leading zero (the row's own caption writes " .35").
    describeBars({
        {"hscK", [](const ScrollBar &bar) { return QStringLiteral("k: %1").arg(bar.Value()); }},
        {"hscB(*)",
         [this](const ScrollBar &bar) {
             return QStringLiteral("%1: %2").arg(chkB[bar.Index()]->Caption(), CStr(exponent(bar.Index())));
         }},
    });
}

void FrmPsychLaws::Form_Load()
{
    // The graph stays empty until a law is chosen.
    picGraph->setDrawWidth(2);
    // The curves are laid out on the box's outer size; its own scale spreads
    // that size over the area inside the border, so the baseline y = H is
    // the visible bottom edge and the flat k = 1 curve shows along it.
    picGraph->Scale(0, 0, picGraph->Width(), picGraph->Height());
}

double FrmPsychLaws::exponent(int i) const
{
    return hscB[i]->Value() / ExponentSteps;
}

QString FrmPsychLaws::exponentText(int i) const
{
    return QStringLiteral("= ") + Str(exponent(i));
}

void FrmPsychLaws::chkLaws_Click(int)
{
    // Either box may change; the power-law rows follow the second one only,
    // and keep their exponents and check marks while hidden.
    const bool power = chkLaws[1]->Value() == 1;
    for (int i = 0; i < PowerCurves; ++i) {
        if (power)
            lblBRange[i]->setCaption(exponentText(i));
        chkB[i]->setVisible(power);
        hscB[i]->setVisible(power);
        lblBRange[i]->setVisible(power);
    }
    DrawLaws();
}

void FrmPsychLaws::hscK_Change()
{
    DrawLaws();
}
void FrmPsychLaws::hscK_Scroll()
{
    DrawLaws();
}

void FrmPsychLaws::hscB_Change(int Index)
{
    lblBRange[Index]->setCaption(exponentText(Index));
    DrawLaws();
}

void FrmPsychLaws::hscB_Scroll(int Index)
{
    hscB_Change(Index);
}
void FrmPsychLaws::chkB_Click(int Index)
{
    hscB_Change(Index);
}

void FrmPsychLaws::DrawLaws()
{
    // Intensity grows to the right from the left edge, sensation upward
    // from the bottom edge.
    const double W = picGraph->Width();
    const double H = picGraph->Height();
    picGraph->Cls();

    if (chkLaws[0]->Value() == 1) {
        picGraph->setForeColor(Black);
        picGraph->PSet(0, H);
        for (double x = 1; x <= W; x += 10) {
            const qint16 threeK = CInt(3.0 * hscK->Value());
            const float y = CSng(H - threeK * std::log(x));
            picGraph->LineTo(x, y);
        }
    }

    if (chkLaws[1]->Value() == 1) {
        for (int i = 0; i < PowerCurves; ++i) {
            picGraph->setForeColor(CurveColor[i]);
            if (chkB[i]->Value() != 1)
                continue;
            // a is fixed so that every curve passes through (500, 500):
            // the exponents then differ only in how the curves bend.
            const double b = exponent(i);
            picGraph->PSet(0, H);
            for (double x = 1; x <= W; x += 30) {
                double y = H - 500.0 * std::pow(x / 500.0, b);
                if (y < 0)
                    y = -1; // a steep curve runs on along the top edge
                picGraph->LineTo(x, y);
            }
        }
    }
}
