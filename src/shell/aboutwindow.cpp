/*
 * Builds the About window's fixed layout of captions and the program icon, with a Close button
 * that hides and then unloads it.
 */
#include "aboutwindow.h"

#include "programicon.h"

using namespace forms;

FrmAbout::FrmAbout()
    : Form({.name = QStringLiteral("frmAbout"),
            .caption = QStringLiteral("Form1"),
            .clientWidth = 5415,
            .clientHeight = 3195,
            .border = Border::Sizable,
            .startUp = StartUp::Default})
{
}

void FrmAbout::createControls()
{
    // The title and the subtitle in large bold serif.
    const FontSpec heading{.face = QStringLiteral("Times New Roman"), .points = 20.25, .bold = true};
    // Label1 and Frame1 share the heading font; the later frames keep the default one.
    Label1 = add<Label>(this, QStringLiteral("Label1"), {1800, 240, 2415, 495},
                        {.caption = QStringLiteral("Lumivara"), .font = heading});
    Frame1 = add<Frame>(this, QStringLiteral("Frame1"), {360, 720, 4815, 615},
                        {.caption = QStringLiteral("Sensation and Perception"), .font = heading});
    // The icon is rendered at 48 by 48 pixels and stretched to fill its 720-square box.
    Image1 = add<Image>(this, QStringLiteral("Image1"), {1200, 1560, 720, 720},
                        {.picture = shell::programIcon().pixmap(48, 48).toImage(), .stretch = true});
    Frame2 =
        add<Frame>(this, QStringLiteral("Frame2"), {3120, 1560, 1575, 255}, {.caption = QStringLiteral("Version 0.1")});
    Frame3 = add<Frame>(this, QStringLiteral("Frame3"), {3000, 2040, 1815, 255},
                        {.caption = QStringLiteral("by the Lumivara team")});
    Command1 = add<CommandButton>(this, QStringLiteral("Command1"), {3360, 2520, 1095, 375},
                                  {.caption = QStringLiteral("Close")});

    on(Command1, &CommandButton::Click, this, &FrmAbout::Command1_Click);
    // Gives Image1 a spoken name, as it alone among the controls has no caption.
    setSpokenNames({
        {"Image1", "program icon"},
    });
}

void FrmAbout::Command1_Click()
{
    // Hides, then unloads, as the main window's toggle does when closing a window.
    Hide();
    Unload();
}
