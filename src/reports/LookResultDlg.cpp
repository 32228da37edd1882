#include "reports/LookResultDlg.h"

#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "reports/ReportBrowser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CLookResultDlg::CLookResultDlg(const QString& pagePath, QWidget* parent)
    : CMyDialog(parent, true), m_pBrowser(new CReportBrowser(this)),
      m_pWordButton(new QPushButton(this)), m_pCloseButton(new QPushButton(this)),
      m_szPagePath(pagePath)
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
    m_pBrowser->ShowPage(m_szPagePath);
}

QString CLookResultDlg::WordCopyPath(const QString& pagePath)
{
    const QFileInfo page(pagePath);
    const QString suffix = page.suffix();
    QString name = page.fileName();
    if (!suffix.isEmpty() && name.size() > suffix.size() + 1)
        name.chop(suffix.size() + 1);
    return page.dir().filePath(name + QStringLiteral(".doc"));
}

void CLookResultDlg::OnWord()
{
    if (!QFileInfo(m_szPagePath).isFile())
        return;
    const QString target = WordCopyPath(m_szPagePath);
    // QFile::copy never replaces a file: an old copy goes first.
    const bool copied = (!QFileInfo::exists(target) || QFile::remove(target))
                        && QFile::copy(m_szPagePath, target);
    if (!copied) {
        ShowMessage(Translate(QStringLiteral("The copy could not be written:")) + QLatin1Char('\n')
                    + QDir::toNativeSeparators(target));
        return;
    }
    OpenDocument(target);
}
