#pragma once
// Colour matching with two cone types, S (peak 531 nm, drawn green) and L
// (558 nm, red). Each light is shown as the colour whose red and green are
// the numbers the L and S cones absorb. With one comparison light the
// student finds pairs of different wavelengths that both cones cannot tell
// apart; with two fixed primaries (475 and 620 nm) "Match" solves for the
// mixture that gives both cones the standard's numbers, and shows that
// some standards would need a negative amount of one primary.

#include "forms/forms.h"

class FrmDiChromat : public forms::Form
{
    Q_OBJECT

public:
    FrmDiChromat();

protected:
    void createControls() override;
    void Form_Load() override;

private:
    void cmdReset_Click();
    void cmdAddPrimary_Click();
    void cmdMatch_Click();
    void HScroll1_Change();
    void HScroll1_Scroll();
    void VScroll1_Change();
    void VScroll1_Scroll();
    void hscStandard_Change();
    void hscStandard_Scroll();
    void vscPrim2_Change();
    void vscPrim2_Scroll();
    void picComparison_MouseDown(int Button, int Shift, double X, double Y);
    void picComparison_MouseMove(int Button, int Shift, double X, double Y);
    void picStandard_MouseDown(int Button, int Shift, double X, double Y);
    void picStandard_MouseMove(int Button, int Shift, double X, double Y);

    void UpdateComparison();
    void UpdateStandard();
    void UpdateMixture();

    // The columns of lblInput, lblPercent and lblAbsorbed: a light and a
    // cone. Primary 1 of the two-primary mode takes the comparison's.
    enum Column {
        StandardS = 0,
        ComparisonS = 1,
        StandardL = 2,
        ComparisonL = 3,
        Primary2S = 4,
        Primary2L = 5,
        Primary1S = ComparisonS,
        Primary1L = ComparisonL,
    };
    // The members of the column heads Label18 (ratio), Label19 (S) and
    // Label20 (L): one per light.
    enum Light { StandardLight = 0, ComparisonLight = 1, Primary2Light = 2 };
    // lblRatio: S / L of each light's percents and numbers absorbed, then
    // of the mixture's totals.
    enum Ratio {
        StandardPercents = 0,
        StandardNumbers = 1,
        ComparisonPercents = 2,
        ComparisonNumbers = 3,
        Primary2Percents = 4,
        Primary2Numbers = 5,
        TotalNumbers = 6,
        Primary1Percents = ComparisonPercents,
        Primary1Numbers = ComparisonNumbers,
    };

    void enterTwoPrimaries();
    void leaveTwoPrimaries();
    void showTwoPrimaryControls(bool two);
    // The black marker at the wavelength, then the S and L curves over it.
    void plotLight(forms::PictureBox *p, double wavelength);
    double markerAt(double wavelength) const;
    // The bar takes the wavelength at X across the plot's width.
    void pickWavelength(forms::ScrollBar *bar, const forms::PictureBox *plot, double X);
    // The primary's marker on the comparison plot, and the percents its
    // light gives the S and L cones (columns s and l).
    void plotPrimary(const forms::Label *primary, forms::OleColor colour, Column s, Column l);
    // The standard at intensity 175 in both cones; its numbers absorbed
    // come from the full percents or from the rounded ones shown.
    void standardLight(bool fromShownPercents);
    // The column is one of the S cone's (the others are the L cone's).
    static bool isS(Column column);
    // The peak of the column's cone, kept in the standard's input Tag.
    double peakOf(Column column) const;
    // The S curve, then the L curve, in their colours.
    void showCurves(forms::PictureBox *p);
    // lblRatio(r): s / l to 2 decimals; a ratio of the numbers absorbed
    // reads "---" while the L number shows as 0.
    void showRatio(Ratio r, double s, double l);
    void showNumberRatio(Ratio r, const forms::Label *s, const forms::Label *l);

    forms::Shape *cirStandard = nullptr;
    forms::Shape *cirComparison = nullptr;
    forms::PictureBox *picStandard = nullptr;
    forms::PictureBox *picComparison = nullptr;
    forms::HScrollBar *hscStandard = nullptr;
    forms::HScrollBar *HScroll1 = nullptr;
    forms::VScrollBar *VScroll1 = nullptr;
    forms::VScrollBar *vscPrim2 = nullptr;
    forms::Label *lblStandard = nullptr;
    forms::Label *lblEqual = nullptr;
    forms::Label *lblComparison = nullptr;
    forms::Label *lblPrim1 = nullptr;
    forms::Label *lblPrim2 = nullptr;
    forms::ControlArray<forms::Label> Label19{QStringLiteral("Label19")};
    forms::ControlArray<forms::Label> Label20{QStringLiteral("Label20")};
    forms::ControlArray<forms::Label> Label18{QStringLiteral("Label18")};
    forms::ControlArray<forms::Label> lblInput{QStringLiteral("lblInput")};
    forms::ControlArray<forms::Label> lblPercent{QStringLiteral("lblPercent")};
    forms::ControlArray<forms::Label> lblAbsorbed{QStringLiteral("lblAbsorbed")};
    forms::ControlArray<forms::Label> lblRatio{QStringLiteral("lblRatio")};
    forms::LineControl *Line3 = nullptr;
    forms::Label *lblTotalS = nullptr;
    forms::Label *lblS = nullptr;
    forms::Label *lblTotalL = nullptr;
    forms::Label *lblL = nullptr;
    forms::CommandButton *cmdAddPrimary = nullptr;
    forms::CommandButton *cmdReset = nullptr;
    forms::CommandButton *cmdMatch = nullptr;
    forms::Label *lblMatch = nullptr;
};
