#include "forms/webbrowser.h"

#include "forms/documentview.h"

namespace forms {

namespace {
// How long after Navigate the page is loaded: long enough for the window
// to show and paint once, and for a caption that follows Busy to say
// "Working..." on the first tick of a fast timer.
constexpr int LoadDelayMs = 20;
} // namespace

WebBrowser::WebBrowser(QWidget *parent)
    : Control(parent)
    , m_view(new DocumentView(this))
{
    // The page fills the control edge to edge, as a browser's does.
    m_view->setFrameShape(QFrame::NoFrame);
    embed(m_view);
    m_loading.setSingleShot(true);
    m_loading.setTimerType(Qt::PreciseTimer);
    m_loading.setInterval(LoadDelayMs);
    connect(&m_loading, &QTimer::timeout, this, &WebBrowser::load);
}

void WebBrowser::Navigate(const QString &location)
{
    m_busy = true;
    m_location = location;
    m_loading.start();
}

QString WebBrowser::LocationName() const
{
    return m_view->title();
}

QString WebBrowser::LocationURL() const
{
    return m_view->address().toString();
}

void WebBrowser::load()
{
    m_view->open(m_location);
    m_busy = false;
    emit DownloadComplete();
}

} // namespace forms
