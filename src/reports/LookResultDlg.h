#pragma once
// A modal viewer of one finished report page, with a button that writes the page's Word document
// and hands it to the word processor; without such a document there is no button.
#include "reports/core/DocumentWriter.h"
#include "shell/widgets/MyDialog.h"

#include <QString>

class CReportBrowser;
class QPushButton;

class CLookResultDlg : public CMyDialog {
    Q_OBJECT
public:
    // The Word button shows when there is a document to write; its files are named after
    // `documentName`.
    CLookResultDlg(const QString& pagePath, const QString& documentName, DocumentWriter writeDocument,
                   QWidget* parent = nullptr);

    // The document written to a new time-stamped file in the result folder, so a copy the user
    // edited is never written over, and handed over; a document not written leaves no file and is
    // reported with its cause. Nothing happens without a document.
    void OnWord();

    CReportBrowser* m_pBrowser;
    QPushButton* m_pWordButton;
    QPushButton* m_pCloseButton;

private:
    QString m_szPagePath;
    QString m_szDocumentName;
    DocumentWriter m_writeDocument;
};
