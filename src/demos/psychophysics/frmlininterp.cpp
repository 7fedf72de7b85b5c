/*
 * Lays out the linear-interpolation formula as labels and text boxes, lets the student fill in the
 * threshold percentage, the percentages on either side of it and their values, and on Calculate
 * writes the interpolated threshold in red where the word "Threshold" stood. Change handlers copy
 * the typed lower percentage and lower value into labels elsewhere in the formula, and the
 * calculation reads the denominator's lower percentage back from that copy. Validate handlers
 * compare pairs of boxes as whole numbers and warn when a pair is out of order, leaving each box's
 * text as it is.
 */
#include "frmlininterp.h"

using namespace forms;

namespace {
const QString CheckTitle = QStringLiteral("Check your data");
// Shared by the threshold and lower-percentage checks, which test the same pair.
const QString LowerBelowThreshold =
    QStringLiteral("The Lower Threshold should be lower than the percentage for the threshold.");

// The formula is written in one font: its symbols are transparent labels
// on the white window, its terms centred text boxes.
const FontSpec FormulaFont{.points = 12};

// Back style 0 lets the white window show through, so the symbols sit on the page without boxes of
// their own.
Label::Design symbol(const QString &caption)
{
    return {.caption = caption, .backStyle = 0, .font = FormulaFont};
}

// The three minus signs stand out in bold.
const Label::Design Minus{.caption = QStringLiteral("-"),
                          .alignment = Label::Center,
                          .backStyle = 0,
                          .font = FontSpec{.points = 12, .bold = true}};

// The placeholder is the box's starting text, so an untouched box fails to convert in the
// calculation. The tab order runs threshold %, lower %, upper value, lower value, upper %, then
// Calculate at 5.
TextBox::Design term(const QString &placeholder, const QString &toolTip, int tabIndex)
{
    return {.text = placeholder,
            .alignment = TextBox::Center,
            .font = FormulaFont,
            .tabIndex = tabIndex,
            .toolTip = toolTip};
}
} // namespace

FrmLinInterp::FrmLinInterp()
    : Form({.name = QStringLiteral("frmLinInterp"),
            .caption = QStringLiteral("Psychophysical Linear Interpolater"),
            .clientWidth = 6330,
            .clientHeight = 3195,
            .border = Border::FixedSingle,
            .backColor = 0xFFFFFF,
            .mdiChild = true,
            .noIcon = true})
{
}

