#pragma once
// The one instance of each window type, made the first time anything
// refers to it and kept for the whole run.

#include <QHash>
#include <QObject>
#include <QString>

class QMdiArea;

namespace forms {
class Form;
}

namespace shell {

class WindowRegistry : public QObject
{
    Q_OBJECT

public:
    explicit WindowRegistry(QMdiArea *mdiArea, QObject *parent = nullptr);
    ~WindowRegistry() override;

    // The window's instance, made now if need be; nullptr for a name that
    // no menu command opens.
    forms::Form *form(const QString &name);
    // The instances made so far.
    QList<forms::Form *> forms() const { return m_forms.values(); }

signals:
    // A window's instance was made.
    void formCreated(forms::Form *form);

private:
    QMdiArea *m_mdiArea;
    QHash<QString, forms::Form *> m_forms;
};

} // namespace shell
