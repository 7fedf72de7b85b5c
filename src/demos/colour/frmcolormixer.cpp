#include "frmcolormixer.h"

using namespace forms;

namespace {
// A patch is an opaque rectangle without an outline: only its colour shows.
Shape::Design patch(OleColor colour)
{
    return {.backStyle = 1, .backColor = colour, .borderStyle = 0};
}
} // namespace

FrmColorMixer::FrmColorMixer()
    : Form({.name = QStringLiteral("frmColorMixer"),
            .caption = QStringLiteral("Color Mixer"),
            .clientWidth = 6690,
            .clientHeight = 5025,
            .border = Border::FixedSingle,
            .backColor = 0x000000,
            .mdiChild = true})
{
}

void FrmColorMixer::createControls()
{
    // Patches are made back to front, so the mixtures lie over the
    // primaries and cover every region where two primaries overlap.
    shpRed = add<Shape>(this, QStringLiteral("shpRed"), {1560, 480, 2055, 2175}, patch(0x0000FF));
    shpGreen = add<Shape>(this, QStringLiteral("shpGreen"), {3480, 480, 2055, 2175}, patch(0x00FF00));
    shpBlue = add<Shape>(this, QStringLiteral("shpBlue"), {2400, 1560, 2295, 2055}, patch(0xFF0000));
    shpRandG = add<Shape>(this, QStringLiteral("shpRandG"), {3120, 480, 855, 1095}, patch(0x00FFFF));
    shpRandB = add<Shape>(this, QStringLiteral("shpRandB"), {2400, 1560, 735, 1095}, patch(0xFF00FF));
    shpGandB = add<Shape>(this, QStringLiteral("shpGandB"), {3960, 1560, 735, 1095}, patch(0xFFFF00));
    shpRGB = add<Shape>(this, QStringLiteral("shpRGB"), {3120, 1560, 855, 1095}, patch(0xFFFFFF));

    // Full intensity at the top of the vertical bars: Min 255, Max 0. The
    // bars are made in their tab order, the order in which the child
    // window's frame also looks for the control to take the keyboard.
    scrGreen =
        add<VScrollBar>(this, QStringLiteral("scrGreen"), {5760, 240, 255, 3015},
                        {.min = 255, .max = 0, .smallChange = 1, .largeChange = 25, .value = 255, .tabIndex = 0});
    scrBlue = add<HScrollBar>(this, QStringLiteral("scrBlue"), {2160, 3720, 2895, 255},
                              {.min = 0, .max = 255, .smallChange = 1, .largeChange = 25, .value = 255, .tabIndex = 1});
    scrRed = add<VScrollBar>(this, QStringLiteral("scrRed"), {840, 360, 255, 2895},
                             {.min = 255, .max = 0, .smallChange = 1, .largeChange = 25, .value = 255, .tabIndex = 2});

    on(scrRed, &ScrollBar::Change, this, &FrmColorMixer::scrRed_Change);
    on(scrRed, &ScrollBar::Scroll, this, &FrmColorMixer::scrRed_Scroll);
    on(scrGreen, &ScrollBar::Change, this, &FrmColorMixer::scrGreen_Change);
    on(scrGreen, &ScrollBar::Scroll, this, &FrmColorMixer::scrGreen_Scroll);
    on(scrBlue, &ScrollBar::Change, this, &FrmColorMixer::scrBlue_Change);
    on(scrBlue, &ScrollBar::Scroll, this, &FrmColorMixer::scrBlue_Scroll);
    setSpokenNames({
        {"scrRed", "Red"},
        {"scrGreen", "Green"},
        {"scrBlue", "Blue"},
        {"shpRed", "red light"},
        {"shpGreen", "green light"},
        {"shpBlue", "blue light"},
        {"shpRandG", "red and green mixed"},
        {"shpRandB", "red and blue mixed"},
        {"shpGandB", "green and blue mixed"},
        {"shpRGB", "all three mixed"},
    });
    // Each bar sets its primary's level on the screen, 0 to 255.
    describeBars({
        {"scrRed", [](const ScrollBar &bar) { return QStringLiteral("Red: %1").arg(CStr(bar.Value())); }},
        {"scrGreen", [](const ScrollBar &bar) { return QStringLiteral("Green: %1").arg(CStr(bar.Value())); }},
        {"scrBlue", [](const ScrollBar &bar) { return QStringLiteral("Blue: %1").arg(CStr(bar.Value())); }},
    });
}

// Each handler recolours only the four patches that contain its primary;
// the others are still right because their primaries did not change.

void FrmColorMixer::scrRed_Change()
{
    shpRed->setBackColor(RGB(scrRed->Value(), 0, 0));
    shpRandG->setBackColor(RGB(scrRed->Value(), scrGreen->Value(), 0));
    shpRandB->setBackColor(RGB(scrRed->Value(), 0, scrBlue->Value()));
    shpRGB->setBackColor(RGB(scrRed->Value(), scrGreen->Value(), scrBlue->Value()));
}

void FrmColorMixer::scrRed_Scroll()
{
    scrRed_Change();
}

void FrmColorMixer::scrGreen_Change()
{
    shpGreen->setBackColor(RGB(0, scrGreen->Value(), 0));
    shpRandG->setBackColor(RGB(scrRed->Value(), scrGreen->Value(), 0));
    shpGandB->setBackColor(RGB(0, scrGreen->Value(), scrBlue->Value()));
    shpRGB->setBackColor(RGB(scrRed->Value(), scrGreen->Value(), scrBlue->Value()));
}

void FrmColorMixer::scrGreen_Scroll()
{
    scrGreen_Change();
}

void FrmColorMixer::scrBlue_Change()
{
    shpBlue->setBackColor(RGB(0, 0, scrBlue->Value()));
    shpRandB->setBackColor(RGB(scrRed->Value(), 0, scrBlue->Value()));
    shpGandB->setBackColor(RGB(0, scrGreen->Value(), scrBlue->Value()));
    shpRGB->setBackColor(RGB(scrRed->Value(), scrGreen->Value(), scrBlue->Value()));
}

void FrmColorMixer::scrBlue_Scroll()
{
    scrBlue_Change();
}
