// The START menu, help look-up and the automatic save of the main window.
#include "shell/main/HexlonDlg.h"

#include "foundation/AppFolder.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "shell/pages/HelpWindow.h"
#include "shell/pages/SaveSetDlg.h"
#include "shell/pages/UnitSetDlg.h"
#include "shell/pages/ProjectSetPage.h"
#include "shell/pages/StartPage.h"
#include "shell/steps/StepPage.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>

void CHexlonDlg::OnMainMenu()
{
    struct Item {
        int command;
        const char* key;
        bool available;  // the dialogs of the other entries are not part of the program yet
    };
    const Item items[] = {
        {ID_NEW_PROJECT, "New Project", true}, {ID_OPEN_PROJECT, "Open Project", true},
        {0, nullptr, false},
        {ID_SAVE_PROJECT, "Save Project", true}, {ID_SAVE_AS, "Save As", true},
        {0, nullptr, false},
        {ID_SAVE_AUTO, "Save Auto", true},
        {0, nullptr, false},
        {ID_UNIT_SELECTION, "Unit selection", true},
        {0, nullptr, false},
        {ID_DATABASE, "Database", false}, {ID_MODIFY_DATABASE, "Modify database", false},
        {0, nullptr, false},
        {ID_CLOSE, "Close", true},
    };
    QPixmap mark(12, 12);
    mark.fill(QColor(52, 174, 204));
    QMenu menu(this);
    for (const Item& item : items) {
        if (!item.key) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QIcon(mark), Translate(QString::fromUtf8(item.key)));
        action->setData(item.command);
        action->setEnabled(item.available);
    }
    QAction* chosen = menu.exec(m_buttons[IDC_MAIN]->mapToGlobal(QPoint(0, 0)));
    if (chosen)
        RunMenuCommand(chosen->data().toInt());
}

void CHexlonDlg::RunMenuCommand(int command)
{
    switch (command) {
    case ID_NEW_PROJECT:
        if (COpenDialog* start = StartPage())
            start->OnNew();
        break;
    case ID_OPEN_PROJECT:
        // The start page's Open keeps the project until another has been read.
        if (COpenDialog* start = StartPage())
            start->OnOpen();
        break;
    case ID_SAVE_PROJECT:
        if (CProjectSetDlg* page = ProjectPage())
            page->SaveProjectFile();
        break;
    case ID_SAVE_AS:
        if (CProjectSetDlg* page = ProjectPage())
            page->SaveProjectFileAs();
        break;
    case ID_SAVE_AUTO: {
        CSaveAutoDlg dialog(m_nSaveStyle, m_nMintues, m_bSaveAuto, this);
        dialog.exec();
        break;
    }
    case ID_UNIT_SELECTION: {
        CUnitSetDlg dialog(m_pProject->m_nUnitIndex, m_pProject->m_nUnit, m_pProject->m_bPrintPrice, this);
        dialog.exec();
        break;
    }
    case ID_CLOSE:
        OnCloseProgram();
        break;
    default:
        break;
    }
}

QString CHexlonDlg::HelpPagePath() const
{
    const QString appFolder = GetAppFolder();
    const QString languageFolder = appFolder + QStringLiteral("/help_")
        + (GetLanguageObject() ? GetLanguageObject()->m_szLanguage : QStringLiteral("English"));
    QString path = QFileInfo(languageFolder).isDir() ? languageFolder + QLatin1Char('/')
                                                     : appFolder + QStringLiteral("/help/");
    // The first visible page in this order names the help page.
    for (CStepPage* page : {m_pProjectSetDlg, m_pLoadDlg, m_pIUGroupDlg, m_pDrawingDlg,
                            m_pElectricSelectionDlg, m_pElectricDrawDlg, m_pResultDlg,
                            m_pIUSelectionDlg, m_pOUSelectionDlg, m_pEndDlg}) {
        if (page && page->IsPageVisible() && !page->HelpFileName().isEmpty()) {
            path += page->HelpFileName();
            break;
        }
    }
    return path;
}

void CHexlonDlg::OnHelp()
{
    const QString path = HelpPagePath();
    if (!QFileInfo(path).isFile()) {
        ShowMessage(Translate(QStringLiteral("No corresponding HELP file")));
        return;
    }
    CHelpDialog window(path, this);
    window.exec();
}

bool CHexlonDlg::SaveProjectAutomatically()
{
    const QString& path = m_pProject->m_szFilePath;
    // The project restarts the timed save's interval through ProjectSaveStarted.
    if (m_pProject->SaveProject(path)) {
        m_bSaveFailureReported = false;
        return true;
    }
    // A save that keeps failing is reported once, not at every tick or step.
    if (!m_bSaveFailureReported)
        ShowMessage(Translate(QStringLiteral("The project could not be saved to this file:"))
                    + QLatin1Char('\n') + QDir::toNativeSeparators(path));
    m_bSaveFailureReported = true;
    return false;
}

void CHexlonDlg::AutoSaveProject()
{
    if (!m_pProject->m_szFilePath.isEmpty() && SavesAtStepSwitch())
        SaveProjectAutomatically();
}
