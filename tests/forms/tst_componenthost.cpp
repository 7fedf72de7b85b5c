// The component host: it looks for a library in its folders in order,
// explains every way a library can fail to be found, loaded or used, and
// creates a registered class by name as a control of the toolkit's own
// types.

#include "support/testsupport.h"

#include "forms/forms.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace forms;

namespace {
// The library's base name, without prefix or suffix; componentLibraryFile turns it into the
// platform's file name, and folderWith puts a file of that name in each scratch folder.
const QString LibraryName = QStringLiteral("corvane");
// The class the real library registers; findRegistration and CreateObject are both asked for it by
// this name once the library has been registered.
const QString ProgId = QStringLiteral("Corvane.uctCorvane");

// The folder of an existing file.
QString folderOf(const char *file)
{
    // absolutePath of a file is the folder that holds it, so the real library's build folder can
    // be handed to setComponentFolders as it stands.
    return QFileInfo(QString::fromLocal8Bit(file)).absolutePath();
}
} // namespace

class TestComponentHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void libraryFileIsNamedForThePlatform();
    void failuresAreExplained_data();
    void failuresAreExplained();
    void firstFolderHoldingTheFileWins();
    void createsARegisteredClassByName();
    void unknownClassIsNotCreated();

private:
    // A folder with a file of the library's name.
    QString folderWith(const QString &kind);

    // One subfolder per kind, kept for the whole run: folderWith makes each file once, and later
    // calls find it and return the same folder.
    QTemporaryDir scratch;
    // The parent given to CreateObject; initTestCase sizes it once and every created control is
    // checked to hang under it.
    QWidget host;
};

void TestComponentHost::initTestCase()
{
    QVERIFY(scratch.isValid());
    host.resize(720, 400);
}

void TestComponentHost::cleanup()
{
    // Both the override and the program's folders are emptied, so each test starts with no folders
    // at all and sets the ones it needs.
    clearComponentFolderOverride();
    setComponentFolders({});
}

// kind: "empty" (no such file), "junk" (not a library), "toolkit" (a
// library without the entry points), "real" (the grating library).
QString TestComponentHost::folderWith(const QString &kind)
{
    const QString folder = scratch.filePath(kind);
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(componentLibraryFile(LibraryName));
    // A file left by an earlier test is reused as it is; "empty" never gets a file, so a search of
    // that folder always finds nothing.
    if (QFileInfo::exists(file) || kind == QLatin1String("empty"))
        return folder;
    if (kind == QLatin1String("junk")) {
        QFile junk(file);
        junk.open(QIODevice::WriteOnly);
        junk.write("not a library\n");
    } else if (kind == QLatin1String("toolkit")) {
        // The toolkit's own library loads as a shared library but is not a component library; a
        // link stands in the folder under the component's file name.
        QFile::link(QStringLiteral(FORMS_LIBRARY_FILE), file);
    } else {
        // A link, not a copy: the path the host reports is the link's path in this folder, while
        // the loader may have taken the library from its target.
        QFile::link(QStringLiteral(CORVANE_LIBRARY_FILE), file);
    }
    return folder;
}

void TestComponentHost::libraryFileIsNamedForThePlatform()
{
    // The name the host builds must match the file the build actually produced, prefix and suffix
    // included.
    QCOMPARE(componentLibraryFile(LibraryName), QFileInfo(QStringLiteral(CORVANE_LIBRARY_FILE)).fileName());
}

void TestComponentHost::failuresAreExplained_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("viaOverride");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<QStringList>("told");

    // The file name as it appears in the expected messages; each row checks that the message names
    // it, and where it was looked for.
    const QString file = QStringLiteral("libcorvane.so");
    // An override with an empty list still hides the program's folders (which hold the real
    // library here), so nothing is searched and the message says so.
    QTest::newRow("no folder at all") << QStringList() << true << ErrorCode::FileNotFound
                                      << QStringList{file, QStringLiteral("no folder to look in")};
    QTest::newRow("no such file") << QStringList{QStringLiteral("empty")} << false << ErrorCode::FileNotFound
                                  << QStringList{file, QStringLiteral("empty")};
    QTest::newRow("no such file, override") << QStringList{QStringLiteral("empty")} << true << ErrorCode::FileNotFound
                                            << QStringList{file, QStringLiteral("empty")};
    // The message names the failing file by its folder and file name, so the reader can tell which
    // of several folders held it.
    QTest::newRow("not a library") << QStringList{QStringLiteral("junk")} << false << ErrorCode::LibraryLoadError
                                   << QStringList{QStringLiteral("junk/") + file};
    QTest::newRow("a library without the entry points")
        << QStringList{QStringLiteral("toolkit")} << false << ErrorCode::LibraryLoadError
        << QStringList{QStringLiteral("toolkit/") + file, QStringLiteral("not a component library")};
}

