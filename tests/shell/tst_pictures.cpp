// Copy Picture, Save Picture As and Print, as a lecturer uses them: from
// the File menu, with their keys inside the windows, and from a window's
// right-click menu. The picture is what the window shows (pixel for pixel
// at the screen's resolution), made at twice it by default, sharp where the
// window draws and pixel for pixel where it shows bitmaps; files are
// complete or not there at all; a page holds the caption and the picture.
// The dialogs are answered by the test.

#include "support/testsupport.h"

#include "shell/picturecommands.h"
#include "shell/picturefiles.h"

#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

using namespace forms;
using shell::PictureCommands;

namespace {

// What the file dialog was shown, and what it answers.
struct FileDialog
{
    int shown = 0;
    QString proposed;
    QStringList types;
    QString answer;
    QString type; // the type chosen, if not the one proposed
    std::function<void()> meanwhile;
    QString operator()(const QString &proposedFile, const QStringList &offered, QString &chosen)
    {
        ++shown;
        proposed = proposedFile;
        types = offered;
        if (meanwhile)
            meanwhile();
        if (!type.isEmpty())
            chosen = type;
        return answer;
    }
};

// Each pixel as a block of 2 x 2 equal pixels.
QImage doubled(const QImage &image)
{
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels only: the ratio a picture was made at is compared by its size.
QImage rgb(const QImage &image)
{
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

QImage clipboardImage()
{
    return rgb(QGuiApplication::clipboard()->image());
}

// The window's inside as it draws itself, which is what the screen shows
// where nothing covers it (insideShown checks that).
QImage ownImage(Form *form)
{
    return rgb(form->grab().toImage());
}

// A picture box's inside within its border, in its window's pixels.
QRect insideOf(PictureBox *box)
{
    return QRect(box->mapTo(box->window(), box->clientOrigin()), box->size() - 2 * QSize(2, 2));
}

// A right click, as the platform reports it to the widget under the mouse.
void rightClick(QWidget *widget, QPoint at)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fileMenuHoldsTheCommands();
    void commandsActOnTheWindowInUse();
    void copyIsTheWindowAsShown_data();
    void copyIsTheWindowAsShown();
    void twiceTheResolution_data();
    void twiceTheResolution();
    void animationsGoOn();
    void keysWorkInsideTopLevelWindows();
    void savesTheChosenFile_data();
    void savesTheChosenFile();
    void svgForWindowsOfShapes_data();
    void svgForWindowsOfShapes();
    void fileNamesFromCaptions_data();
    void fileNamesFromCaptions();
    void saveRefusedLeavesNothing_data();
    void saveRefusedLeavesNothing();
    void printsOnePage();
    void printOfAClosedWindowDoesNothing();
    void rightClickOffersTheCommands();

private:
    void open(const QString &item, const QString &window) { fixture.open(item, window); }
    // Chooses a picture command from the File menu.
    void command(const QString &item)
    {
        testsupport::choose(fixture.main(), item);
        testsupport::settle();
    }

    testsupport::WindowFixture fixture;
    FileDialog fileDialog;
    std::optional<QTemporaryDir> folder;
};

void TestPictures::initTestCase()
{
    // A blinking caret would make two pictures of the same window differ.
    QApplication::setCursorFlashTime(0);
}

void TestPictures::init()
{
    fixture.start();
    fileDialog = FileDialog();
    folder.emplace();
    PictureCommands::setFileChooser([this](QWidget *, const QString &proposed, const QStringList &types,
                                           QString &type) { return fileDialog(proposed, types, type); });
    PictureCommands::setPrintChooser([](QPrinter &, QWidget *) {
        QTest::qFail("the print dialog was not expected", __FILE__, __LINE__);
        return false;
    });
}

void TestPictures::cleanup()
{
    PictureCommands::setScale(2);
    PictureCommands::setFileChooser({});
    PictureCommands::setPrintChooser({});
    fixture.finish();
    folder.reset();
}

void TestPictures::fileMenuHoldsTheCommands()
{
    MainWindow &main = fixture.main();
    const QList<QAction *> file = main.menuItem("mnuFile")->menu()->actions();
    QStringList names;
    for (QAction *action : file)
        names << action->objectName();
    QCOMPARE(
        names,
        QStringList({"mnuCopyPictureItem", "mnuSavePictureItem", "mnuPrintItem", "mnuFileSeparator", "mnuExitItem"}));
    QVERIFY(file[3]->isSeparator());
    QCOMPARE(file[0]->text(), QStringLiteral("&Copy Picture"));
    QCOMPARE(file[1]->text(), QStringLiteral("Save Picture &As..."));
    QCOMPARE(file[2]->text(), QStringLiteral("&Print..."));
    QCOMPARE(file[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(file[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(file[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    const auto enabled = [&file] {
        return QList<bool>{file[0]->isEnabled(), file[1]->isEnabled(), file[2]->isEnabled()};
    };
    for (int i = 0; i < 3; ++i)
        QCOMPARE(file[i]->shortcutContext(), Qt::ApplicationShortcut);

    // Nothing to take a picture of: the About window is no demonstration.
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
    testsupport::choose(main, "mnuAboutItem");
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
    main.form("frmAbout")->Unload();

    open("mnuColorMixerItem", "frmColorMixer");
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
    testsupport::choose(main, "mnuFourieritem");
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
    // The mixer closed with its close box, Fourier analysis with its own.
    main.form("frmColorMixer")->subWindow()->close();
    testsupport::settle();
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
    main.form("frmFourier")->close();
    testsupport::settle();
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
    // The keys do nothing then.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&main, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
}

void TestPictures::commandsActOnTheWindowInUse()
{
    MainWindow &main = fixture.main();
    PictureCommands::setScale(1);
    open("mnuSTDBasicItem", "frmSTDBasic");
    Form *basic = fixture.form();
    testsupport::choose(main, "mnuFourieritem");
    Form *fourier = main.form("frmFourier");
    testsupport::choose(main, "mnuColorMixerItem");
    Form *mixer = main.form("frmColorMixer");
    QVERIFY(fourier->isShown() && mixer->isShown());

    const auto copied = [this] {
        command("mnuCopyPictureItem");
        return clipboardImage();
    };
    // The last one opened...
    QCOMPARE(copied(), rgb(mixer->grab().toImage()));
    // ...then the child window the user goes back to in the main window...
    main.activateWindow();
    main.mdiArea()->setActiveSubWindow(basic->subWindow());
    testsupport::settle();
    QCOMPARE(copied(), rgb(basic->grab().toImage()));
    // ...then the top-level window given the keyboard.
    fourier->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fourier));
    QCOMPARE(copied(), rgb(fourier->grab().toImage()));
    // A window closed hands over to the one in use before it.
    fourier->close();
    testsupport::settle();
    QCOMPARE(copied(), rgb(basic->grab().toImage()));
    mixer->Unload();
}

void TestPictures::copyIsTheWindowAsShown_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("child window, curves") << "mnuSTDBasicItem"
                                          << "frmSTDBasic";
    QTest::newRow("top-level window, waveform and grating") << "mnuFourieritem"
                                                            << "frmFourier";
    QTest::newRow("bitmaps: the stereogram") << "mnuRDSitem"
                                             << "frmRDS";
    QTest::newRow("bitmaps: the spiral") << "mnuSpiralitem"
                                         << "frmMotAfter";
    QTest::newRow("bitmaps: the sensitivity chart") << "mnuContrastItem"
                                                    << "frmCSF";
    QTest::newRow("the grating control") << "mnuMeasureConItem"
                                         << "frmContrast";
    QTest::newRow("a page") << "mnuLandoldCitem"
                            << "frmLandC";
}

void TestPictures::copyIsTheWindowAsShown()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    testsupport::MessageRecorder boxes;
    open(item, window);
    // A page is copied as it shows once loaded.
    QVERIFY(testsupport::insideShown(fixture.form()));
    PictureCommands::setScale(1);
    command("mnuCopyPictureItem");
    const QImage copied = clipboardImage();
    QCOMPARE(copied.size(), fixture.form()->size() * fixture.form()->devicePixelRatioF());
    QVERIFY(testsupport::insideShown(fixture.form()));
    QCOMPARE(copied, ownImage(fixture.form()));
    QVERIFY(boxes.boxes.isEmpty());
}

void TestPictures::twiceTheResolution_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("part"); // a control's name, or "" for the window's picture
    QTest::addColumn<bool>("bitmap");
    QTest::newRow("spiral frame") << "mnuSpiralitem"
                                  << "frmMotAfter"
                                  << "MotionFrame" << true;
    QTest::newRow("stereogram") << "mnuRDSitem"
                                << "frmRDS"
                                << "picBothEyes" << true;
    QTest::newRow("sensitivity chart") << "mnuContrastItem"
                                       << "frmCSF"
                                       << "" << true;
    QTest::newRow("normal curves") << "mnuSTDBasicItem"
                                   << "frmSTDBasic"
                                   << "picPlotArea" << false;
    QTest::newRow("cone curve") << "mnuMonoChromatItem"
                                << "frmMonoChromat"
                                << "picStandard" << false;
}

void TestPictures::twiceTheResolution()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, part);
    QFETCH(bool, bitmap);
    open(item, window);
    Form *form = fixture.form();
    PictureCommands::setScale(1);
    command("mnuCopyPictureItem");
    const QImage once = clipboardImage();
    PictureCommands::setScale(2);
    command("mnuCopyPictureItem");
    const QImage twice = clipboardImage();
    QCOMPARE(twice.size(), once.size() * 2);

    QRect area;
    if (part.isEmpty()) {
        area = QRect(QPoint(0, 0), form->Picture().size()) & form->rect();
    } else {
        QWidget *control = fixture.control<QWidget>(part);
        QVERIFY(control);
        auto *box = qobject_cast<PictureBox *>(control);
        area = box ? insideOf(box) : QRect(control->mapTo(form, QPoint(0, 0)), control->size());
    }
    QVERIFY(!area.isEmpty());
    const qreal screen = form->devicePixelRatioF();
    const QImage small = rgb(once.copy(QRect(area.topLeft() * screen, area.size() * screen)));
    const QImage large = rgb(twice.copy(QRect(area.topLeft() * screen * 2, area.size() * screen * 2)));
    if (bitmap) {
        // Each pixel of the bitmap as a block of 2 x 2.
        QCOMPARE(large, doubled(small));
        return;
    }
    // Drawn afresh: a curve's edges step by one pixel of the picture, so
    // many aligned 2 x 2 blocks that hold ink hold background too.
    const testsupport::InkBlocks blocks = testsupport::inkBlocks(large);
    QVERIFY2(blocks.inked > 100, qPrintable(QString::number(blocks.inked)));
    QVERIFY2(blocks.mixed * 5 > blocks.inked,
             qPrintable(QStringLiteral("%1 of %2 blocks mixed").arg(blocks.mixed).arg(blocks.inked)));
}

void TestPictures::animationsGoOn()
{
    // The rolling wheel, a few frames on.
    testsupport::choose(fixture.main(), "mnuFrameitem");
    Form *form = fixture.main().form("frmFrame");
    QVERIFY(form->isShown());
    auto *start = testsupport::child<CommandButton>(form, "cmdStart");
    auto *timer = testsupport::child<Timer>(form, "timFrame");
    start->inner()->click();
    for (int i = 0; i < 5; ++i)
        timer->fire();
    testsupport::settle();
    QVERIFY(timer->isRunning());
    const QImage onScreen = rgb(testsupport::shownImage(form));
    PictureCommands::setScale(1);
    // The picture is the frame on screen; the wheel rolls on untouched.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboardImage(), onScreen);
    QVERIFY(timer->isRunning());
    QCOMPARE(rgb(testsupport::shownImage(form)), onScreen);
    timer->fire();
    testsupport::settle();
    QVERIFY(rgb(testsupport::shownImage(form)) != onScreen);
    form->Unload();
}

void TestPictures::keysWorkInsideTopLevelWindows()
{
    MainWindow &main = fixture.main();
    open("mnuSTDBasicItem", "frmSTDBasic");
    testsupport::choose(main, "mnuOneSFitem");
    Form *channel = main.form("frmSFChannel");
    channel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(channel));
    // The keyboard is with a scroll bar of the window, which has no menu.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && channel->isAncestorOf(focus));
    fileDialog.answer = folder->filePath("channel.png");
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(fileDialog.shown, 1);
    QCOMPARE(QFileInfo(fileDialog.proposed).fileName(), QStringLiteral("A Single Spatial Frequency Channel.png"));
    QCOMPARE(QImage(fileDialog.answer).size(), channel->size() * 2 * channel->devicePixelRatioF());
    bool asked = false;
    PictureCommands::setPrintChooser([&asked](QPrinter &, QWidget *) {
        asked = true;
        return false; // cancelled
    });
    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(asked);
    channel->Unload();
}