void FrmLinInterp::createControls()
{
    // Threshold = ( Threshold% - Lower% ) * ( UpperValue - LowerValue ) / ( Upper% - Lower% ) + LowerValue
    // The answer's label reaches from the margin to the equals sign and keeps
    // its text against it: at the designed 735 twips, "Threshold" or an
    // answer such as -1234.56 would lose its last characters.
    lblThresh = add<Label>(this, QStringLiteral("lblThresh"), {120, 960, 1140, 255},
                           {.caption = QStringLiteral("Threshold"),
                            .alignment = Label::RightJustify,
                            .backStyle = 0,
                            .font = FormulaFont});
    lblequal = add<Label>(this, QStringLiteral("lblequal"), {1320, 960, 135, 255}, symbol(QStringLiteral("=")));
    addIndexed(lblLeftParens, this, 0, {1560, 960, 135, 255}, symbol(QStringLiteral("(")));
    txtThreshPercent = add<TextBox>(
        this, QStringLiteral("txtThreshPercent"), {1680, 960, 375, 360},
        term(QStringLiteral("Threshold %"), QStringLiteral("Enter the percentage for your threshold."), 0));
    addIndexed(lblMinus, this, 0, {2040, 960, 255, 255}, Minus);
    txtLowerPersentage =
        add<TextBox>(this, QStringLiteral("txtLowerPersentage"), {2280, 960, 615, 360},
                     term(QStringLiteral("Lower %"),
                          QStringLiteral("Enter the percentage that is below the threshold percentage."), 1));
    addIndexed(lblRight, this, 0, {2880, 960, 255, 255}, symbol(QStringLiteral(") *")));

    // The numerator of the fraction.
    addIndexed(lblLeftParens, this, 1, {3240, 720, 135, 255}, symbol(QStringLiteral("(")));
    txtUpperVal = add<TextBox>(this, QStringLiteral("txtUpperVal"), {3360, 720, 615, 360},
                               term(QStringLiteral("Upper Value"),
                                    QStringLiteral("Enter the value associated with the percentage that is greater "
                                                   "than the threshold percentage."),
                                    2));
    addIndexed(lblMinus, this, 1, {3960, 720, 255, 255}, Minus);
    txtLowerVal = add<TextBox>(this, QStringLiteral("txtLowerVal"), {4200, 720, 615, 360},
                               term(QStringLiteral("Lower Value"),
                                    QStringLiteral("Enter the value associated with the percentage that is less than "
                                                   "the threshold percentage."),
                                    3));
    addIndexed(lblRight, this, 1, {4800, 720, 255, 255}, symbol(QStringLiteral(") ")));
    // The fraction bar, at y 1080, between the numerator row at 720 and the denominator row at
    // 1200.
    Line1 = addLine(this, QStringLiteral("Line1"), 3120, 1080, 5040, 1080);

    // The denominator: its lower percentage mirrors the box on the left.
    addIndexed(lblLeftParens, this, 2, {3240, 1200, 135, 255}, symbol(QStringLiteral("(")));
    txtUpperPercent = add<TextBox>(
        this, QStringLiteral("txtUpperPercent"), {3360, 1200, 615, 360},
        term(QStringLiteral("Upper %"), QStringLiteral("Enter here the percentage above the threshold."), 4));
    addIndexed(lblMinus, this, 2, {3960, 1200, 255, 255}, Minus);
    // A label rather than a box: it only repeats txtLowerPersentage through
    // txtLowerPersentage_Change, so the same lower percentage cannot differ between the two places
    // it appears.
    lblLowerPercent =
        add<Label>(this, QStringLiteral("lblLowerPercent"), {4200, 1200, 615, 255}, symbol(QStringLiteral("Lower%")));
    addIndexed(lblRight, this, 2, {4800, 1200, 255, 255}, symbol(QStringLiteral(") ")));

    lblPlus = add<Label>(this, QStringLiteral("lblPlus"), {5100, 960, 135, 255}, symbol(QStringLiteral("+")));
    // Only index 1 exists; txtLowerVal_Change writes to it.
    addIndexed(lblLowerVal, this, 1, {5280, 960, 615, 255}, symbol(QStringLiteral("LowerValue")));

    cmdCalc =
        add<CommandButton>(this, QStringLiteral("cmdCalc"), {2760, 1920, 1095, 375},
                           {.caption = QStringLiteral("Calculate"), .font = FontSpec{.points = 9.75}, .tabIndex = 5});

    on(txtLowerPersentage, &TextBox::Change, this, &FrmLinInterp::txtLowerPersentage_Change);
    on(txtLowerVal, &TextBox::Change, this, &FrmLinInterp::txtLowerVal_Change);
    on(cmdCalc, &CommandButton::Click, this, &FrmLinInterp::cmdCalc_Click);
    on(txtThreshPercent, &Control::Validate, this, &FrmLinInterp::txtThreshPercent_Validate);
    on(txtLowerPersentage, &Control::Validate, this, &FrmLinInterp::txtLowerPersentage_Validate);
    on(txtUpperPercent, &Control::Validate, this, &FrmLinInterp::txtUpperPercent_Validate);
    on(txtLowerVal, &Control::Validate, this, &FrmLinInterp::txtLowerVal_Validate);
    on(txtUpperVal, &Control::Validate, this, &FrmLinInterp::txtUpperVal_Validate);
    setSpokenNames({
        {"txtThreshPercent", "Threshold %"},
        {"txtLowerPersentage", "Lower %"},
        {"txtUpperVal", "Upper Value"},
        {"txtLowerVal", "Lower Value"},
        {"txtUpperPercent", "Upper %"},
    });
}

// Runs on every edit, so the label shows the box's text at all times, including its placeholder
// before anything is typed.
void FrmLinInterp::txtLowerPersentage_Change()
{
    lblLowerPercent->setCaption(txtLowerPersentage->Text());
}

void FrmLinInterp::txtLowerVal_Change()
{
    lblLowerVal[1]->setCaption(txtLowerVal->Text());
}

