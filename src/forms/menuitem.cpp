#include "forms/menuitem.h"

namespace forms {

MenuItem::MenuItem(const QString &name, const QString &caption, QObject *parent)
    : QAction(caption, parent)
{
    setObjectName(name);
    setCaption(caption);
    connect(this, &QAction::triggered, this, [this] {
        // A checkable action flips its own mark when chosen; only code may
        // change it here, so put it back before the handler runs.
        QAction::setChecked(m_checked);
        emit Click();
    });
}

void MenuItem::setCaption(const QString &caption)
{
    // As on the platform: an item captioned "-" is a bar between items (with
    // no text, which a menu would draw beside the bar).
    const bool bar = caption == QLatin1String("-");
    setSeparator(bar);
    setText(bar ? QString() : caption);
}

void MenuItem::setChecked(bool checked)
{
    m_checked = checked;
    // Checkable only while checked: a checkable item that is not checked
    // shows an empty box beside its caption, where nothing belongs.
    if (checked)
        setCheckable(true);
    QAction::setChecked(checked);
    if (!checked)
        setCheckable(false);
}

} // namespace forms
