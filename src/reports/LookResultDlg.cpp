#include "reports/LookResultDlg.h"

#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "foundation/OfficeFiles.h"
#include "reports/ReportBrowser.h"

#include <QDir>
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
    const QString target = NewReportFilePath(document.completeBaseName(), QStringLiteral(".") + document.suffix());
    if (target.isEmpty() || !QFile::copy(m_szDocumentPath, target)) {
        ShowMessage(Translate(QStringLiteral("The copy could not be written:")) + QLatin1Char('\n')
                    + QDir::toNativeSeparators(target.isEmpty() ? document.absolutePath() : target));
        return;
    }
    HandOverWrittenDocument(target);
}
