// The guide as a student uses it: F1 in a demonstration opens that
// window's page (and Help > Guide the contents page when none is in use);
// every page has its five sections, links and pictures that are there,
// and the contents list every demonstration in the order of the menu; the
// keyboard follows links, goes back and forward and searches; a screen
// reader reads the page.

#include "support/testsupport.h"

#include "forms/documentview.h"
#include "forms/picture.h"
#include "shell/guidewindow.h"
#include "shell/menutable.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>

using namespace forms;

class TestGuide : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.start(); }
    void cleanup();
    void f1OpensTheWindowsPage_data();
    void f1OpensTheWindowsPage();
    void helpGuideWithoutADemonstrationOpensTheContents();
    void everyPageIsWhole_data();
    void everyPageIsWhole();
    void contentsFollowTheMenu();
    void keyboardFollowsLinksBackAndForward();
    void searchFindsThePages();
    void screenReaderReadsThePage();
    void keepsItsSizeForTheRun();

private:
    shell::GuideWindow *guide() const { return fixture.main().guide(); }
    QString shownPage() const { return guide()->view()->source().fileName(); }
    void pressF1();
    testsupport::WindowFixture fixture;
};

namespace {

QString guideFolder()
{
    return QFileInfo(findDataFile(shell::GuideWindow::pageOf(QString()))).absolutePath();
}

QString read(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList captures(const QString &text, const QString &pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// The demonstrations, in menu order: every window a command opens but the
// About window.
QStringList demonstrations()
{
    QStringList windows;
    for (const shell::MenuEntry *entry : shell::windowCommands()) {
        if (entry->window != QLatin1String("frmAbout"))
            windows << entry->window;
    }
    return windows;
}

} // namespace

void TestGuide::cleanup()
{
    if (guide())
        guide()->close();
    fixture.finish();
}

void TestGuide::pressF1()
{
    QWidget *focus = QApplication::focusWidget();
    QWidget *active = QApplication::activeWindow();
    QTest::keyClick(focus ? focus : (active ? active : &fixture.main()), Qt::Key_F1);
    QVERIFY(guide());
    QTRY_VERIFY(guide()->isVisible());
}

void TestGuide::f1OpensTheWindowsPage_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    for (const shell::MenuEntry *entry : shell::windowCommands()) {
        if (entry->window != QLatin1String("frmAbout"))
            QTest::newRow(qPrintable(entry->window)) << entry->name << entry->window;
    }
}

void TestGuide::f1OpensTheWindowsPage()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    testsupport::MessageRecorder boxes;
    fixture.open(item, window);
    Form *form = fixture.form();
    form->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form->window()));
    pressF1();
    QCOMPARE(shownPage(), window + QStringLiteral(".html"));
    QVERIFY(!guide()->view()->showsMissingPage());
    // The page is on screen: its heading's dark text on the light page.
    const QImage seen = guide()->view()->viewport()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < seen.height(); y += 2) {
        for (int x = 0; x < seen.width(); x += 2)
            dark += qGray(seen.pixel(x, y)) < 80;
    }
    QVERIFY2(dark > 100, "the page shows no text");
    QVERIFY(guide()->windowTitle().contains(guide()->view()->title()));

    // Opened again from the same window after closing, the same page.
    guide()->close();
    form->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form->window()));
    pressF1();
    QCOMPARE(shownPage(), window + QStringLiteral(".html"));
}

void TestGuide::helpGuideWithoutADemonstrationOpensTheContents()
{
    testsupport::choose(fixture.main(), QStringLiteral("mnuGuideItem"));
    QVERIFY(guide() && guide()->isVisible());
    QCOMPARE(shownPage(), QStringLiteral("index.html"));
    QCOMPARE(fixture.main().menuItem(QStringLiteral("mnuGuideItem"))->shortcut(), QKeySequence(Qt::Key_F1));
}

