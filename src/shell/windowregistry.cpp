/*
 * Returns the single Form kept for a window name. On first request it builds the Form from that
 * name's menu entry, attaches it to the MDI area and announces it. Every Form made is deleted with
 * the registry.
 */
#include "windowregistry.h"

#include "menutable.h"

#include "forms/form.h"

namespace shell {

WindowRegistry::WindowRegistry(QMdiArea *mdiArea, QObject *parent)
    : QObject(parent)
    , m_mdiArea(mdiArea)
{
}

WindowRegistry::~WindowRegistry()
{
    qDeleteAll(m_forms);
}

forms::Form *WindowRegistry::form(const QString &name)
{
    if (forms::Form *existing = m_forms.value(name))
        return existing;
    const MenuEntry *entry = findWindow(name);
    if (!entry)
        return nullptr;
    forms::Form *created = entry->create();
    created->setMdiArea(m_mdiArea);
    m_forms.insert(name, created);
    emit formCreated(created);
    return created;
}

} // namespace shell
