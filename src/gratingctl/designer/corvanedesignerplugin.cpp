/*
 * Describes the grating widget to Qt Designer: its class name, group, texts, header and the XML
 * that places it on a form. createWidget builds a CorvaneGrating. Initialization only records a
 * flag. The collection holds one interface, which the plugin parents so that both are deleted
 * together.
 */
#include "corvanedesignerplugin.h"

#include "corvane/corvanegrating.h"

#include <QIcon>

GratingWidgetInterface::GratingWidgetInterface(QObject *parent)
    : QObject(parent)
{
}

QString GratingWidgetInterface::name() const
{
    // The class uic's code and QUiLoader create.
    return QStringLiteral("CorvaneGrating");
}

QString GratingWidgetInterface::group() const
{
    // Matches the group in which the header says the widget box shows it.
    return QStringLiteral("Lumivara");
}

QString GratingWidgetInterface::toolTip() const
{
    return QStringLiteral("Contrast-sensitivity grating");
}

QString GratingWidgetInterface::whatsThis() const
{
    return QStringLiteral("A sine-wave grating with a scroll bar that sets its contrast and nine buttons that choose "
                          "its spatial frequency; each choice jumps the contrast to a random value.");
}

QString GratingWidgetInterface::includeFile() const
{
    return QStringLiteral("corvane/corvanegrating.h");
}

QIcon GratingWidgetInterface::icon() const
{
    // An empty icon.
    return {};
}

bool GratingWidgetInterface::isContainer() const
{
    // False, so Designer does not accept widgets dropped into it.
    return false;
}

QWidget *GratingWidgetInterface::createWidget(QWidget *parent)
{
    return new CorvaneGrating(parent);
}

bool GratingWidgetInterface::isInitialized() const
{
    return m_initialized;
}

void GratingWidgetInterface::initialize(QDesignerFormEditorInterface *)
{
    // Needs nothing from the form editor; it only records the call for isInitialized.
    m_initialized = true;
}

// The size is 15 twips a pixel: 10260 / 15 = 684 and 5775 / 15 = 385.
QString GratingWidgetInterface::domXml() const
{
    // The widget box shows the display name; a form gets the control at its
    // design size, 10260 x 5775 twips, named as the program names its one.
    return QStringLiteral(R"(<ui language="c++" displayname="Contrast-sensitivity grating">
 <widget class="CorvaneGrating" name="uctCorvane1">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>684</width>
    <height>385</height>
   </rect>
  </property>
 </widget>
</ui>
)");
}

CorvaneDesignerPlugin::CorvaneDesignerPlugin(QObject *parent)
    : QObject(parent)
    , m_widgets{new GratingWidgetInterface(this)}
{
}

QList<QDesignerCustomWidgetInterface *> CorvaneDesignerPlugin::customWidgets() const
{
    return m_widgets;
}
