#pragma once
// The about box: the program's icon, its title, version and build date.
#include "shell/widgets/MyDialog.h"

class QLabel;

// "Program Version: <the build's version>\nBuildDate: <date>-<time>" with the build date as "Dec 25 2012" and the
// time as "08:06:30".
QString ProgramVersionText(const char* buildDate, const char* buildTime);

class CAboutDlg : public CMyDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QLabel* IconLabel() const { return m_pIcon; }
    QLabel* TextLabel() const { return m_pText; }

private:
    QLabel* m_pIcon;
    QLabel* m_pText;
};
