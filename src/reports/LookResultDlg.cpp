#include "reports/LookResultDlg.h"

#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "foundation/OfficeFiles.h"
#include "platform/AtomicFile.h"
#include "reports/ReportBrowser.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CLookResultDlg::CLookResultDlg(const QString& pagePath, const QString& documentPath, QWidget* parent)
    : CMyDialog(parent, true), m_pBrowser(new CReportBrowser(this)),
      m_pWordButton(new QPushButton(this)), m_pCloseButton(new QPushButton(this)),
      m_szPagePath(pagePath), m_szDocumentPath(documentPath)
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
    m_pWordButton->setVisible(QFileInfo(m_szDocumentPath).isFile());
    m_pBrowser->ShowPage(m_szPagePath);
}

void CLookResultDlg::OnWord()
{
    const QFileInfo document(m_szDocumentPath);
    if (!document.isFile())
        return;
    int error = 0;
    const QString target = NewReportFilePath(document.completeBaseName(), QStringLiteral(".") + document.suffix(),
                                             QDateTime::currentDateTime(), &error);
    // The copy is written as every other file is: whole or not at all, a failure with its cause.
    QFile source(m_szDocumentPath);
    if (target.isEmpty() || !source.open(QIODevice::ReadOnly) || !WriteFileAtomically(target, source.readAll(), &error)) {
        ShowMessage(FileNotWrittenText(Translate(QStringLiteral("The copy could not be written:")),
                                       target.isEmpty() ? ReportFolder() : target, error));
        return;
    }
    HandOverWrittenDocument(target);
}
