#include "forms/documentview.h"

#include "forms/picture.h"

#include <QCache>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>

namespace forms {

namespace {

// The address a location stands for.
QUrl resolve(const QString &location)
{
    // A scheme is more than one letter; "c:" starts a file's path.
    const QUrl url(location);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    QString name = location;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString found = findDataFile(name);
    if (!found.isEmpty())
        return QUrl::fromLocalFile(found);
    return QUrl::fromLocalFile(QDir::cleanPath(QDir::current().absoluteFilePath(name)));
}

// The file an address names, for the addresses the view reads files from
// ("qrc:/x" is the resource ":/x").
QString fileOf(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return {};
}

// An SVG picture drawn for the screen's device pixels, not enlarged from a
// picture of the page's logical size; null if it cannot be read. Each file
// is drawn once for each pixel ratio (until it changes), so that a page
// opened again shows the very pixels it showed: the rich-text engine asks
// for its pictures at every load, and the first drawing of a picture's text
// can differ in its edges from later ones.
QImage drawnSvg(const QString &file, qreal ratio)
{
    static QCache<QString, QImage> drawn(16 << 20);
    const QFileInfo info(file);
    const QString key = QStringLiteral("%1\n%2\n%3")
                            .arg(info.absoluteFilePath())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(ratio);
    if (const QImage *known = drawn.object(key))
        return *known;
    QSvgRenderer svg(file);
    if (!svg.isValid())
        return {};
    QImage picture(svg.defaultSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    svg.render(&p);
    p.end();
    picture.setDevicePixelRatio(ratio);
    drawn.insert(key, new QImage(picture), picture.sizeInBytes());
    return picture;
}

} // namespace

DocumentView::DocumentView(QWidget *parent)
    : QTextBrowser(parent)
{
    // Links to the web open in the desktop's browser; the pages' own
    // links are followed here.
    setOpenExternalLinks(true);
    // A page's text, unless the page says otherwise, is what a web browser
    // shows: a 16-pixel serif, with headings in proportion to it (the
    // rich-text engine sizes a heading from this font, whatever size the
    // page gives it in pixels; named sizes such as "x-large" it takes).
    QFont page(QStringLiteral("Liberation Serif"));
    page.setStyleHint(QFont::Serif);
    page.setPixelSize(16);
    setFont(page);
    // And the page's margin, a browser's.
    document()->setDocumentMargin(8);
}

void DocumentView::open(const QString &location)
{
    setSource(resolve(location));
}

QString DocumentView::title() const
{
    const QString title = documentTitle().simplified();
    return title.isEmpty() ? QFileInfo(m_address.path()).fileName() : title;
}

void DocumentView::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    // A link is followed from the page it is on.
    const QUrl url = m_address.isValid() ? m_address.resolved(name) : name;
    // The view reads files and the program's resources, nothing from a
    // network: whatever it cannot read gets its own page.
    const QString file = fileOf(url);
    if (file.isEmpty() || !(QFileInfo(file).isFile() && QFileInfo(file).isReadable())) {
        showMissingPage(url);
        return;
    }
    m_missing = false;
    m_address = url.adjusted(QUrl::RemoveFragment);
    m_pictureRatio = devicePixelRatioF();
    QTextBrowser::doSetSource(url, type);
}

void DocumentView::showMissingPage(const QUrl &address)
{
    m_address = address.adjusted(QUrl::RemoveFragment);
    m_missing = true;
    const QString name =
        (address.isLocalFile() ? QDir::toNativeSeparators(address.toLocalFile()) : address.toString()).toHtmlEscaped();
    setHtml(tr("<html><head><title>Page not found</title></head><body>"
               "<h1>Page not found</h1>"
               "<p>The page cannot be shown: <b>%1</b> was not found.</p>"
               "</body></html>")
                .arg(name));
}

QVariant DocumentView::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::ImageResource) {
        const QString file = fileOf(m_address.resolved(name));
        if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            const QImage picture = drawnSvg(file, devicePixelRatioF());
            if (!picture.isNull())
                return picture;
        }
    }
    return QTextBrowser::loadResource(type, name);
}

bool DocumentView::event(QEvent *event)
{
    // Moved to a screen of another pixel density: the pictures are drawn
    // again for it, the page staying where it was scrolled to.
    if (event->type() == QEvent::ScreenChangeInternal && !m_missing && m_address.isValid()
        && devicePixelRatioF() != m_pictureRatio) {
        const int at = verticalScrollBar()->value();
        reload();
        verticalScrollBar()->setValue(at);
    }
    return QTextBrowser::event(event);
}

} // namespace forms
