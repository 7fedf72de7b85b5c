/*
 * Finds component libraries by file name in a list of folders, loads them and has them register
 * their classes, then makes controls from registered names through each library's class factory.
 * The program's folder list is used unless an override is set, which wins until cleared.
 * Registration and creation share one list of loaded libraries, none ever unloaded. Every failed
 * step raises an error.
 */
#include "forms/componenthost.h"

#include "forms/component.h"
#include "forms/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <memory>
#include <optional>
#include <vector>

namespace forms {

namespace {
// Folders set by the program; empty until setComponentFolders is called.
QStringList &programFolders()
{
    static QStringList folders;
    return folders;
}

// When set, replaces the program's folders; an empty list still counts as set and leaves no folder
// to search.
std::optional<QStringList> &folderOverride()
{
    static std::optional<QStringList> folders;
    return folders;
}

using EntryPoint = qint32 (*)();
using GetClassObject = qint32 (*)(const char *, const char *, void **);

QString resultText(qint32 result)
{
    // Eight zero-padded hex digits of the unsigned value, e.g. -1 becomes 0xffffffff and 5 becomes
    // 0x00000005.
    return QStringLiteral("0x%1").arg(quint32(result), 8, 16, QLatin1Char('0'));
}

// Loads a library file and keeps it loaded for the run (never unloaded:
// its classes' code may still be in use by objects made from it).
QLibrary &loaded(const QString &path)
{
    // Linear search by file name, so a path seen before gets the same QLibrary and repeated loads
    // go to one object.
    static std::vector<std::unique_ptr<QLibrary>> libraries;
    for (const auto &library : libraries) {
        if (library->fileName() == path)
            return *library;
    }
    libraries.push_back(std::make_unique<QLibrary>(path));
    return *libraries.back();
}
} // namespace

void setComponentFolders(const QStringList &folders)
{
    programFolders() = folders;
}

QStringList componentFolders()
{
    return folderOverride() ? *folderOverride() : programFolders();
}

void overrideComponentFolders(const QStringList &folders)
{
    folderOverride() = folders;
}

void clearComponentFolderOverride()
{
    folderOverride().reset();
}

QString componentLibraryFile(const QString &name)
{
#if defined(Q_OS_WIN)
    return name + QStringLiteral(".dll");
#elif defined(Q_OS_DARWIN)
    return QStringLiteral("lib") + name + QStringLiteral(".dylib");
#else
    return QStringLiteral("lib") + name + QStringLiteral(".so");
#endif
}

QString RegisterComponentLibrary(const QString &name)
{
    const QString file = componentLibraryFile(name);
    const QStringList folders = componentFolders();
    QString path;
    // Folders are tried in list order; the first that holds the file wins.
    for (const QString &folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(file));
        if (candidate.isFile()) {
            path = candidate.absoluteFilePath();
            break;
        }
    }
    if (path.isEmpty()) {
        // The message names every folder searched, or says there was none.
        const QString searched = folders.isEmpty()
            ? QStringLiteral("no folder to look in")
            : QStringLiteral("looked in ") + QDir::toNativeSeparators(folders.join(QStringLiteral(", ")));
        raise(ErrorCode::FileNotFound, QStringLiteral("%1 (%2)").arg(file, searched));
    }

    QLibrary &library = loaded(path);
    if (!library.load())
        raise(ErrorCode::LibraryLoadError, library.errorString());
    const auto registerServer = reinterpret_cast<EntryPoint>(library.resolve("DllRegisterServer"));
    // Both exports are required, though only DllRegisterServer is called here, because
    // CreateObject later needs DllGetClassObject.
    if (!registerServer || !library.resolve("DllGetClassObject"))
        raise(ErrorCode::LibraryLoadError,
              QStringLiteral("%1 is not a component library: it has no DllRegisterServer and DllGetClassObject")
                  .arg(QDir::toNativeSeparators(path)));
    // Any result other than ComponentResult::Ok, positive ones included, counts as failure.
    if (const qint32 result = registerServer(); result != ComponentResult::Ok)
        raise(ErrorCode::CannotCreateObject,
              QStringLiteral("%1 could not register its classes (%2)")
                  .arg(QDir::toNativeSeparators(path), resultText(result)));
    return path;
}

Control *CreateObject(const QString &progId, QWidget *parent)
{
    const std::optional<ComponentRegistration> registration = findRegistration(progId);
    if (!registration)
        raise(ErrorCode::CannotCreateObject, QStringLiteral("%1 is not registered").arg(progId));
    // The file recorded at registration is looked up by path, reusing a library already loaded.
    QLibrary &library = loaded(registration->file);
    if (!library.load())
        raise(ErrorCode::LibraryLoadError, library.errorString());
    const auto getClassObject = reinterpret_cast<GetClassObject>(library.resolve("DllGetClassObject"));
    if (!getClassObject)
        raise(ErrorCode::CannotCreateObject,
              QStringLiteral("%1 has no DllGetClassObject").arg(QDir::toNativeSeparators(registration->file)));
    void *object = nullptr;
    const QByteArray classId = registration->classId.toLatin1();
    if (const qint32 result = getClassObject(classId.constData(), ClassFactoryInterface, &object);
        result != ComponentResult::Ok || !object)
        raise(ErrorCode::CannotCreateObject,
              QStringLiteral("%1 has no factory for %2 (%3)")
                  .arg(QDir::toNativeSeparators(registration->file), progId, resultText(result)));
    // The returned object is taken to be a ClassFactory; a null control counts as failure.
    Control *control = static_cast<ClassFactory *>(object)->CreateInstance(parent);
    if (!control)
        raise(ErrorCode::CannotCreateObject,
              QStringLiteral("%1 could not make a %2").arg(QDir::toNativeSeparators(registration->file), progId));
    return control;
}

} // namespace forms
