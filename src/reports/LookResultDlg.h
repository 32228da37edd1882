#pragma once
// A modal viewer of one finished report page, with a button that hands a copy of the page's Word
// document to the word processor; without such a document there is no button.
#include "shell/widgets/MyDialog.h"

#include <QString>

class CReportBrowser;
class QPushButton;

class CLookResultDlg : public CMyDialog {
    Q_OBJECT
public:
    // The Word button shows when the document exists.
    CLookResultDlg(const QString& pagePath, const QString& documentPath, QWidget* parent = nullptr);

    // The document copied to a new time-stamped file in the result folder, so the copy the user
    // edits is never written over, and handed over; a failed copy leaves no file and is reported
    // with its cause. Nothing happens when the document does not exist.
    void OnWord();

    CReportBrowser* m_pBrowser;
    QPushButton* m_pWordButton;
    QPushButton* m_pCloseButton;

private:
    QString m_szPagePath;
    QString m_szDocumentPath;
};
