#pragma once
// What the project asks of the main window: the save clock, the selection and load methods
// a loaded project brings, the save settings and the owner of its questions.
#include "model/project/ProjectShell.h"

class CHexlonDlg;

class MainWindowProjectShell : public ProjectShell {
public:
    explicit MainWindowProjectShell(CHexlonDlg& dlg) : m_dlg(dlg) {}

    void ProjectSaveStarted() override;
    void SelectionModeLoaded(int drawDirect) override;
    void LoadMethodLoaded(int checkLoad) override;
    bool SavesAtStepSwitch() const override;
    QObject* MainWindow() const override;

private:
    CHexlonDlg& m_dlg;
};
