#include "reports/ReportBrowser.h"

#include "platform/OffThread.h"
#include "reports/core/HtmlPageBreak.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextDocument>

#include <chrono>
#include <future>

namespace {
// What a page's document takes over from the browser's own, so that it lays out as a page set
// into the browser would.
struct DocumentSettings {
    QFont font;
    QTextOption option;
    qreal margin = 0;
    qreal indent = 0;
    QString styleSheet;
    bool designMetrics = false;
    QUrl page;
};

DocumentSettings SettingsOf(const QTextDocument& document, const QUrl& page)
{
    return {document.defaultFont(), document.defaultTextOption(), document.documentMargin(),
            document.indentWidth(),  document.defaultStyleSheet(),  document.useDesignMetrics(),
            page};
}

// The page's document, made on the calling thread; the browser shows pages, it does not edit them,
// so nothing is kept for undoing.
QTextDocument* ReadDocument(const DocumentSettings& settings, const QString& html)
{
    auto* document = new QTextDocument;
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(settings.font);
    document->setDefaultTextOption(settings.option);
    document->setDocumentMargin(settings.margin);
    document->setIndentWidth(settings.indent);
    document->setDefaultStyleSheet(settings.styleSheet);
    document->setUseDesignMetrics(settings.designMetrics);
    document->setBaseUrl(settings.page.adjusted(QUrl::RemoveFilename));
    document->setMetaInformation(QTextDocument::DocumentUrl, settings.page.toString());
    document->setHtml(html);
    return document;
}
} // namespace

// A long page being read whole on a thread of its own.
struct CReportBrowser::Reading {
    quint64 serial = 0;
    // Ready once the whole page is read.
    std::future<void> read;
    // The whole page's text, let go once read.
    QString html;
    // Set by the thread as it ends, handed back to the browser's thread; null once shown.
    QTextDocument* document = nullptr;

    ~Reading()
    {
        if (read.valid())
            read.wait();
        delete document;
    }
};

CReportBrowser::CReportBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // A report is a document, not a site: a link in a user's text must not lead anywhere.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

CReportBrowser::~CReportBrowser() = default;

bool CReportBrowser::ShowPage(const QString& path)
{
    // Whatever is being read is not wanted any more.
    m_nShownReading = 0;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        m_pageUrl.clear();
        clear();
        return false;
    }
    // The pages are written in UTF-8.
    QString html = QString::fromUtf8(file.readAll());
    file.close();
    m_pageUrl = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    const DocumentSettings settings = SettingsOf(*document(), m_pageUrl);
    const qsizetype shownFirst = html.size() > kReadAtOnce ? HtmlPageBreakAfter(html, kShownFirst) : -1;
    if (shownFirst < 0 || shownFirst == html.size()) {
        ShowDocument(ReadDocument(settings, html));
        return true;
    }
    ShowDocument(ReadDocument(settings, html.first(shownFirst)));

    auto reading = std::make_unique<Reading>();
    Reading* read = reading.get();
    read->serial = ++m_nLastReading;
    read->html = std::move(html);
    const quint64 serial = read->serial;
    m_nShownReading = serial;
    m_readings.push_back(std::move(reading));
    // The notice is dropped when the browser is gone by then: the browser waits for the reading
    // before it goes.
    read->read = RunOffThread([this, read, settings, serial, browserThread = thread()] {
        read->document = ReadDocument(settings, read->html);
        read->html = QString();
        read->document->moveToThread(browserThread);
        QMetaObject::invokeMethod(this, [this, serial] { ReadingFinished(serial); }, Qt::QueuedConnection);
    });
    // Read here and now where no thread could be started (the process at its limit).
    if (read->read.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        ShowRead(*read);
    return true;
}

bool CReportBrowser::IsReadingPage() const
{
    return m_nShownReading != 0;
}

void CReportBrowser::ShowWholePage()
{
    if (Reading* reading = Find(m_nShownReading)) {
        reading->read.wait();
        ShowRead(*reading);
    }
}

QVariant CReportBrowser::loadResource(int type, const QUrl& name)
{
    return QTextBrowser::loadResource(type, name.isRelative() && m_pageUrl.isValid() ? m_pageUrl.resolved(name) : name);
}

void CReportBrowser::ShowDocument(QTextDocument* page)
{
    // The browser owns its pages: the one shown before goes when this one takes its place.
    page->setParent(this);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    setDocument(page);
}

void CReportBrowser::ReadingFinished(quint64 serial)
{
    if (Reading* reading = serial == m_nShownReading ? Find(serial) : nullptr)
        ShowRead(*reading);
    else
        Forget(serial);
}

void CReportBrowser::ShowRead(Reading& reading)
{
    // The page's beginning lays out as the same part of the whole page: where the reader is, and
    // what is selected, stay.
    const int horizontal = horizontalScrollBar()->value();
    const int vertical = verticalScrollBar()->value();
    const QTextCursor shown = textCursor();
    QTextDocument* page = reading.document;
    reading.document = nullptr;
    const quint64 serial = reading.serial;
    m_nShownReading = 0;
    ShowDocument(page);
    QTextCursor cursor(page);
    cursor.setPosition(shown.anchor());
    cursor.setPosition(shown.position(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    horizontalScrollBar()->setValue(horizontal);
    verticalScrollBar()->setValue(vertical);
    Forget(serial);
    emit WholePageShown();
}

CReportBrowser::Reading* CReportBrowser::Find(quint64 serial) const
{
    for (const std::unique_ptr<Reading>& reading : m_readings)
        if (reading->serial == serial)
            return reading.get();
    return nullptr;
}

void CReportBrowser::Forget(quint64 serial)
{
    std::erase_if(m_readings, [serial](const std::unique_ptr<Reading>& reading) { return reading->serial == serial; });
}
