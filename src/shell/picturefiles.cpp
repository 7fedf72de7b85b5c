/*
 * Captures a window's picture and puts it out. takePicture bundles the caption, the bitmap and the
 * vector drawing from the forms library. The format helpers map suffixes to formats and back, and
 * pictureFileName turns a caption into a usable file name. writePicture and printPicture turn a
 * WindowPicture into a file or a printed page, and each returns a reason for failure or an empty
 * string.
 */
#include "picturefiles.h"

#include "forms/form.h"
#include "forms/windowpicture.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

namespace shell {

WindowPicture takePicture(forms::Form *window, qreal scale)
{
    return {window->Caption(), forms::windowPicture(window, scale), forms::windowSvg(window)};
}

std::optional<PictureFormat> formatOfFile(const QString &path)
{
    // Case-insensitive, and only the part after the last dot counts: "a.svg.png" is PNG and
    // "notes" names no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return PictureFormat::Jpeg;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    return std::nullopt;
}

QString suffixOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg:
        return QStringLiteral("jpg");
    case PictureFormat::Svg:
        return QStringLiteral("svg");
    case PictureFormat::Png:
        break;
    }
    // PNG breaks out to this shared return, so the switch lists every format.
    return QStringLiteral("png");
}

QString pictureFileName(const QString &caption)
{
    QString name;
    for (const QChar c : caption) {
        // Control characters below 0x20, DEL and the nine reserved punctuation marks are each
        // replaced by one underscore, which keeps the name's length.
        const bool refused = c.unicode() < 0x20 || c == QChar(0x7F) || QStringLiteral("/\\:*?\"<>|").contains(c);
        name += refused ? QLatin1Char('_') : c;
    }
    // Some systems drop trailing dots and blanks, or read a leading dot as
    // a hidden file.
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // The last trim removes blanks that the dot removal exposed: "A/B: test." gives "A_B_ test",
    // ". x" gives "x", and "..." gives "Picture".
    return name.trimmed().isEmpty() ? QStringLiteral("Picture") : name.trimmed();
}

QString writePicture(const WindowPicture &picture, const QString &path, PictureFormat format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    bool written = false;
    QString reason;
    if (format == PictureFormat::Svg) {
        // A short write counts as a failure, just like an error.
        written = file.write(picture.svg) == picture.svg.size();
    } else {
        QImageWriter writer(&file, format == PictureFormat::Png ? "png" : "jpeg");
        if (format == PictureFormat::Jpeg)
            writer.setQuality(95);
        written = writer.write(picture.image);
        // The writer's own message is used only when the file reports no error; otherwise the
        // file's error is reported below.
        if (!written && file.error() == QFileDevice::NoError)
            reason = writer.errorString();
    }
    if (!written) {
        // The temporary file goes; nothing is left under the name.
        if (reason.isEmpty())
            reason = file.errorString();
        // Discards the temporary file, so an existing file under the name is left unchanged.
        file.cancelWriting();
        return reason;
    }
    // The disk may fill up only as the last of it is written out.
    if (!file.commit())
        return file.errorString();
    return {};
}

QString printPicture(const WindowPicture &picture, QPrinter &printer)
{
    QPainter p;
    if (!p.begin(&printer))
        return QStringLiteral("the printer could not be started");
    // Measured in device pixels, the units the painter draws in on this printer.
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    double top = 0;
    if (!picture.caption.isEmpty()) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(14);
        p.setFont(font);
        const QFontMetricsF metrics(font, &printer);
        p.drawText(QRectF(0, 0, page.width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                   metrics.elidedText(picture.caption, Qt::ElideRight, page.width()));
        // Leaves half a line of space between the caption and the picture.
        top = 1.5 * metrics.height();
    }
    QSizeF size = picture.image.size();
    // The floor of 1 keeps the size positive when the caption leaves no room. For a 2000×1000
    // image on a 4800×6600 page with top 100, the fit within 4800×6500 gives 4800×2400.
    size.scale(page.width(), std::max(1.0, page.height() - top), Qt::KeepAspectRatio);
    // Centred across the page and placed just under the caption; any space left over stays at the
    // bottom.
    p.drawImage(QRectF(QPointF((page.width() - size.width()) / 2, top), size), picture.image);
    if (!p.end())
        return QStringLiteral("the page could not be finished");
    return {};
}

} // namespace shell
