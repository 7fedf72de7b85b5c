/*
 * Puts a grating control, made by class name from a component library, into the window. If
 * registering the library or making or placing the control throws a RuntimeError, a centred label
 * appears in the same rectangle instead, giving the class, the library file and the error message.
 */
#include "frmcontrast.h"

using namespace forms;

namespace {
const QString ControlLibrary = QStringLiteral("corvane");
const QString ControlClass = QStringLiteral("Corvane.uctCorvane");
} // namespace

FrmContrast::FrmContrast()
    : Form({.name = QStringLiteral("frmContrast"),
            .caption = QStringLiteral("Measure Your Contrast Sensitivity"),
            .clientWidth = 10770,
            .clientHeight = 6030,
            .border = Border::Sizable,
            .startUp = StartUp::Default})
{
}

void FrmContrast::createControls()
{
    // Both pointers are reset before the attempt, so a failure leaves no stale pointer behind.
    uctCorvane1 = nullptr;
    lblNoControl = nullptr;
    try {
        RegisterComponentLibrary(ControlLibrary);
        uctCorvane1 = CreateObject(ControlClass, this);
        uctCorvane1->setObjectName(QStringLiteral("uctCorvane1"));
        // 10455 x 5775 twips: 18441 x 10186 hundredths of a millimetre.
        uctCorvane1->Move(120, 120, 10455, 5775);
    } catch (const RuntimeError &error) {
        // The label takes the control's place and size, so the window's layout is the same without
        // the control.
        lblNoControl = add<Label>(
            this, QStringLiteral("lblNoControl"), {120, 120, 10455, 5775},
            {.caption = QStringLiteral("The contrast-sensitivity grating (%1) cannot be shown: its library %2 "
                                       "could not be used.\n\n%3")
                            .arg(ControlClass, componentLibraryFile(ControlLibrary), error.message()),
             .alignment = Label::Center,
             .font = FontSpec{.points = 9.75}});
    }
}