void TestPictures::savesTheChosenFile_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name"); // the name typed
    QTest::addColumn<int>("type");     // index of the type chosen
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("svgOffered");
    QTest::newRow("PNG, the child window") << "mnuSTDBasicItem"
                                           << "frmSTDBasic"
                                           << "d' = 2.png" << 0 << "d' = 2.png" << true;
    QTest::newRow("PNG, a name without a suffix") << "mnuSTDBasicItem"
                                                  << "frmSTDBasic"
                                                  << "criterion" << 0 << "criterion.png" << true;
    QTest::newRow("JPEG, the top-level window") << "mnuFourieritem"
                                                << "frmFourier"
                                                << "five harmonics" << 1 << "five harmonics.jpg" << true;
    QTest::newRow("SVG, the child window") << "mnuSTDBasicItem"
                                           << "frmSTDBasic"
                                           << "curves.svg" << 2 << "curves.svg" << true;
    QTest::newRow("SVG, a suffix typed") << "mnuLightItem"
                                         << "frmBasicLight"
                                         << "wave.svg" << 0 << "wave.svg" << true;
    QTest::newRow("PNG, bitmaps") << "mnuRDSitem"
                                  << "frmRDS"
                                  << "stereogram.png" << 0 << "stereogram.png" << false;
}

