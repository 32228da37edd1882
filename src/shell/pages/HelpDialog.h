#pragma once
// The help window: one of our own help pages in a text browser.
#include "shell/widgets/MyDialog.h"

#include <QString>

class QLabel;
class QTextBrowser;
class QUrl;

// The folder of the help pages, ending in "/": "help_<language>" under the program folder when
// that folder exists, else "help".
QString GetHelpFolder();
// What the help window says above a page of the general folder, which is in English, when the
// user's language has no help folder of its own: in that language, that the help is shown in
// English. Empty in English and where the language has its folder.
QString HelpLanguageNote();
// The help page of that name ("welcome", "Project", ...) in the help folder; empty when the
// file is missing.
QString FindHelpPage(const QString& pageName);
// Shows the page modally, or says that there is none.
void ShowHelpPage(const QString& pageName, QWidget* parent);

// Where a followed link of a help page goes: a file inside the help folder (links resolved)
// opens in the help window, a web address (http, https) in the browser; anything else is
// refused.
enum class HelpLinkTarget { HelpWindow, Browser, Refused };
HelpLinkTarget ClassifyHelpLink(const QUrl& link);

class CHelpDialog : public CMyDialog {
    Q_OBJECT
public:
    CHelpDialog(const QString& path, QWidget* parent);

    QTextBrowser* Browser() const { return m_pBrowser; }
    // The line above the page (HelpLanguageNote); hidden when there is nothing to say.
    QLabel* LanguageNote() const { return m_pNote; }

private:
    void OnLinkClicked(const QUrl& link);

    QString m_szPath;
    QLabel* m_pNote;
    QTextBrowser* m_pBrowser;
};
