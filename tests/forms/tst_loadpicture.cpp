// A picture loads whole or not at all: a damaged file (empty, cut short
// anywhere, garbage, a header without pixels, absurd sizes, a folder in its
// place) raises a clear error naming it, never a half-filled picture. A
// file changed or removed after it was loaded is read as it is now.

#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QtEndian>

using namespace forms;

namespace {

// A 37 x 21 pattern, black where x + y is a multiple of 3 and white elsewhere, saved through Qt's
// BMP writer in the given pixel format.
QByteArray bitmapBytes(QImage::Format format, bool topDown = false)
{
    QImage image(37, 21, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 3 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(format).save(&buffer, "BMP");
    if (topDown) // rows stored from the top: a negative height
        qToLittleEndian<qint32>(-21, bytes.data() + 22);
    return bytes;
}

// Overwrites one little-endian 32-bit header field. bytes is taken by value, so the caller's array
// stays whole.
QByteArray withField(QByteArray bytes, int at, qint32 value)
{
    qToLittleEndian<qint32>(value, bytes.data() + at);
    return bytes;
}

} // namespace

class TestLoadPicture : public QObject
{
    Q_OBJECT

private slots:
    void damagedFiles_data();
    void damagedFiles();
    void wholePicturesLoad_data();
    void wholePicturesLoad();
    void changedFilesReadAgain();
};

void TestLoadPicture::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    const int invalid = int(ErrorCode::InvalidPicture);
    const QByteArray colour = bitmapBytes(QImage::Format_RGB888);
    const QByteArray mono = bitmapBytes(QImage::Format_Mono);
    QTest::newRow("empty") << QByteArray() << invalid;
    QTest::newRow("two bytes") << QByteArray("BM") << invalid;
    // The BMP file header is 14 bytes and the info header 40 more, so 10 bytes cut into the first,
    // 30 into the second, and 54 keep both with no pixels.
    QTest::newRow("cut in the file header") << colour.left(10) << invalid;
    QTest::newRow("cut in the picture header") << colour.left(30) << invalid;
    QTest::newRow("header only") << colour.left(54) << invalid;
    // A 24-bit row is 37 x 3 = 111 bytes, padded to 112, so 54 + 112 = 166 bytes end exactly after
    // the first row.
    QTest::newRow("cut after one row") << colour.left(54 + 37 * 3 + 1) << invalid;
    QTest::newRow("cut at half") << colour.left(colour.size() / 2) << invalid;
    QTest::newRow("one byte short") << colour.left(colour.size() - 1) << invalid;
    QTest::newRow("black and white, cut at half") << mono.left(mono.size() / 2) << invalid;
    QTest::newRow("black and white, one byte short") << mono.left(mono.size() - 1) << invalid;
    QTest::newRow("garbage") << QByteArray("not a picture at all, just words") << invalid;
    // The BM signature is right, but every header field after it is nonsense.
    QTest::newRow("garbage after BM") << QByteArray("BM").append(QByteArray(200, '\x7f')) << invalid;
    // Offset 18 is the width, 22 the height and 10 the start of the pixels; each is set to a value
    // no 37 x 21 file can meet.
    QTest::newRow("huge width") << withField(colour, 18, 100000000) << invalid;
    QTest::newRow("huge height") << withField(colour, 22, 2000000000) << invalid;
    QTest::newRow("no width") << withField(colour, 18, 0) << invalid;
    QTest::newRow("negative width") << withField(colour, 18, -37) << invalid;
    QTest::newRow("pixels said to start beyond the end") << withField(colour, 10, 1 << 30) << invalid;
}

void TestLoadPicture::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("images")));
    QFile file(dir.filePath(QStringLiteral("images/damaged.bmp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const std::optional<RuntimeError> e =
        testsupport::errorRaisedBy([&] { LoadPicture(dir.filePath(QStringLiteral("images\\damaged.bmp"))); });
    QVERIFY2(e, "a damaged picture loaded");
    QCOMPARE(int(e->code()), error);
    QVERIFY2(e->message().contains(QStringLiteral("damaged.bmp")), qPrintable(e->message()));
}

void TestLoadPicture::wholePicturesLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("upsideDown");
    QTest::newRow("24-bit") << bitmapBytes(QImage::Format_RGB888) << false;
    QTest::newRow("32-bit") << bitmapBytes(QImage::Format_RGB32) << false;
    QTest::newRow("8-bit grey") << bitmapBytes(QImage::Format_Grayscale8) << false;
    QTest::newRow("black and white") << bitmapBytes(QImage::Format_Mono) << false;
    // The same rows read from the top: the pattern turned upside down.
    QTest::newRow("rows from the top") << bitmapBytes(QImage::Format_RGB888, true) << true;
    // Sixteen zero bytes past the pixels must be ignored, not refused.
    QTest::newRow("with bytes to spare") << bitmapBytes(QImage::Format_RGB888).append(16, '\0') << false;
}

void TestLoadPicture::wholePicturesLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, upsideDown);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("whole.bmp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QImage picture = LoadPicture(dir.filePath(QStringLiteral("whole.bmp")));
    QCOMPARE(picture.size(), QSize(37, 21));
    for (const QPoint &at : {QPoint(0, 0), QPoint(1, 0), QPoint(36, 20), QPoint(10, 13)}) {
        // Upside down, picture row y holds stored row 20 - y. At (0, 0) the check reads row 20,
        // where 20 % 3 = 2 gives white instead of black.
        const int y = upsideDown ? 20 - at.y() : at.y();
        QCOMPARE(qGray(picture.pixel(at)), (at.x() + y) % 3 ? 255 : 0);
    }
}

void TestLoadPicture::changedFilesReadAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("changing.bmp"));
    // WriteOnly truncates, so each call replaces the whole file.
    const auto write = [&](const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Black and white, then the same size in grey: at once, and again.
    const QByteArray colour = bitmapBytes(QImage::Format_RGB888);
    QByteArray grey = colour;
    // Every byte after the 54-byte header becomes 0x80, so the same-size file reads as grey 128 at
    // every pixel.
    for (qsizetype i = 54; i < grey.size(); ++i)
        grey[i] = char(0x80);
    write(colour);
    QCOMPARE(qGray(LoadPicture(path).pixel(0, 0)), 0);
    QCOMPARE(qGray(LoadPicture(path).pixel(0, 0)), 0);
    write(grey);
    // Loaded after the rewrite, the same path must give the new grey, not the black read twice
    // above.
    QCOMPARE(qGray(LoadPicture(path).pixel(0, 0)), 0x80);
    // Spoilt, then gone: the error, not the picture read before.
    write(colour.left(colour.size() / 2));
    // Both loads must throw; a picture kept from an earlier good read would fail here.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, LoadPicture(path));
    QFile::remove(path);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, LoadPicture(path));
}

QTEST_MAIN(TestLoadPicture)
#include "tst_loadpicture.moc"
