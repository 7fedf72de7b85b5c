#include "guidewindow.h"

#include "forms/documentview.h"
#include "forms/picture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>
#include <algorithm>

namespace shell {

namespace {

const QString SearchScheme = QStringLiteral("search");

// A page of the guide as the search reads it.
struct Page
{
    QUrl address;
    QString title;
    QString text;
};

// Every page of the guide, read once, in the order of the contents page
// (which comes first) and then of their names.
const QList<Page> &guidePages()
{
    static const QList<Page> pages = [] {
        QList<Page> read;
        const QString contents = forms::findDataFile(GuideWindow::pageOf(QString()));
        if (contents.isEmpty())
            return read;
        const QDir folder = QFileInfo(contents).absoluteDir();
        QStringList names = folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        names.removeOne(QStringLiteral("index.html"));
        names.prepend(QStringLiteral("index.html"));
        for (const QString &name : names) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QTextDocument document;
            document.setHtml(QString::fromUtf8(file.readAll()));
            read.append({QUrl::fromLocalFile(folder.filePath(name)),
                         document.metaInformation(QTextDocument::DocumentTitle), document.toPlainText()});
        }
        return read;
    }();
    return pages;
}

// A line of the page around the first place the word stands, the word in
// bold.
QString snippet(const QString &text, const QString &word)
{
    constexpr int Around = 70;
    const qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive);
    const qsizetype from = std::max<qsizetype>(0, at - Around);
    const QString before = text.mid(from, at - from).simplified();
    const QString found = text.mid(at, word.size());
    const QString after = text.mid(at + word.size(), Around).simplified();
    return QStringLiteral("%1%2<b>%3</b>%4&hellip;")
        .arg(from > 0 ? QStringLiteral("&hellip;") : QString(), before.toHtmlEscaped(), found.toHtmlEscaped(),
             after.toHtmlEscaped());
}

// The page of search results for the words: the pages holding all of them,
// those that hold them most often first.
QString resultsPage(const QString &search)
{
    const QStringList words = search.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    struct Hit
    {
        const Page *page;
        qsizetype count;
    };
    QList<Hit> hits;
    for (const Page &page : guidePages()) {
        qsizetype count = 0;
        bool all = !words.isEmpty();
        for (const QString &word : words) {
            const qsizetype times = page.text.count(word, Qt::CaseInsensitive);
            all = all && times > 0;
            count += times;
        }
        if (all)
            hits.append({&page, count});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) { return a.count > b.count; });
    const QString shown = search.simplified().toHtmlEscaped();
    QString html = QStringLiteral("<html><head><title>Search: %1</title></head><body>").arg(shown);
    if (!guidePages().isEmpty())
        html += QStringLiteral("<p><a href=\"%1\">Contents</a></p>").arg(guidePages().first().address.toString());
    html += QStringLiteral("<h1>Pages with &ldquo;%1&rdquo;</h1>").arg(shown);
    if (hits.isEmpty())
        html += QStringLiteral("<p>No page of the guide holds all of these words.</p>");
    html += QStringLiteral("<ul>");
    for (const Hit &hit : hits) {
        html += QStringLiteral("<li><p><a href=\"%1\">%2</a><br>%3</p></li>")
                    .arg(hit.page->address.toString(), hit.page->title.toHtmlEscaped(),
                         snippet(hit.page->text, words.first()));
    }
    return html + QStringLiteral("</ul></body></html>");
}

} // namespace

