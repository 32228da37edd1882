#pragma once
// The help window: one of our own help pages in a text browser.
#include "shell/widgets/MyDialog.h"

#include <QString>

class QTextBrowser;
class QUrl;

// The folder of the help pages, ending in "/": "help_<language>" under the program folder when
// that folder exists, else "help".
QString GetHelpFolder();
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

private:
    void OnLinkClicked(const QUrl& link);

    QString m_szPath;
    QTextBrowser* m_pBrowser;
};
