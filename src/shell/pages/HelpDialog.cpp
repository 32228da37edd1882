/*
 * Finds help pages on disk and shows them in a modal window that checks a link before following
 * it. ShowHelpPage turns a name into a path through FindHelpPage and GetHelpFolder, then runs
 * CHelpDialog; a click arrives in OnLinkClicked, which acts on the answer of ClassifyHelpLink. The
 * folder is worked out from the current language at each call, so nothing has to be reset when the
 * language changes.
 */
#include "shell/pages/HelpDialog.h"

#include "foundation/AppFolder.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "shell/pictures/ResourceBundle.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The help folder of the user's language; empty without a language.
QString LanguageHelpFolder()
{
    const CLanguage* language = GetLanguageObject();
    return language ? GetAppFolder() + QStringLiteral("/help_") + language->m_szLanguage : QString();
}
} // namespace

QString GetHelpFolder()
{
    const QString folder = LanguageHelpFolder();
    // The language's folder is taken as soon as it exists, even if it is incomplete: FindHelpPage
    // then reports a page missing there as not found and does not try the general folder.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder + QLatin1Char('/');
    return GetAppFolder() + QStringLiteral("/help/");
}

QString HelpLanguageNote()
{
    const CLanguage* language = GetLanguageObject();
    if (!language || language->m_szLanguage == QLatin1String("English") || QFileInfo(LanguageHelpFolder()).isDir())
        return {};
    return Translate(QStringLiteral("This help has not been written in your language yet: it is shown in English."));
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
    // A web address needs a host as well: "http:page.html" has none, is no local file either, and
    // so ends up refused.
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !link.host().isEmpty())
        return HelpLinkTarget::Browser;
    if (!link.isLocalFile())
        return HelpLinkTarget::Refused;
    // toLocalFile leaves out a fragment, so a link to a heading, such as Project.html#units, is
    // judged by its file alone.
    const QFileInfo target(link.toLocalFile());
    if (!target.isFile() || !LiesBelowFolder(target.filePath(), GetHelpFolder()))
        return HelpLinkTarget::Refused;
    return HelpLinkTarget::HelpWindow;
}

CHelpDialog::CHelpDialog(const QString& path, QWidget* parent)
    : CMyDialog(parent, true), m_szPath(path), m_pNote(new QLabel(this)), m_pBrowser(new QTextBrowser(this))
{
    setWindowIcon(LoadResourceIcon(QStringLiteral("IDI_ICON_HELP")));
    setWindowTitle(Translate(QStringLiteral("HELP")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_pNote->setObjectName(QStringLiteral("language note"));
    m_pNote->setTextFormat(Qt::PlainText);
    m_pNote->setWordWrap(true);
    m_pNote->setText(HelpLanguageNote());
    m_pNote->setVisible(!m_pNote->text().isEmpty());
    layout->addWidget(m_pNote);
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