void TestGuide::everyPageIsWhole_data()
{
    QTest::addColumn<QString>("page");
    QVERIFY(QDir(guideFolder()).exists());
    for (const QString &name : QDir(guideFolder()).entryList({QStringLiteral("*.html")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << name;
}

void TestGuide::everyPageIsWhole()
{
    QFETCH(QString, page);
    const QDir folder(guideFolder());
    const QString html = read(folder.filePath(page));
    QVERIFY(!html.isEmpty());
    QVERIFY(html.contains(QLatin1String("<title>")));
    // A demonstration's page has the five sections, in this order.
    if (page != QLatin1String("index.html")) {
        QCOMPARE(captures(html, QStringLiteral("<h2>([^<]*)</h2>")),
                 QStringList({"What you see", "Try this", "What to notice, and why", "The controls", "Read more"}));
        QVERIFY(demonstrations().contains(QFileInfo(page).baseName()));
    }
    // Every link leads to a page of the guide, every picture is there and
    // is described for those who cannot see it.
    for (const QString &link : captures(html, QStringLiteral("href=\"([^\"]+)\""))) {
        QVERIFY2(!link.contains(QLatin1Char(':')), qPrintable(link + QStringLiteral(": not a page of the guide")));
        QVERIFY2(QFileInfo::exists(folder.filePath(link.section(QLatin1Char('#'), 0, 0))), qPrintable(link));
    }
    for (const QString &picture : captures(html, QStringLiteral("<img[^>]*src=\"([^\"]+)\"")))
        QVERIFY2(!QImage(folder.filePath(picture)).isNull(), qPrintable(picture));
    for (const QString &img : captures(html, QStringLiteral("(<img[^>]*>)")))
        QVERIFY2(QRegularExpression(QStringLiteral("alt=\"[^\"]{10,}\"")).match(img).hasMatch(), qPrintable(img));
}

void TestGuide::contentsFollowTheMenu()
{
    const QString contents = read(QDir(guideFolder()).filePath(QStringLiteral("index.html")));
    QCOMPARE(captures(contents, QStringLiteral("href=\"(frm\\w+)\\.html\"")), demonstrations());
}

void TestGuide::keyboardFollowsLinksBackAndForward()
{
    // From the Fourier page: Tab to its first link (the contents), Enter
    // follows it, Alt+Left goes back and Alt+Right forward again.
    fixture.open(QStringLiteral("mnuFourieritem"), QStringLiteral("frmFourier"));
    fixture.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.form()));
    pressF1();
    QVERIFY(QTest::qWaitForWindowActive(guide()));
    QWidget *page = guide()->view();
    QVERIFY(page->hasFocus());
    QTest::keyClick(page, Qt::Key_Tab);
    QTest::keyClick(page, Qt::Key_Return);
    QTRY_COMPARE(shownPage(), QStringLiteral("index.html"));
    QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(shownPage(), QStringLiteral("frmFourier.html"));
    QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier);
    QTRY_COMPARE(shownPage(), QStringLiteral("index.html"));
}

void TestGuide::searchFindsThePages()
{
    testsupport::choose(fixture.main(), QStringLiteral("mnuGuideItem"));
    guide()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(guide()));
    // Ctrl+F goes to the search box; Enter shows the pages with the words.
    QTest::keyClick(guide()->view(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit *search = guide()->searchBox();
    QVERIFY(search->hasFocus());
    QTest::keyClicks(search, QStringLiteral("Mach bands"));
    QTest::keyClick(search, Qt::Key_Return);
    const QString results = guide()->view()->toHtml();
    QVERIFY(results.contains(QLatin1String("frmMachBands.html")));
    QVERIFY(!results.contains(QLatin1String("frmColorMixer.html")));
    // Back returns to where the student was; nothing matching says so.
    QTest::keyClick(guide()->view(), Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(shownPage(), QStringLiteral("index.html"));
    search->setText(QStringLiteral("zzzqqq"));
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(guide()->view()->toPlainText().contains(QLatin1String("No page of the guide")));
}

void TestGuide::screenReaderReadsThePage()
{
    fixture.open(QStringLiteral("mnuChannelsItem"), QStringLiteral("frmSFChannels"));
    fixture.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.form()));
    pressF1();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(guide());
    QCOMPARE(window->role(), QAccessible::Window);
    QVERIFY(window->text(QAccessible::Name).contains(QLatin1String("Spatial Frequency Channels")));
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(guide()->view());
    QVERIFY(page->textInterface());
    const QString text = page->textInterface()->text(0, page->textInterface()->characterCount());
    QVERIFY(text.contains(QLatin1String("What you see")));
    QVERIFY(text.contains(QLatin1String("Try this")));
}

void TestGuide::keepsItsSizeForTheRun()
{
    // Made larger by the student, closed and opened again: as large.
    testsupport::choose(fixture.main(), QStringLiteral("mnuGuideItem"));
    guide()->resize(700, 500);
    guide()->close();
    testsupport::choose(fixture.main(), QStringLiteral("mnuGuideItem"));
    QVERIFY(guide()->isVisible());
    QCOMPARE(guide()->size(), QSize(700, 500));
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