// The guide's page view: the pages in the desktop's own font and size (so
// a student who enlarges the desktop's text gets a larger guide), and the
// search's results as a page of their own, which Back and Forward reach
// like any other.
class GuideView : public forms::DocumentView
{
public:
    explicit GuideView(QWidget *parent)
        : forms::DocumentView(parent)
    {
        setFont(QApplication::font());
    }

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override
    {
        if (name.scheme() == SearchScheme) {
            QTextBrowser::doSetSource(name, type);
            return;
        }
        // The widths the page gives its pictures, to draw them at.
        m_widths.clear();
        QFile page(address().resolved(name).toLocalFile());
        if (page.open(QIODevice::ReadOnly)) {
            static const QRegularExpression picture(QStringLiteral("<img[^>]*src=\"([^\"]+)\"[^>]*width=\"(\\d+)\""));
            QRegularExpressionMatchIterator it = picture.globalMatch(QString::fromUtf8(page.readAll()));
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                m_widths.insert(QUrl(match.captured(1)).fileName(), match.captured(2).toInt());
            }
        }
        forms::DocumentView::doSetSource(name, type);
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::HtmlResource && name.scheme() == SearchScheme)
            return resultsPage(name.path());
        // A picture of a window, narrowed to the width the page gives it,
        // is made smaller here, smoothly and for the screen's pixels: the
        // rich-text engine would drop rows and columns of pixels instead,
        // breaking the thin lines of a plot.
        const int width = m_widths.value(name.fileName());
        if (type == QTextDocument::ImageResource && width > 0) {
            QImage full(address().resolved(name).toLocalFile());
            if (!full.isNull() && full.width() > width) {
                const qreal ratio = devicePixelRatioF();
                QImage shown = full.scaledToWidth(qRound(width * ratio), Qt::SmoothTransformation);
                shown.setDevicePixelRatio(ratio);
                return shown;
            }
        }
        return forms::DocumentView::loadResource(type, name);
    }

private:
    QHash<QString, int> m_widths;
};

GuideWindow::GuideWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_view(new GuideView(this))
    , m_search(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmGuide"));
    m_view->setObjectName(QStringLiteral("guidePage"));
    setCentralWidget(m_view);

    QToolBar *bar = addToolBar(tr("Guide"));
    bar->setObjectName(QStringLiteral("guideBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *back =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"), m_view, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    QAction *forward =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"), m_view, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    QAction *contents = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Contents"), this,
                                       [this] { m_view->open(pageOf(QString())); });
    contents->setShortcut(Qt::ALT | Qt::Key_Home);
    connect(m_view, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_view, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    m_search->setObjectName(QStringLiteral("guideSearch"));
    m_search->setPlaceholderText(tr("Search the guide"));
    m_search->setAccessibleName(tr("Search the guide"));
    m_search->setClearButtonEnabled(true);
    m_search->setMaxLength(200);
    bar->addSeparator();
    bar->addWidget(m_search);
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        const QString words = m_search->text().simplified();
        if (words.isEmpty())
            return;
        QUrl results;
        results.setScheme(SearchScheme);
        results.setPath(words);
        m_view->setSource(results);
        m_view->setFocus(Qt::OtherFocusReason);
    });
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });

    connect(m_view, &QTextBrowser::sourceChanged, this, &GuideWindow::followTitle);
    resize(560, 680);
}

forms::DocumentView *GuideWindow::view() const
{
    return m_view;
}

QString GuideWindow::pageOf(const QString &window)
{
    return QStringLiteral("guide/%1.html").arg(window.isEmpty() ? QStringLiteral("index") : window);
}

void GuideWindow::showPage(const QString &window, const QWidget *beside)
{
    // A window without a page of its own (About) gets the contents page.
    const QString page =
        window.isEmpty() || forms::findDataFile(pageOf(window)).isEmpty() ? pageOf(QString()) : pageOf(window);
    m_view->open(page);
    if (!m_placed) {
        m_placed = true;
        placeBeside(beside);
    }
    show();
    raise();
    activateWindow();
    m_view->setFocus(Qt::OtherFocusReason);
}

void GuideWindow::placeBeside(const QWidget *beside)
{
    if (!beside)
        return;
    const QScreen *screen = beside->screen() ? beside->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QRect taken = beside->frameGeometry();
    // Beside it on the side with the most room, narrower if need be, but
    // never too narrow to read; where there is no such room, at the
    // screen's right edge.
    constexpr int Narrowest = 360;
    const int right = free.right() - taken.right();
    const int left = taken.left() - free.left();
    const int height = std::min(this->height(), free.height() - 40);
    int width = std::min(this->width(), std::max(right, left));
    QPoint at;
    if (width >= Narrowest) {
        at = right >= left ? QPoint(taken.right() + 1, taken.top()) : QPoint(taken.left() - width, taken.top());
    } else {
        width = std::min(this->width(), free.width());
        at = QPoint(free.right() + 1 - width, taken.top());
    }
    at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - height - 40)));
    resize(width, height);
    move(at);
}

void GuideWindow::followTitle()
{
    setWindowTitle(tr("Lumivara Guide: %1").arg(m_view->title()));
}

} // namespace shell
