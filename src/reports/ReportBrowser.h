#pragma once
// The browser the report pages are shown in: a local page with its pictures, read fresh on every
// show (the page is rewritten under the same name), and no link followed out of it.
#include <QTextBrowser>

class CReportBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit CReportBrowser(QWidget* parent = nullptr);

    // Shows the page at the path, pictures read again; false (the view cleared) when the file
    // does not exist.
    bool ShowPage(const QString& path);
};
