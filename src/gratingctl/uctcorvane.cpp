#include "uctcorvane.h"

#include "forms/accessibility.h"

#include "plotting/modcorvane.h"

#include <cmath>

using namespace forms;

namespace {
// The frequency captions under the buttons and where they start (twips).
// Each button doubles the cycles of the one before it, from half a cycle
// up to 128; the last two labels have room for three digits and start
// further left.
struct FrequencyCaption
{
    const char *caption;
    double left;
    double width;
};
constexpr FrequencyCaption frequencyCaptions[] = {
    {"0.5", 2640, 255}, {"  1", 3120, 255}, {" 2", 3600, 255},  {" 4", 4080, 255},  {" 8", 4560, 255},
    {"16", 5040, 255},  {"32", 5520, 255},  {" 64", 5880, 375}, {"128", 6480, 375},
};
// The buttons stand in a row above their captions, one every 480 twips.
constexpr double FirstButtonLeft = 2640;
constexpr double ButtonSpacing = 480;

// The contrast bar counts in thousandths of full contrast; the readout
// shows percent of full contrast.
constexpr double ContrastSteps = 1000;
QString contrastPercent(int c)
{
    return CStr(c / 10.0);
}
} // namespace

UctCorvane::UctCorvane(QWidget *parent)
    : UserControl(parent)
{
    createControls();
    guarded([this] { UserControl_Initialize(); });
}

void UctCorvane::createControls()
{
    picGrating = add<PictureBox>(QStringLiteral("picGrating"), 120, 240, 9495, 4335);
    picGrating->apply(
        {.backColor = SystemColor::WindowBackground, .foreColor = SystemColor::WindowText, .autoRedraw = true});
    // Contrast in thousandths, full contrast at the top.
    vscContrastRatio = add<VScrollBar>(QStringLiteral("vscContrastRatio"), 9840, 240, 255, 4335);
    vscContrastRatio->apply({.min = 1000, .max = 0, .smallChange = 1, .largeChange = 100, .value = 100});
    Label3 = add<Label>(QStringLiteral("Label3"), 9600, 4800, 615, 615);
    Label3->apply({.caption = QStringLiteral("Contrast (% of Max) ="), .alignment = Label::Center});
    lblContrast = add<Label>(QStringLiteral("lblContrast"), 9720, 5520, 375, 255);
    lblContrast->apply({.caption = QStringLiteral("Label4"), .alignment = Label::Center});
    Label2 = add<Label>(QStringLiteral("Label2"), 3240, 4680, 3375, 255);
    Label2->apply({.caption = QStringLiteral("Spatial Frequency (Cycles in the grating)")});

    for (int i = 0; i < int(std::size(frequencyCaptions)); ++i) {
        // The buttons are too narrow to show their caption: the labels
        // below them tell the frequency.
        const FrequencyCaption &f = frequencyCaptions[i];
        const QString cycles = QString::fromLatin1(f.caption).trimmed();
        addIndexed(optSF, i, FirstButtonLeft + ButtonSpacing * i, 4920, 255, 255)
            ->apply({.caption = QStringLiteral("1"), .value = i == 0});
        addIndexed(Label1, i, f.left, 5160, f.width, 255)->apply({.caption = QString::fromLatin1(f.caption)});
        optSF[i]->setAccessibleName(
            cycles + (cycles == QLatin1String("1") ? QStringLiteral(" cycle") : QStringLiteral(" cycles")));
    }

    // What a screen reader calls the control and its parts, whichever
    // program hosts it.
    setAccessibleName(QStringLiteral("contrast sensitivity grating"));
    picGrating->setAccessibleName(QStringLiteral("sine-wave grating"));
    nameControls(this);
    // What the bar sets, the same number as the readout, for whichever
    // program hosts the control.
    vscContrastRatio->setValueText(
        [](const ScrollBar &bar) { return QStringLiteral("Contrast: %1 % of max").arg(contrastPercent(bar.Value())); });

    // Dragging redraws continuously: Scroll does what Change does.
    on(vscContrastRatio, &ScrollBar::Change, this, &UctCorvane::vscContrastRatio_Change);
    on(vscContrastRatio, &ScrollBar::Scroll, this, &UctCorvane::vscContrastRatio_Scroll);
    optSF.on(&OptionButton::Click, this, &UctCorvane::optSF_Click);
}

void UctCorvane::UserControl_Initialize()
{
    Randomize();
    chooseRandomContrast();
}

// Also a click on the button already selected: a new search starts.
void UctCorvane::optSF_Click(int)
{
    chooseRandomContrast();
}

void UctCorvane::chooseRandomContrast()
{
    const int c = int(Int(Rnd() * float(ContrastSteps)));
    // Setting the value the bar already has raises no Change.
    if (c == vscContrastRatio->Value())
        vscContrastRatio_Change();
    else
        vscContrastRatio->setValue(c);
}

void UctCorvane::vscContrastRatio_Change()
{
    int i = 0;
    while (i < optSF.UBound() && !optSF[i]->Value())
        ++i;
    const double cycles = std::pow(2.0, i - 1);
    const int c = vscContrastRatio->Value();
    lblContrast->setCaption(contrastPercent(c));
    modCorvane::DrawGrating(*picGrating, cycles, c / ContrastSteps);
}

void UctCorvane::vscContrastRatio_Scroll()
{
    vscContrastRatio_Change();
}
