#pragma once
// The guide: a page for each demonstration (what the window shows, what to
// try, what to notice and why, what each control sets, where to read more)
// and a contents page in the order of the menu. It is a window of its own
// that stays open beside the demonstrations, with Back and Forward, links
// between pages and a search across all of them. Its pages are files of
// the program's data, guide/<window>.html and guide/index.html, found as
// every data file is.

#include <QMainWindow>

class QLineEdit;

namespace forms {
class DocumentView;
}

namespace shell {

class GuideView;

class GuideWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit GuideWindow(QWidget *parent = nullptr);

    // Shows the page of the window named ("frmFourier"), or the contents
    // page for a window without one. The first time the guide opens it is
    // placed beside `beside` (a demonstration's window), not over it.
    void showPage(const QString &window, const QWidget *beside = nullptr);
    // The page's file for a window ("guide/frmFourier.html"; the contents
    // page for an empty name).
    static QString pageOf(const QString &window);

    forms::DocumentView *view() const;
    QLineEdit *searchBox() const { return m_search; }

private:
    void placeBeside(const QWidget *beside);
    void followTitle();

    GuideView *m_view;
    QLineEdit *m_search;
    bool m_placed = false;
};

} // namespace shell
