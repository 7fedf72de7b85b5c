#pragma once
// Web browser control: a page view (DocumentView) with the browser's
// members. Navigate takes a location; Busy holds from that moment until the
// page is in the view; LocationName is the page's title, LocationURL its
// address, and DownloadComplete is raised each time a load has finished,
// whether the page came or the view shows its own page saying the file is
// missing (whose title LocationName then gives).
//
// The page is loaded on the event loop a moment after Navigate, so that
// the window shows (and a caption following Busy says it is working)
// before the page's work begins.

#include "forms/control.h"

#include <QTimer>

namespace forms {

class DocumentView;

class WebBrowser : public Control
{
    Q_OBJECT
    Q_PROPERTY(bool Busy READ Busy)
    Q_PROPERTY(QString LocationName READ LocationName)
    Q_PROPERTY(QString LocationURL READ LocationURL)

public:
    explicit WebBrowser(QWidget *parent);

    void Navigate(const QString &location);
    bool Busy() const { return m_busy; }
    QString LocationName() const;
    QString LocationURL() const;

    DocumentView *view() const { return m_view; }

signals:
    void DownloadComplete();

private:
    void load();

    DocumentView *m_view;
    QTimer m_loading;
    QString m_location;
    bool m_busy = false;
};

} // namespace forms
