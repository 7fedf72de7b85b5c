// The web browser control and its page view: a location is found as data
// files are (working folder, then the data folders, also above the working
// folder); Busy holds from Navigate until the page is in, which comes from
// the event loop; every finished load raises DownloadComplete, and
// LocationName is the page's title. A missing file, named or linked, and
// an address on the web get the view's own page naming them, not a crash.
// Pictures are the page's SVG files drawn for the screen's device pixels.

#include "support/testsupport.h"

#include "forms/documentview.h"
#include "forms/webbrowser.h"

#include <QSvgRenderer>
#include <QTemporaryDir>

using namespace forms;

namespace {
class BrowserForm : public Form
{
public:
    BrowserForm()
        : Form({.name = QStringLiteral("frmBrowser"), .clientWidth = 4500, .clientHeight = 3000})
    {
    }
    WebBrowser *brw = nullptr;

protected:
    void createControls() override { brw = add<WebBrowser>(this, QStringLiteral("brw"), 0, 0, 4500, 3000); }
};

void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// A page that fills the view with one colour, with more after it.
void writePage(const QString &path, const QString &title, const QString &colour, const QString &body = {})
{
    writeFile(path,
              QStringLiteral("<!DOCTYPE html><html><head><title>%1</title></head>"
                             "<body style=\"background-color: %2\">%3</body></html>")
                  .arg(title, colour, body));
}

// Dark writing on a light page.
bool showsWriting(const QImage &shown)
{
    int dark = 0, light = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int g = qGray(shown.pixel(x, y));
            dark += g < 128;
            light += g > 200;
        }
    return dark > 100 && light > dark * 4;
}
} // namespace

class TestWebBrowser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsALocation_data();
    void loadsALocation();
    void busyUntilTheEventLoopLoads();
    void missingFileGetsTheViewsPage();
    void linksAreFollowed_data();
    void linksAreFollowed();
    void everyLoadCompletes();
    void picturesDrawnForTheDevicePixels();

private:
    // Navigates and waits for the load to finish; false if it never does.
    bool navigate(const QString &location);
    QImage shown() const
    {
        testsupport::settle();
        return form->brw->grab().toImage();
    }

    // root/work is the working folder, root/data the program's data folder.
    std::unique_ptr<QTemporaryDir> root;
    QString previousFolder;
    std::unique_ptr<BrowserForm> form;
    testsupport::MessageRecorder boxes;
};

void TestWebBrowser::init()
{
    root = std::make_unique<QTemporaryDir>();
    const QDir top(root->path());
    QVERIFY(top.mkpath(QStringLiteral("work")) && top.mkpath(QStringLiteral("data/pictures")));
    writePage(top.filePath(QStringLiteral("data/page.html")), QStringLiteral("Shipped"), QStringLiteral("#00ff00"));
    writePage(top.filePath(QStringLiteral("work/own.html")), QStringLiteral("Own"), QStringLiteral("#0000ff"));
    setProgramDataFolders({top.filePath(QStringLiteral("data"))});
    previousFolder = QDir::currentPath();
    QDir::setCurrent(top.filePath(QStringLiteral("work")));
    form = std::make_unique<BrowserForm>();
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestWebBrowser::cleanup()
{
    form.reset();
    testsupport::settle();
    QDir::setCurrent(previousFolder);
    setProgramDataFolders({});
    root.reset();
    QCOMPARE(boxes.texts(), QStringList());
}

bool TestWebBrowser::navigate(const QString &location)
{
    QSignalSpy completed(form->brw, &WebBrowser::DownloadComplete);
    form->brw->Navigate(location);
    // Busy from the call on.
    if (!form->brw->Busy())
        return false;
    return completed.wait(10000) && completed.size() == 1 && !form->brw->Busy();
}

void TestWebBrowser::loadsALocation_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("file"); // relative to the root folder
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("above the working folder: in the data folder")
        << QStringLiteral("../page.html") << QStringLiteral("data/page.html") << QStringLiteral("Shipped")
        << qRgb(0, 255, 0);
    QTest::newRow("with backslashes") << QStringLiteral("..\\page.html") << QStringLiteral("data/page.html")
                                      << QStringLiteral("Shipped") << qRgb(0, 255, 0);
    QTest::newRow("in the working folder")
        << QStringLiteral("own.html") << QStringLiteral("work/own.html") << QStringLiteral("Own") << qRgb(0, 0, 255);
    QTest::newRow("an address") << QStringLiteral("file://ROOT/work/own.html") << QStringLiteral("work/own.html")
                                << QStringLiteral("Own") << qRgb(0, 0, 255);
}

