#include "shell/pages/HelpDialog.h"

#include "foundation/AppFolder.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "shell/pictures/ResourceBundle.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString GetHelpFolder()
{
    const QString app = GetAppFolder();
    if (const CLanguage* language = GetLanguageObject()) {
        const QString folder = app + QStringLiteral("/help_") + language->m_szLanguage;
        if (QFileInfo(folder).isDir())
            return folder + QLatin1Char('/');
    }
    return app + QStringLiteral("/help/");
}

QString FindHelpPage(const QString& pageName)
{
    // A page name never leaves the help folder.
    if (pageName.isEmpty() || pageName.contains(QLatin1Char('/')) || pageName.startsWith(QLatin1Char('.')))
        return {};
    const QString path = GetHelpFolder() + pageName + QStringLiteral(".html");
    return QFileInfo(path).isFile() ? path : QString();
}

void ShowHelpPage(const QString& pageName, QWidget* parent)
{
    const QString path = FindHelpPage(pageName);
    if (path.isEmpty()) {
        ShowMessage(Translate(QStringLiteral("No corresponding HELP file")));
        return;
    }
    CHelpDialog dialog(path, parent);
    dialog.exec();
}

HelpLinkTarget ClassifyHelpLink(const QUrl& link)
{
    const QString scheme = link.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !link.host().isEmpty())
        return HelpLinkTarget::Browser;
    if (!link.isLocalFile())
        return HelpLinkTarget::Refused;
    const QFileInfo target(link.toLocalFile());
    if (!target.isFile() || !LiesBelowFolder(target.filePath(), GetHelpFolder()))
        return HelpLinkTarget::Refused;
    return HelpLinkTarget::HelpWindow;
}

CHelpDialog::CHelpDialog(const QString& path, QWidget* parent)
    : CMyDialog(parent, true), m_szPath(path), m_pBrowser(new QTextBrowser(this))
{
    setWindowIcon(LoadResourceIcon(QStringLiteral("IDI_ICON_HELP")));
    setWindowTitle(Translate(QStringLiteral("HELP")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pBrowser);
    // Every followed link is checked first; the browser never opens one by itself.
    m_pBrowser->setOpenLinks(false);
    connect(m_pBrowser, &QTextBrowser::anchorClicked, this, &CHelpDialog::OnLinkClicked);
    m_pBrowser->setSource(QUrl::fromLocalFile(m_szPath));
    resize(720, 640);
}

void CHelpDialog::OnLinkClicked(const QUrl& link)
{
    const QUrl resolved = m_pBrowser->source().resolved(link);
    switch (ClassifyHelpLink(resolved)) {
    case HelpLinkTarget::HelpWindow:
        m_pBrowser->setSource(resolved);
        break;
    case HelpLinkTarget::Browser:
        GetMessageSink().OpenDocument(resolved);
        break;
    case HelpLinkTarget::Refused:
        break;
    }
}