void TestPictures::savesTheChosenFile()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, saved);
    QFETCH(bool, svgOffered);
    testsupport::MessageRecorder boxes;
    open(item, window);
    Form *form = fixture.form();
    PictureCommands::setScale(1);
    fileDialog.answer = folder->filePath(name);
    fileDialog.meanwhile = [&] { fileDialog.type = fileDialog.types.value(type); };
    command("mnuSavePictureItem");
    QCOMPARE(fileDialog.shown, 1);
    QCOMPARE(fileDialog.proposed.section(QLatin1Char('/'), -1), form->Caption() + QStringLiteral(".png"));
    QCOMPARE(fileDialog.types.size(), svgOffered ? 3 : 2);
    QVERIFY(boxes.boxes.isEmpty());
    QCOMPARE(filesIn(folder->path()), QStringList{saved});

    const QString path = folder->filePath(saved);
    if (saved.endsWith(QLatin1String(".png"))) {
        QVERIFY(testsupport::insideShown(form));
        QCOMPARE(rgb(QImage(path, "png")), ownImage(form));
    } else if (saved.endsWith(QLatin1String(".jpg"))) {
        QCOMPARE(QImage(path, "jpeg").size(), form->size() * form->devicePixelRatioF());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(QSvgRenderer(svg).isValid());
        QVERIFY2(svg.count("<polyline") + svg.count("<path") > 10, svg.left(2000).constData());
        // Only the controls' small glyphs (a scroll bar's arrows) are bitmaps.
        const QRegularExpression image(QStringLiteral("<image [^>]*width=\"(\\d+)\" height=\"(\\d+)\""));
        for (const QRegularExpressionMatch &m : image.globalMatch(QString::fromUtf8(svg)))
            QVERIFY2(m.captured(1).toInt() <= 32 && m.captured(2).toInt() <= 32, qPrintable(m.captured()));
    }
    // The next dialog proposes the folder saved in.
    command("mnuSavePictureItem");
    QCOMPARE(QFileInfo(fileDialog.proposed).absolutePath(), QFileInfo(path).absolutePath());
}

