#pragma once
// A page of text and pictures: a local HTML page laid out by Qt's rich-text
// engine, for the pages the program shows (the Landolt C page, the guide).
// It needs nothing beyond Qt Widgets and Qt Svg, starts at once, and a
// screen reader reads it as a document: its text, its headings and its
// pictures by their descriptions (see documentaccessible.h).
//
// A location is a file's address ("file:", or "qrc:" for the program's
// resources) or, without a scheme, a file's name. Like every data file a
// name is looked for in the working folder first, then in the program's
// data folders (a name leading out of the working folder, "../page.html",
// is found at a data folder's top). A page that cannot be read, also one a
// link leads to, gets the view's own short page naming it. Pictures
// are named relative to their page; an SVG picture is drawn at the
// screen's pixel ratio, so it stays sharp on a high-density screen or an
// enlarged projection.

#include <QTextBrowser>
#include <QUrl>

namespace forms {

class DocumentView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit DocumentView(QWidget *parent = nullptr);

    // Shows the page at the location (see above).
    void open(const QString &location);
    // Where the page shown was found, or was looked for when it was not.
    QUrl address() const { return m_address; }
    // The page's title; its file name when it has none.
    QString title() const;
    // The page shown is the view's own, saying the file is missing.
    bool showsMissingPage() const { return m_missing; }

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;
    QVariant loadResource(int type, const QUrl &name) override;
    bool event(QEvent *event) override;

private:
    void showMissingPage(const QUrl &address);

    QUrl m_address;
    bool m_missing = false;
    // The pixel ratio the page's pictures were drawn at.
    qreal m_pictureRatio = 0;
};

} // namespace forms
