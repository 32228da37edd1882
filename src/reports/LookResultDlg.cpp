/*
 * Shows a report page above its buttons and, on request, turns the same result into a Word
 * document. The constructor wires the buttons and loads the page last; OnWord then takes a target
 * path, runs the stored writer on it and either reports the failure or hands the file over.
 */
#include "reports/LookResultDlg.h"

#include "foundation/Language.h"
#include "foundation/OfficeFiles.h"
#include "reports/ReportBrowser.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CLookResultDlg::CLookResultDlg(const QString& pagePath, const QString& documentName, DocumentWriter writeDocument,
                               QWidget* parent)
    : CMyDialog(parent, true), m_pBrowser(new CReportBrowser(this)),
      m_pWordButton(new QPushButton(this)), m_pCloseButton(new QPushButton(this)),
      m_szPagePath(pagePath), m_szDocumentName(documentName), m_writeDocument(std::move(writeDocument))
{
    setWindowTitle(Translate(QStringLiteral("Economics Analysis")));
    m_pWordButton->setText(Translate(QStringLiteral("Word")));
    m_pCloseButton->setText(Translate(QStringLiteral("Close")));
    m_pCloseButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pWordButton);
    buttons->addWidget(m_pCloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 6, 6);
    layout->addWidget(m_pBrowser, 1);
    layout->addLayout(buttons);
    resize(640, 620);

    connect(m_pWordButton, &QPushButton::clicked, this, &CLookResultDlg::OnWord);
    connect(m_pCloseButton, &QPushButton::clicked, this, &QDialog::accept);
    m_pWordButton->setVisible(bool(m_writeDocument));
    // The result is not checked: a page that cannot be read leaves the browser empty and the
    // dialog still opens.
    m_pBrowser->ShowPage(m_szPagePath);
}

void CLookResultDlg::OnWord()
{
    // OnWord is public, so hiding the button does not by itself keep an empty writer from being
    // called.
    if (!m_writeDocument)
        return;
    const QString target = NewDocumentPath(m_szDocumentName, QStringLiteral(".docx"));
    if (target.isEmpty())
        return;
    QString error;
    if (!m_writeDocument(target, &error)) {
        ShowDocumentNotWritten(target, error);
        return;
    }
    // The error text goes along after a success too, so anything the writer left in it reaches the
    // hand-over.
    HandOverWrittenDocument(target, error);
}