void TestPictures::svgForWindowsOfShapes_data()
{
    testsupport::addWindowRows();
}

void TestPictures::svgForWindowsOfShapes()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    // The windows that show bitmaps: a stereogram, the spiral's frames, the
    // sensitivity chart, the dots of structure from motion, the Mach bands
    // animation's icon, the Landolt C page.
    static const QStringList bitmaps{QStringLiteral("frmRDS"),       QStringLiteral("frmMotAfter"),
                                     QStringLiteral("frmCSF"),       QStringLiteral("frmStructFromMotion"),
                                     QStringLiteral("frmMachBands"), QStringLiteral("frmLandC")};
    if (window == QLatin1String("frmAbout"))
        QSKIP("the About window is no demonstration");
    open(item, window);
    command("mnuSavePictureItem"); // the dialog is cancelled
    QCOMPARE(fileDialog.shown, 1);
    QCOMPARE(fileDialog.types.contains(QStringLiteral("SVG drawing (*.svg)")), !bitmaps.contains(window));
}

void TestPictures::fileNamesFromCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Signal Detection Theory"
                           << "Signal Detection Theory";
    QTest::newRow("refused characters") << "a/b\\c:d*e?f\"g<h>i|j"
                                        << "a_b_c_d_e_f_g_h_i_j";
    QTest::newRow("control characters") << "tab\there"
                                        << "tab_here";
    QTest::newRow("dots and blanks at the ends") << " .profile. "
                                                 << "profile";
    QTest::newRow("nothing left") << " ... "
                                  << "Picture";
    QTest::newRow("empty") << ""
                           << "Picture";
}

