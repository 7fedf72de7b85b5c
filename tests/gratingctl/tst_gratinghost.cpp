// The developer install as a stranger gets it: this build installed into a
// scratch prefix, the example host configured against it with nothing but
// CMAKE_PREFIX_PATH and built, then run headless, its window's picture
// read back for the two gratings it hosts (one placed in its Designer
// form, one created by class name at run time), and again with the
// library it loads at run time missing. A host built with pkg-config's
// flags alone links and runs too.

#include "gratingctl/gratingpixels.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The picture's inside is 633 - 4 pixels wide at 15 twips to the pixel.
constexpr int MinimumGratingWidth = 600;
} // namespace

class TestGratingHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void installHoldsPublicHeadersAndVersionedLibraries();
    void installedProgramUsesItsOwnLibraries();
    void exampleUsesThePackageInThePrefix();
    void exampleShowsBothGratings();
    void exampleExplainsAMissingLibrary();
    void pkgConfigFlagsBuildAHost();

private:
    // Runs program with arguments in the clean environment (or in env);
    // fails the test on a non-zero exit. Returns its standard output.
    QByteArray run(const QString &program, const QStringList &arguments, QByteArray *errors = nullptr,
                   const QProcessEnvironment *env = nullptr);
    // Starts of the runs of rows that show a grating of half a cycle (what
    // a new control shows), top to bottom, with the contrast each shows.
    static QList<QPair<int, int>> gratingsIn(const QImage &image);
    QImage grabExample(const QStringList &arguments, QByteArray *errors);
    // The file the loader takes library soname from for program, as ldd
    // tells it, with its links resolved.
    QString loadedFrom(const QString &program, const QString &soname);

    QTemporaryDir scratch;
    QString prefix;
    QString exampleBuild;
    QProcessEnvironment environment;
};

QByteArray TestGratingHost::run(const QString &program, const QStringList &arguments, QByteArray *errors,
                                const QProcessEnvironment *env)
{
    QProcess process;
    process.setProcessEnvironment(env ? *env : environment);
    process.start(program, arguments);
    if (!process.waitForFinished(300000)) {
        qWarning("%s did not finish", qPrintable(program));
        return {};
    }
    const QByteArray err = process.readAllStandardError();
    if (errors)
        *errors = err;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s failed (%d):\n%s", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))),
                 process.exitCode(), err.constData());
        QTest::qFail("a command failed", __FILE__, __LINE__);
    }
    return process.readAllStandardOutput();
}