void TestWebBrowser::loadsALocation()
{
    QFETCH(QString, location);
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QRgb, colour);
    location.replace(QStringLiteral("ROOT"), root->path());
    QVERIFY(navigate(location));
    QCOMPARE(form->brw->LocationName(), title);
    QCOMPARE(QUrl(form->brw->LocationURL()).toLocalFile(), QDir(root->path()).filePath(file));
    const QImage page = shown();
    QCOMPARE(page.pixel(page.rect().center()), colour);
}

void TestWebBrowser::busyUntilTheEventLoopLoads()
{
    // The window gets to show (and a caption to say it is working) before
    // the page's work: nothing is loaded inside Navigate.
    QSignalSpy completed(form->brw, &WebBrowser::DownloadComplete);
    form->brw->Navigate(QStringLiteral("own.html"));
    QVERIFY(form->brw->Busy());
    QCOMPARE(completed.size(), 0);
    QVERIFY(form->brw->view()->toPlainText().isEmpty());
    QVERIFY(completed.wait(10000));
    QVERIFY(!form->brw->Busy());
    QCOMPARE(form->brw->LocationName(), QStringLiteral("Own"));

    // Navigating again before a load is done loads the last location, once.
    completed.clear();
    form->brw->Navigate(QStringLiteral("../page.html"));
    form->brw->Navigate(QStringLiteral("own.html"));
    QVERIFY(completed.wait(10000));
    QTest::qWait(50);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(form->brw->LocationName(), QStringLiteral("Own"));
}

void TestWebBrowser::missingFileGetsTheViewsPage()
{
    QVERIFY(navigate(QStringLiteral("../missing.html")));
    // Looked for as it stands, relative to the working folder.
    const QString path = QDir(root->path()).filePath(QStringLiteral("missing.html"));
    QCOMPARE(QUrl(form->brw->LocationURL()).toLocalFile(), path);
    QVERIFY(form->brw->view()->showsMissingPage());
    QCOMPARE(form->brw->LocationName(), QStringLiteral("Page not found"));
    // The view's page names the file.
    QVERIFY2(form->brw->view()->toPlainText().contains(QDir::toNativeSeparators(path)),
             qPrintable(form->brw->view()->toPlainText()));
    QVERIFY(showsWriting(shown()));

    // An address on the web is not fetched: the view's page names it.
    QVERIFY(navigate(QStringLiteral("https://example.org/landoltc.html")));
    QVERIFY(form->brw->view()->showsMissingPage());
    QVERIFY(form->brw->view()->toPlainText().contains(QStringLiteral("https://example.org/landoltc.html")));

    // A page that is there afterwards is shown as usual.
    QVERIFY(navigate(QStringLiteral("own.html")));
    QVERIFY(!form->brw->view()->showsMissingPage());
    QCOMPARE(form->brw->LocationName(), QStringLiteral("Own"));
}

void TestWebBrowser::linksAreFollowed_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("title");
    QTest::newRow("a page beside it") << QStringLiteral("next.html") << QStringLiteral("Next");
    QTest::newRow("a page that is not there") << QStringLiteral("gone.html") << QStringLiteral("Page not found");
}