void TestPictures::fileNamesFromCaptions()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(shell::pictureFileName(caption), name);
}

void TestPictures::saveRefusedLeavesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // part of the message, after the file's name
    QTest::newRow("a folder that cannot be written") << "unwritable"
                                                     << "ermission denied";
    QTest::newRow("a name with a slash") << "slash"
                                         << "No such file or directory";
    QTest::newRow("SVG asked of a window with bitmaps") << "svg"
                                                        << "PNG or JPEG";
    QTest::newRow("the window closed during the dialog") << "closed"
                                                         << "was closed while the file dialog was open";
}

void TestPictures::saveRefusedLeavesNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    testsupport::MessageRecorder boxes;
    open("mnuRDSitem", "frmRDS");
    Form *form = fixture.form();
    QString target = folder->path();
    if (fault == QLatin1String("unwritable")) {
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ExeOwner));
        // The superuser writes anywhere on disk: a folder of the kernel's
        // then, which refuses everyone.
        if (QFileInfo(target).isWritable())
            target = QStringLiteral("/sys");
        if (QFile probe(target + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("no folder here refuses to be written");
        }
        fileDialog.answer = target + QStringLiteral("/stereogram.png");
    } else if (fault == QLatin1String("slash")) {
        fileDialog.answer = folder->filePath(QStringLiteral("left/right.png"));
    } else if (fault == QLatin1String("svg")) {
        fileDialog.answer = folder->filePath(QStringLiteral("stereogram.svg"));
    } else {
        fileDialog.answer = folder->filePath(QStringLiteral("stereogram.png"));
        fileDialog.meanwhile = [form] { QVERIFY(form->close()); };
    }
    command("mnuSavePictureItem");
    QCOMPARE(fileDialog.shown, 1);
    QCOMPARE(boxes.boxes.size(), 1);
    const QString message = boxes.boxes.constFirst().first;
    QVERIFY2(message.contains(reason), qPrintable(message));
    if (fault == QLatin1String("closed"))
        QVERIFY2(message.contains(QStringLiteral("\"Random Dot Stereogram\"")), qPrintable(message));
    else
        QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(fileDialog.answer)), qPrintable(message));
    QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(filesIn(folder->path()), QStringList());
    if (target != folder->path())
        QVERIFY(!QFileInfo::exists(fileDialog.answer));
}

