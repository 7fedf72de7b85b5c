#pragma once
// A demonstration window's picture taken at one moment, and what is done
// with it: written to a file (PNG, JPEG, or SVG for a window that shows
// only shapes and text) or printed on a page under the window's caption.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QPrinter;

namespace forms {
class Form;
}

namespace shell {

struct WindowPicture
{
    QString caption;
    QImage image;   // null when there was no memory for it
    QByteArray svg; // empty where the window shows bitmaps
};

// The window as it is now, at scale times the screen's resolution.
WindowPicture takePicture(forms::Form *window, qreal scale);

enum class PictureFormat { Png, Jpeg, Svg };

// The format a file name's suffix asks for, if it names one.
std::optional<PictureFormat> formatOfFile(const QString &path);
QString suffixOf(PictureFormat format);

// A file name (without suffix) made from a window's caption: characters
// that a file system refuses (on any of the systems a USB stick may be
// read on) become "_"; a name with nothing left is "Picture".
QString pictureFileName(const QString &caption);

// Writes the picture to the file in the format, through a temporary file
// renamed once it is complete, so nothing half-written is ever left under
// the name. Returns why it could not, or an empty string.
QString writePicture(const WindowPicture &picture, const QString &path, PictureFormat format);

// Prints the picture on one page, scaled to the page and keeping its
// proportions, with the window's caption above it. Returns why it could
// not, or an empty string.
QString printPicture(const WindowPicture &picture, QPrinter &printer);

} // namespace shell
