#pragma once
// A modal viewer of one finished report page, with a button that hands a copy of the page to the
// word processor (a ".doc" beside it, which word processors read as HTML).
#include "shell/widgets/MyDialog.h"

#include <QString>

class CReportBrowser;
class QPushButton;

class CLookResultDlg : public CMyDialog {
    Q_OBJECT
public:
    explicit CLookResultDlg(const QString& pagePath, QWidget* parent = nullptr);

    // The page copied to its ".doc" twin (an old copy replaced) and opened through the document
    // opener; a failed copy is reported. Nothing happens when the page does not exist.
    void OnWord();

    // The copy's path: the page's path with only the file's suffix changed to ".doc".
    static QString WordCopyPath(const QString& pagePath);

    CReportBrowser* m_pBrowser;
    QPushButton* m_pWordButton;
    QPushButton* m_pCloseButton;

private:
    QString m_szPagePath;
};
