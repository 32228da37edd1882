#include "reports/ReportBrowser.h"

#include <QFileInfo>
#include <QUrl>

CReportBrowser::CReportBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // A report is a document, not a site: a link in a user's text must not lead anywhere.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

bool CReportBrowser::ShowPage(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        setSource(QUrl());
        clear();
        return false;
    }
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // setSource on the page already shown keeps its cached pictures.
    if (source() == url)
        reload();
    else
        setSource(url, QTextDocument::HtmlResource);
    return true;
}
