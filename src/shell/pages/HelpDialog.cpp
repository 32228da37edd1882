#include "shell/pages/HelpDialog.h"

#include "foundation/AppFolder.h"
#include "foundation/Language.h"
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

CHelpDialog::CHelpDialog(const QString& path, QWidget* parent)
    : CMyDialog(parent, true), m_szPath(path), m_pBrowser(new QTextBrowser(this))
{
    setWindowIcon(LoadResourceIcon(QStringLiteral("IDI_ICON_HELP")));
    setWindowTitle(Translate(QStringLiteral("HELP")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pBrowser);
    // Links between help pages stay in the window; links to the web open outside.
    m_pBrowser->setOpenExternalLinks(true);
    m_pBrowser->setSource(QUrl::fromLocalFile(m_szPath));
    resize(720, 640);
}
