#pragma once
// The browser the report pages are shown in: a local page with its pictures, read fresh on every
// show (the page is rewritten under the same name), and no link followed out of it. A long page
// (a large project's report runs to megabytes) is shown from its beginning at once and whole as
// soon as a thread of its own has read all of it, so that nobody waits seconds for the page.
#include <QTextBrowser>
#include <QUrl>

#include <memory>
#include <vector>

class CReportBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // Pages up to this many characters are read whole at once; of a longer one, about this many
    // are shown first.
    static constexpr qsizetype kReadAtOnce = 1 << 20;
    static constexpr qsizetype kShownFirst = 1 << 18;

    explicit CReportBrowser(QWidget* parent = nullptr);
    // Waits for any page still being read.
    ~CReportBrowser() override;

    // Shows the page at the path, pictures read again; false (the view cleared) when the file
    // does not exist or cannot be read.
    bool ShowPage(const QString& path);
    // True while the page shown is the beginning of a page still being read.
    bool IsReadingPage() const;
    // The pages being read: the one whose beginning is shown and those given up, each dropped
    // when its reading ends.
    int PagesBeingRead() const { return int(m_readings.size()); }
    // Waits for the page being read and shows it whole (printing needs all of it).
    void ShowWholePage();

signals:
    // The whole of a long page has taken the place of its beginning.
    void WholePageShown();

protected:
    // Pictures named relative to the page are read beside it.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    struct Reading;
    void ShowDocument(QTextDocument* document);
    void ReadingFinished(quint64 serial);
    void ShowRead(Reading& reading);
    // The reading of that serial number; null when it ended.
    Reading* Find(quint64 serial) const;
    void Forget(quint64 serial);

    QUrl m_pageUrl;
    std::vector<std::unique_ptr<Reading>> m_readings;
    // The reading whose page is shown, 0 for none; readings given up are dropped when they end.
    quint64 m_nShownReading = 0;
    quint64 m_nLastReading = 0;
};
