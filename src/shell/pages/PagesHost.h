#pragma once
// What the step pages ask of the main window. The main window implements it;
// the defaults do nothing, so a page can be built and tested alone.
#include "shell/steps/Step.h"

#include <QList>
#include <QString>

class QWidget;

class CPagesHost {
public:
    virtual ~CPagesHost() = default;

    // The main window's selection-mode flag: 1 draws the piping directly, 0 selects by load.
    virtual int GetDrawDirect() const { return m_bDrawDirect; }
    virtual void SetDrawDirect(int drawDirect) { m_bDrawDirect = drawDirect; }
    // The selection step's button of the main window becomes usable.
    virtual void EnableSelectionStep() {}
    // The project step's sub-step bar marks the part being edited (0 project, 1 weather,
    // 2 methods).
    virtual void SetProjectSubStep(int step) { (void)step; }
    // The sub-step bar of the step marks that button (0 left, 1 middle, 2 right) as the one in
    // work.
    virtual void MarkSubStep(Step step, int button) { (void)step; (void)button; }

    virtual void ShowButtonGroups(int mode) { (void)mode; }
    // The steps count as not reached any more (what they hold must be done again); the step
    // buttons follow.
    virtual void ClearReachedSteps(const QList<Step>& steps) { (void)steps; }
    virtual void GoToProjectStep() {}
    virtual void ShowStartPage() {}
    virtual void HideStartPage() {}
    virtual void UpdateStepButtons() {}
    // Re-captions the main window and every page after a language change.
    virtual void ApplyLanguageCaptions() {}
    // Writes the main window's keys of "default.ini".
    virtual void SaveSettings() {}
    // The START menu's command, carried out by the main window.
    virtual void RunMenuCommand(int command) { (void)command; }

    // Whether the step pages exist (project files are opened only then).
    virtual bool StepPagesExist() const { return true; }
    // A new project: the other pages forget the old one, the step flags of the later steps are
    // cleared and the current step becomes 1.
    virtual void StartNewProject() {}
    // A project was read from a file (or put back after a failed read): the step flags take the
    // project's progress, the pages drop what they held of the old project.
    virtual void ProjectOpened() {}
    // Number of refrigerant systems of the project.
    virtual int SystemCount() const { return 0; }

    // Path of "default.ini".
    virtual QString SettingsPath() const;
    // The window that owns questions and file dialogs.
    virtual QWidget* MainWindow() const { return nullptr; }

private:
    int m_bDrawDirect = 0;
};