void TestComponentHost::failuresAreExplained()
{
    QFETCH(QStringList, kinds);
    QFETCH(bool, viaOverride);
    QFETCH(ErrorCode, code);
    QFETCH(QStringList, told);

    QStringList folders;
    for (const QString &kind : kinds)
        folders << folderWith(kind);
    if (viaOverride) {
        // The program's folders hold the library; the override hides them.
        setComponentFolders({folderWith(QStringLiteral("real"))});
        // The override replaces the program's folders rather than adding to them: were the real
        // folder still searched, the library would register and the test would fail.
        overrideComponentFolders(folders);
    } else {
        setComponentFolders(folders);
    }
    const std::optional<RuntimeError> error =
        testsupport::errorRaisedBy([&] { RegisterComponentLibrary(LibraryName); });
    // errorRaisedBy gives an empty optional when the call returned normally, which here means the
    // library was found and registered.
    QVERIFY2(error, "the library was registered");
    QCOMPARE(error->code(), code);
    for (const QString &text : told)
        QVERIFY2(error->message().contains(text), qPrintable(error->message()));
}

void TestComponentHost::firstFolderHoldingTheFileWins()
{
    const QString empty = folderWith(QStringLiteral("empty"));
    const QString junk = folderWith(QStringLiteral("junk"));
    const QString real = folderWith(QStringLiteral("real"));

    setComponentFolders({empty, junk, real});
    // The junk folder comes before the real one: the search stops at the first folder holding the
    // file even when that file cannot be loaded, so no fallback to the real folder happens.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, RegisterComponentLibrary(LibraryName));

    setComponentFolders({empty, real, junk});
    // The empty folder is passed over because it holds no file; the result is the full path of the
    // file found in the real folder.
    QCOMPARE(RegisterComponentLibrary(LibraryName), QDir(real).filePath(componentLibraryFile(LibraryName)));
    // Registering leaves the folder list as it was set, in its order.
    QCOMPARE(componentFolders(), (QStringList{empty, real, junk}));

    overrideComponentFolders({junk});
    // componentFolders reports the override while one is in force; clearing it brings back the
    // program's list unchanged.
    QCOMPARE(componentFolders(), QStringList{junk});
    clearComponentFolderOverride();
    QCOMPARE(componentFolders(), (QStringList{empty, real, junk}));
}

void TestComponentHost::createsARegisteredClassByName()
{
    // The real library's own build folder, so no scratch link is involved in this registration.
    setComponentFolders({folderOf(CORVANE_LIBRARY_FILE)});
    const QString path = RegisterComponentLibrary(LibraryName);
    const auto registration = findRegistration(ProgId);
    QVERIFY(registration);
    // The file the loader took the library from (a link to it, if it was
    // first loaded through one).
    QCOMPARE(QFileInfo(registration->file).canonicalFilePath(), QFileInfo(path).canonicalFilePath());

    std::unique_ptr<Control> control(CreateObject(ProgId, &host));
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), &host);
    // Made of the toolkit's own controls, which the host knows by type.
    QVERIFY(qobject_cast<UserControl *>(control.get()));
    QVERIFY(control->findChild<PictureBox *>(QStringLiteral("picGrating")));
    QVERIFY(control->findChild<VScrollBar *>(QStringLiteral("vscContrastRatio")));
    QCOMPARE(control->findChildren<OptionButton *>().size(), 9);
}

void TestComponentHost::unknownClassIsNotCreated()
{
    const std::optional<RuntimeError> error =
        testsupport::errorRaisedBy([&] { CreateObject(QStringLiteral("Corvane.uctNothing"), &host); });
    QVERIFY2(error, "an unknown class was created");
    // No library is needed for this: an unregistered class name raises CannotCreateObject, and the
    // message names the class.
    QCOMPARE(error->code(), ErrorCode::CannotCreateObject);
    QVERIFY2(error->message().contains(QStringLiteral("Corvane.uctNothing is not registered")),
             qPrintable(error->message()));
}

QTEST_MAIN(TestComponentHost)
#include "tst_componenthost.moc"