// For example, threshold 50 %, lower 25 %, upper 75 %, lower value 10 and upper value 20 give d =
// 10, s = 10 / 50 = 0.2, t = (50 - 25) * 0.2 = 5 and a threshold of 15.
void FrmLinInterp::cmdCalc_Click()
{
    double Lp2, UV, LV, UP, Lp, TP;
    try {
        Lp2 = CDbl(txtLowerPersentage->Text());
        UV = CDbl(txtUpperVal->Text());
        LV = CDbl(txtLowerVal->Text());
        UP = CDbl(txtUpperPercent->Text());
        // Read from the mirror label; it holds the same text as Lp2 unless the box was changed
        // without its Change event firing.
        Lp = CDbl(lblLowerPercent->Caption());
        TP = CDbl(txtThreshPercent->Text());
    } catch (const RuntimeError &) {
        // A placeholder, a stray letter, or a number too large to hold.
        MsgBox(QStringLiteral("You need to enter only numerical values in all of the text boxes."),
               QStringLiteral("Not a number"));
        return;
    }

    float threshold;
    try {
        // Each step is checked on its own, so an overflow in any part of the formula, not only in
        // the final sum, leads to the catch below.
        const double d = checked(UV - LV);
        const double s = Div(d, checked(UP - Lp));
        const double t = checked(checked(TP - Lp2) * s);
        threshold = CSng(checked(LV + t));
    } catch (const RuntimeError &) {
        // Equal percentages, or an answer too large to show. A red number
        // left from earlier data would pass for the answer to this data,
        // so the label goes back to its word.
        lblThresh->setCaption(QStringLiteral("Threshold"));
        lblThresh->setForeColor(SystemColor::ButtonText);
        return;
    }
    // Rounded to two places before showing: 15.456 is shown as "15.46". The red text marks the
    // number as a result rather than the word.
    lblThresh->setCaption(CStr(float(Round(threshold, 2))));
    lblThresh->setForeColor(RGB(255, 0, 0));
}

// Equal numbers count as out of order, since the test is strict. A box that does not convert, such
// as one still showing its placeholder, gives no answer rather than false, so no warning is raised
// until both boxes hold numbers.
std::optional<bool> FrmLinInterp::inOrder(const TextBox *lower, const TextBox *upper)
{
    // The checks compare whole numbers, as the percentages are usually
    // typed: 49.6 and 50.4 both count as 50.
    try {
        return CIntText(lower->Text()) < CIntText(upper->Text());
    } catch (const RuntimeError &) {
        return std::nullopt;
    }
}

// Every check warning appears under the same title.
void FrmLinInterp::warn(const QString &text)
{
    MsgBox(text, CheckTitle);
}

// The checks only warn: the focus moves on to where the student sent it.

void FrmLinInterp::txtThreshPercent_Validate(bool &)
{
    // The threshold sits between two others; only the first pair found out of order is reported,
    // so a second problem shows up on a later check.
    if (inOrder(txtLowerPersentage, txtThreshPercent) == false)
        warn(LowerBelowThreshold);
    else if (inOrder(txtThreshPercent, txtUpperPercent) == false)
        warn(QStringLiteral("The upper threshold should be greater than the percentage for the threshold."));
}

void FrmLinInterp::txtLowerPersentage_Validate(bool &)
{
    if (inOrder(txtLowerPersentage, txtThreshPercent) == false)
        warn(LowerBelowThreshold);
}

void FrmLinInterp::txtUpperPercent_Validate(bool &)
{
    if (inOrder(txtThreshPercent, txtUpperPercent) == false)
        warn(QStringLiteral("The upper percentage should be greater than the percentage for the threshold."));
}

// Both value boxes test the same pair, so the warning comes up whichever of the two the student
// leaves.
void FrmLinInterp::txtLowerVal_Validate(bool &)
{
    if (inOrder(txtLowerVal, txtUpperVal) == false)
        warn(QStringLiteral("The lower value less than the upper value."));
}

void FrmLinInterp::txtUpperVal_Validate(bool &)
{
    if (inOrder(txtLowerVal, txtUpperVal) == false)
        warn(QStringLiteral("The lower value should be less than the upper value."));
}
