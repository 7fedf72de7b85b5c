// The program's command line, checked before anything needs a display: a
// wrong option is named and ends the program, --help and --version answer
// on a machine without one, and Qt's own options still pass.

#include <QProcess>
#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
};

void TestCommandLine::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << "Unknown option 'bogus'.";
    QTest::newRow("stray argument") << QStringList{"frmFourier"} << 1 << "Unexpected argument 'frmFourier'.";
    QTest::newRow("--choose without its name") << QStringList{"--choose"} << 1 << "Missing value after '--choose'.";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--choose <name>";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Lumivara 0.1";
    // Qt's own options pass the check and reach the application.
    QTest::newRow("Qt's -platform") << QStringList{"-platform", "offscreen", "--quit-when-shown"} << 0
                                    << "lumivara: main window shown";
}

void TestCommandLine::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMIVARA_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // not aborted
    QCOMPARE(program.exitCode(), status);
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(output.contains(says), qPrintable(output));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