QString TestGratingHost::loadedFrom(const QString &program, const QString &soname)
{
    const QString libraries = QString::fromLocal8Bit(run(QStringLiteral("ldd"), {program}));
    const QRegularExpression line(QStringLiteral("^\\s*%1 => (\\S+) ").arg(QRegularExpression::escape(soname)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(libraries);
    return match.hasMatch() ? QFileInfo(match.captured(1)).canonicalFilePath() : libraries;
}

void TestGratingHost::initTestCase()
{
    QVERIFY(scratch.isValid());
    prefix = scratch.filePath(QStringLiteral("prefix"));
    exampleBuild = scratch.filePath(QStringLiteral("build"));
    // Nothing of this build, nor of the developer's settings, shows the
    // example the way to Corvane: only CMAKE_PREFIX_PATH does.
    environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"LD_LIBRARY_PATH", "CMAKE_PREFIX_PATH", "Corvane_DIR", "PKG_CONFIG_PATH", "QT_PLUGIN_PATH"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const QString cmake = QStringLiteral(CMAKE_COMMAND);
    run(cmake, {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"), prefix});
    QVERIFY(!QTest::currentTestFailed());
    run(cmake,
        {QStringLiteral("-S"), QStringLiteral(SOURCE_DIR "/examples/gratinghost"), QStringLiteral("-B"), exampleBuild,
         QStringLiteral("-DCMAKE_PREFIX_PATH=") + prefix});
    QVERIFY(!QTest::currentTestFailed());
    run(cmake, {QStringLiteral("--build"), exampleBuild});
    QVERIFY(!QTest::currentTestFailed());
}

void TestGratingHost::installHoldsPublicHeadersAndVersionedLibraries()
{
    // Exactly the headers of the two public include folders.
    for (const QString &folder : {QStringLiteral("forms"), QStringLiteral("corvane")}) {
        const QString source = folder == QLatin1String("forms")
            ? QStringLiteral(SOURCE_DIR "/src/forms/include/forms")
            : QStringLiteral(SOURCE_DIR "/src/gratingctl/include/corvane");
        QCOMPARE(QDir(prefix + QStringLiteral("/include/") + folder).entryList(QDir::Files),
                 QDir(source).entryList({QStringLiteral("*.h")}, QDir::Files));
    }

    // name link -> SONAME -> file, and the SONAME inside the file.
    const QString lib = prefix + QStringLiteral("/" LIBDIR "/");
    const QList<QStringList> chains{
        {QStringLiteral("libcorvane.so"), QStringLiteral("libcorvane.so.1"), QStringLiteral("libcorvane.so.1.0")},
        {QStringLiteral("liblumivara-forms.so"), QStringLiteral("liblumivara-forms.so.0"),
         QStringLiteral("liblumivara-forms.so.0.1")}};
    for (const QStringList &chain : chains) {
        QCOMPARE(QFileInfo(lib + chain[0]).symLinkTarget(), lib + chain[1]);
        QCOMPARE(QFileInfo(lib + chain[1]).symLinkTarget(), lib + chain[2]);
        QVERIFY(!QFileInfo(lib + chain[2]).isSymLink());
        const QByteArray dynamic = run(QStringLiteral("readelf"), {QStringLiteral("-d"), lib + chain[2]});
        QVERIFY2(dynamic.contains("Library soname: [" + chain[1].toLatin1() + "]"), dynamic.constData());
    }
    QVERIFY(QFileInfo::exists(lib + QStringLiteral("cmake/Corvane/CorvaneConfig.cmake")));
    QVERIFY(QFileInfo::exists(lib + QStringLiteral("pkgconfig/corvane.pc")));
}

// The program keeps to its own copies of the two libraries, also with the
// copies for other programs installed beside them.
void TestGratingHost::installedProgramUsesItsOwnLibraries()
{
    const QString program = prefix + QStringLiteral("/bin/lumivara");
    const QString own = prefix + QStringLiteral("/" LIBDIR "/lumivara/");
    QCOMPARE(loadedFrom(program, QStringLiteral("liblumivara-forms.so.0")),
             QFileInfo(own + QStringLiteral("liblumivara-forms.so.0")).canonicalFilePath());
    // Started from elsewhere, it opens the contrast-sensitivity window with
    // the grating control loaded from there.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(scratch.path());
    process.start(
        program,
        {QStringLiteral("--quit-when-shown"), QStringLiteral("--choose"), QStringLiteral("mnuMeasureConItem")});
    QVERIFY(process.waitForFinished(120000));
    const QByteArray output = process.readAllStandardOutput();
    QCOMPARE(process.exitCode(), 0);
    QVERIFY2(output.contains("frmContrast") && output.contains("with controls uctCorvane1"), output.constData());
}

void TestGratingHost::exampleUsesThePackageInThePrefix()
{
    QFile cache(exampleBuild + QStringLiteral("/CMakeCache.txt"));
    QVERIFY(cache.open(QIODevice::ReadOnly));
    const QByteArray entries = cache.readAll();
    QVERIFY2(entries.contains("Corvane_DIR:PATH=" + prefix.toUtf8() + "/" LIBDIR "/cmake/Corvane\n"),
             "the example found Corvane elsewhere");
    // It runs on the prefix's libraries, not the build tree's.
    for (const QString &file : {QStringLiteral("libcorvane.so.1"), QStringLiteral("liblumivara-forms.so.0")})
        QCOMPARE(loadedFrom(exampleBuild + QStringLiteral("/gratinghost"), file),
                 QFileInfo(prefix + QStringLiteral("/" LIBDIR "/") + file).canonicalFilePath());
}

QList<QPair<int, int>> TestGratingHost::gratingsIn(const QImage &image)
{
    QList<QPair<int, int>> gratings;
    QHash<QList<int>, int> fitted;
    int previous = -2;
    for (int y = 0; y < image.height(); ++y) {
        // The longest run of greys a grating can show.
        QList<int> best, run;
        for (int x = 0; x <= image.width(); ++x) {
            const int g = x < image.width() ? gratingpixels::grey(image.pixel(x, y)) : -1;
            if (g >= 100 && g <= 225) {
                run << g;
                continue;
            }
            if (run.size() > best.size())
                best = run;
            run.clear();
        }
        if (best.size() < MinimumGratingWidth)
            continue;
        auto it = fitted.constFind(best);
        if (it == fitted.constEnd())
            it = fitted.insert(best, gratingpixels::fitContrast(best, 0.5));
        if (*it < 0)
            continue;
        if (y != previous + 1)
            gratings.append({y, *it});
        previous = y;
    }
    return gratings;
}

QImage TestGratingHost::grabExample(const QStringList &arguments, QByteArray *errors)
{
    const QString picture = scratch.filePath(QStringLiteral("window.png"));
    QFile::remove(picture);
    run(exampleBuild + QStringLiteral("/gratinghost"), arguments + QStringList{QStringLiteral("--grab"), picture},
        errors);
    return QImage(picture).convertToFormat(QImage::Format_RGB32);
}

void TestGratingHost::exampleShowsBothGratings()
{
    QByteArray errors;
    const QImage window = grabExample({}, &errors);
    QVERIFY(!window.isNull());
    const auto gratings = gratingsIn(window);
    QCOMPARE(gratings.size(), 2);
    // The placed one above the one created by name.
    QVERIFY(gratings[0].first < gratings[1].first);
    QVERIFY2(!errors.contains("gratinghost:"), errors.constData());
}

void TestGratingHost::exampleExplainsAMissingLibrary()
{
    const QString missing = scratch.filePath(QStringLiteral("nowhere/libcorvane.so.1"));
    QByteArray errors;
    const QImage window = grabExample({QStringLiteral("--library"), missing}, &errors);
    QVERIFY(!window.isNull());
    QVERIFY2(errors.contains(missing.toUtf8() + ": no such file"), errors.constData());
    // The form's control is there; where the other would be, the message.
    const auto gratings = gratingsIn(window);
    QCOMPARE(gratings.size(), 1);
    int inked = 0;
    for (int y = window.height() / 2 + 50; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            inked += qGray(window.pixel(x, y)) < 100;
    QVERIFY2(inked > 200, qPrintable(QString::number(inked)));
}

void TestGratingHost::pkgConfigFlagsBuildAHost()
{
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("PKG_CONFIG_PATH"), prefix + QStringLiteral("/" LIBDIR "/pkgconfig"));
    const QString flags = QString::fromUtf8(
        run(QStringLiteral("pkg-config"),
            {QStringLiteral("--cflags"), QStringLiteral("--libs"), QStringLiteral("corvane")}, nullptr, &env));
    QVERIFY(!QTest::currentTestFailed());

    // A host of a few lines: the toolkit's header and the entry points.
    const QString source = scratch.filePath(QStringLiteral("host.cpp"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#include <corvane/corvane.h>\n#include <corvane/corvanegrating.h>\n#include <forms/forms.h>\n"
               "#include <cstdio>\n"
               "int main() { std::printf(\"%d %g\\n\", int(DllCanUnloadNow()), forms::TwipsPerPixel); }\n");
    file.close();
    const QString program = scratch.filePath(QStringLiteral("host"));
    run(QStringLiteral(CXX_COMPILER),
        QStringList{QStringLiteral("-std=c++20"), QStringLiteral("-fPIC"), source, QStringLiteral("-o"), program}
            + flags.simplified().split(QLatin1Char(' ')));
    QVERIFY(!QTest::currentTestFailed());
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), prefix + QStringLiteral("/" LIBDIR));
    QCOMPARE(run(program, {}, nullptr, &env), QByteArray("0 15\n"));
}

QTEST_GUILESS_MAIN(TestGratingHost)
#include "tst_gratinghost.moc"