void TestPictures::printsOnePage()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftoppm.isEmpty() || pdfinfo.isEmpty())
        QSKIP("poppler-utils (pdftoppm, pdfinfo) is not installed");
    open("mnuSTDBasicItem", "frmSTDBasic");
    Form *form = fixture.form();
    const QString pdf = folder->filePath(QStringLiteral("page.pdf"));
    PictureCommands::setPrintChooser([&pdf](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    command("mnuPrintItem");

    QProcess info;
    info.start(pdfinfo, {pdf});
    QVERIFY(info.waitForFinished());
    const QByteArray facts = info.readAllStandardOutput() + info.readAllStandardError();
    QVERIFY2(QRegularExpression(QStringLiteral("\\nPages: +1\\n")).match(QString::fromUtf8(facts)).hasMatch(),
             facts.constData());
    const QString page = folder->filePath(QStringLiteral("page"));
    QCOMPARE(QProcess::execute(pdftoppm,
                               {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                QStringLiteral("-singlefile"), pdf, page}),
             0);
    const QImage printed = rgb(QImage(page + QStringLiteral(".png")));
    QVERIFY(!printed.isNull());
    // Landscape, as the window is wider than tall.
    QVERIFY(printed.width() > printed.height());

    // The caption's line at the top, then the picture in the window's
    // proportions, as wide as the printable area allows. The window's own
    // background may be white as the paper: what is drawn in it is measured.
    const auto inkBox = [](const QImage &image, int fromRow) {
        QRect box;
        for (int y = fromRow; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 250)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    };
    const QRect all = inkBox(printed, 0);
    QVERIFY(!all.isEmpty());
    QVERIFY(all.top() < printed.height() / 8);
    int gap = all.top(); // the first row after the caption's blank line
    while (gap < printed.height() && inkBox(printed.copy(0, gap, printed.width(), 1), 0).isValid())
        ++gap;
    while (gap < printed.height() && !inkBox(printed.copy(0, gap, printed.width(), 1), 0).isValid())
        ++gap;
    QVERIFY2(gap < all.bottom(), "no caption above the picture");
    const QRect onPaper = inkBox(printed, gap);
    const QRect onScreen = inkBox(ownImage(form), 0);
    const double paperAspect = double(onPaper.width()) / onPaper.height();
    const double screenAspect = double(onScreen.width()) / onScreen.height();
    QVERIFY2(std::abs(paperAspect / screenAspect - 1) < 0.05,
             qPrintable(QStringLiteral("%1 against %2").arg(paperAspect).arg(screenAspect)));
    QVERIFY(onPaper.width() > printed.width() / 2);
}

void TestPictures::printOfAClosedWindowDoesNothing()
{
    testsupport::MessageRecorder boxes;
    open("mnuSTDBasicItem", "frmSTDBasic");
    Form *form = fixture.form();
    const QString pdf = folder->filePath(QStringLiteral("page.pdf"));
    PictureCommands::setPrintChooser([&pdf, form](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        form->subWindow()->close();
        return true;
    });
    command("mnuPrintItem");
    QCOMPARE(boxes.texts(),
             QStringList(QStringLiteral("The window \"Signal Detection Theory\" was closed while the "
                                        "print dialog was open, so its picture was not printed.")));
    QCOMPARE(filesIn(folder->path()), QStringList());
}

void TestPictures::rightClickOffersTheCommands()
{
    MainWindow &main = fixture.main();
    PictureCommands::setScale(1);
    open("mnuSTDBasicItem", "frmSTDBasic");
    Form *basic = fixture.form();
    testsupport::choose(main, "mnuFourieritem");
    Form *fourier = main.form("frmFourier");
    // The child window, though Fourier analysis is the one in use: a right
    // click on its plot.
    auto *plot = testsupport::child<PictureBox>(basic, "picPlotArea");
    rightClick(plot, QPoint(plot->width() - 20, 20));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList offered;
    for (QAction *action : menu->actions())
        offered << action->text();
    QCOMPARE(offered,
             QStringList({QStringLiteral("&Copy Picture\tCtrl+Shift+C"), QStringLiteral("Save Picture &As...\tCtrl+S"),
                          QStringLiteral("&Print...\tCtrl+P")}));
    menu->findChild<QAction *>("mnuCopyPictureItem")->trigger();
    menu->close();
    testsupport::settle();
    // The child window's picture (its text box may have lost the keyboard
    // since, so the plot is compared).
    const QImage copied = clipboardImage();
    QCOMPARE(copied.size(), basic->size() * basic->devicePixelRatioF());
    const QRect inside = insideOf(plot);
    QCOMPARE(copied.copy(inside), ownImage(basic).copy(inside));

    // The About window offers nothing.
    testsupport::choose(main, "mnuAboutItem");
    Form *about = main.form("frmAbout");
    rightClick(about, QPoint(5, 5));
    QVERIFY(!QApplication::activePopupWidget());
    about->Unload();
    fourier->Unload();
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