void TestWebBrowser::linksAreFollowed()
{
    QFETCH(QString, target);
    QFETCH(QString, title);
    const QDir data(QDir(root->path()).filePath(QStringLiteral("data")));
    writePage(data.filePath(QStringLiteral("links.html")), QStringLiteral("Links"), QStringLiteral("#ffffff"),
              QStringLiteral("<p style=\"font-size: 40px\"><a href=\"%1\">Onwards</a></p>").arg(target));
    writePage(data.filePath(QStringLiteral("next.html")), QStringLiteral("Next"), QStringLiteral("#ffffff"));
    QVERIFY(navigate(QStringLiteral("../links.html")));
    testsupport::settle();

    // Clicked with the mouse, where the link is written.
    DocumentView *view = form->brw->view();
    QTextCursor onLink = view->document()->find(QStringLiteral("Onwards"));
    QVERIFY(!onLink.isNull());
    onLink.setPosition(onLink.selectionStart() + 2);
    const QPoint at = view->cursorRect(onLink).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(view->title(), title);
    QCOMPARE(view->address().toLocalFile(), data.filePath(target));
    QCOMPARE(view->showsMissingPage(), title == QLatin1String("Page not found"));
}

void TestWebBrowser::everyLoadCompletes()
{
    QVERIFY(navigate(QStringLiteral("../page.html")));
    QCOMPARE(form->brw->LocationName(), QStringLiteral("Shipped"));
    QVERIFY(navigate(QStringLiteral("own.html")));
    QCOMPARE(form->brw->LocationName(), QStringLiteral("Own"));
    QVERIFY(navigate(QStringLiteral("nowhere.html")));
    QCOMPARE(form->brw->LocationName(), QStringLiteral("Page not found"));
}

void TestWebBrowser::picturesDrawnForTheDevicePixels()
{
    // A disc with a thin ring round it: enlarged from a picture of the
    // page's logical size, its edges would step in blocks of the ratio.
    const QDir data(QDir(root->path()).filePath(QStringLiteral("data")));
    const QString svg = data.filePath(QStringLiteral("pictures/disc.svg"));
    writeFile(svg,
              QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"40\" "
                             "viewBox=\"0 0 60 40\"><circle cx=\"30\" cy=\"20\" r=\"15\" fill=\"#000000\"/>"
                             "<circle cx=\"30\" cy=\"20\" r=\"18.3\" fill=\"none\" stroke=\"#c00000\" "
                             "stroke-width=\"0.7\"/></svg>"));
    writeFile(data.filePath(QStringLiteral("picture.html")),
              QStringLiteral("<html><head><title>Picture</title></head><body style=\"background-color: #ffffff\">"
                             "<p><img src=\"pictures/disc.svg\" width=\"60\" height=\"40\" alt=\"A disc\"></p>"
                             "</body></html>"));
    QVERIFY(navigate(QStringLiteral("../picture.html")));
    DocumentView *view = form->brw->view();
    const qreal ratio = view->devicePixelRatioF();
    const QImage picture =
        view->document()->resource(QTextDocument::ImageResource, QUrl("pictures/disc.svg")).value<QImage>();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), QSize(60, 40) * ratio);

    // On screen: the picture as the SVG draws at the device pixels, laid
    // on the page's white.
    QImage drawn(picture.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    QSvgRenderer(svg).render(&p);
    p.end();
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    p.begin(&expected);
    p.drawImage(0, 0, drawn);
    p.end();
    QTextCursor at = view->document()->find(QString(QChar(0xFFFC)));
    QVERIFY(!at.isNull());
    at.setPosition(at.selectionStart());
    const QPoint topLeft = view->viewport()->mapTo(form->brw, view->cursorRect(at).topLeft());
    const QImage page = shown();
    // The picture sits on its line's baseline: found by its first black row.
    int found = 0;
    for (int dy = 0; dy < 40 * ratio && !found; ++dy) {
        const QImage candidate = page.copy(QRect(topLeft * ratio + QPoint(0, dy), picture.size()));
        found = candidate.convertToFormat(QImage::Format_RGB32) == expected;
    }
    QVERIFY2(found, "the picture on screen is not the SVG drawn at the device pixels");
}

QTEST_MAIN(TestWebBrowser)
#include "tst_webbrowser.moc"
