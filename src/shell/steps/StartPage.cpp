/*
 * Puts three buttons on a page and turns their clicks into calls on the main window, which each
 * handler fetches afresh through GetHexlonDlg() and does without when it is null. New does its
 * work here: it may ask about saving, empties the project, then moves the window to the project
 * step and resets its progress flags. Open and Close hand over to the window's own commands, while
 * showing the page sets the window's step to 0.
 */
#include "shell/steps/StartPage.h"

#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "shell/main/HexlonDlg.h"

#include <QPushButton>

CStartPage::CStartPage(QWidget* parent)
    : CStepPage(QStringLiteral("Lumra System Selection Software 1.0"), QString(), parent),
      m_pNew(new QPushButton(this)), m_pOpen(new QPushButton(this)), m_pClose(new QPushButton(this))
{
    m_pNew->setObjectName(QStringLiteral("New"));
    m_pOpen->setObjectName(QStringLiteral("Open"));
    m_pClose->setObjectName(QStringLiteral("Close"));
    // Fixed places, so that scripts driving the real window can find them.
    int left = 40;
    for (QPushButton* button : {m_pNew, m_pOpen, m_pClose}) {
        // The buttons are not in the base page's layout, so these places hold: left edges at 40,
        // 260 and 480, with 20 pixels between.
        button->setGeometry(left, 80, 200, 48);
        left += 220;
    }
    setAutoFillBackground(true);
    connect(m_pNew, &QPushButton::clicked, this, &CStartPage::OnNew);
    connect(m_pOpen, &QPushButton::clicked, this, &CStartPage::OnOpen);
    connect(m_pClose, &QPushButton::clicked, this, [] {
        if (CHexlonDlg* dlg = GetHexlonDlg())
            dlg->OnCloseProgram();
    });
    // The base constructor's call could reach only CStepPage's version, so the buttons get their
    // texts here.
    ApplyLanguageCaptions();
}

void CStartPage::ApplyLanguageCaptions()
{
    CStepPage::ApplyLanguageCaptions();
    m_pNew->setText(Translate(QStringLiteral("New Project")));
    m_pOpen->setText(Translate(QStringLiteral("Open Project")));
    m_pClose->setText(Translate(QStringLiteral("Close")));
}

void CStartPage::OnPageShown()
{
    if (CHexlonDlg* dlg = GetHexlonDlg())
        dlg->m_nStep = 0;
}

void CStartPage::OnNew()
{
    CHexlonDlg* dlg = GetHexlonDlg();
    if (!dlg)
        return;
    CProject& project = dlg->Project();
    if (project.HasFloorsOrSystems()) {
        const MessageSink::Answer answer = GetMessageSink().AskYesNoCancel(
            this, Translate(QStringLiteral("Warning")),
            Translate(QStringLiteral("The current project have't been saved,save?")));
        // Cancel leaves before Clear(), so project and page stay as they were.
        if (answer == MessageSink::Cancel)
            return;
        if (answer == MessageSink::Yes)
            dlg->SaveProjectCommand();
    }
    project.Clear();
    dlg->SetDrawDirect(0);
    dlg->HideStartPage();
    dlg->ShowButtonGroups(1);
    dlg->GoToProjectStep();
    dlg->m_bLoad = dlg->m_bSelect = dlg->m_bPipeDraw = dlg->m_bControlSelct = dlg->m_bResult = 0;
    dlg->m_nStep = 1;
    dlg->UpdateStepButtons();
    dlg->ApplyLanguageCaptions();
}

void CStartPage::OnOpen()
{
    if (CHexlonDlg* dlg = GetHexlonDlg())
        dlg->OpenProjectCommand();
}
