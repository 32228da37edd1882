#pragma once
// What a step page asks of the main window. Everything else a page needs it reaches without
// the window: the project (GetCurrentProject, its notices and parts), the catalogue and the
// message sink. The defaults do nothing, so a page can be built and tested alone.
#include "shell/steps/Step.h"

#include <QList>
#include <QString>

class QWidget;

class CPagesHost {
public:
    virtual ~CPagesHost() = default;

    // The main window's selection-mode flag: 1 draws the piping directly, 0 selects by load.
    virtual int GetDrawDirect() const { return m_bDrawDirect; }
    // The steps count as not reached any more (what they hold must be done again); the step
    // buttons follow.
    virtual void ClearReachedSteps(const QList<Step>& steps) { (void)steps; }
    // The sub-step bar of the step marks that button (0 left, 1 middle, 2 right) as the one in
    // work.
    virtual void MarkSubStep(Step step, int button) { (void)step; (void)button; }
    // The window that owns questions and file dialogs; null when there is none.
    virtual QWidget* MainWindow() const { return nullptr; }
    // The drawings' "System manager" command: hides the side panel when it is shown, else shows it.
    virtual void ToggleSidePanel() {}
    // The current system's readouts in the side panel, as a calculation of it words them.
    virtual void ShowSystemReadouts(const QString& quantity, const QString& ratio) { (void)quantity; (void)ratio; }
    // The current system's drawing changed: the side panel works its readouts out again.
    virtual void UpdateSystemReadouts() {}
    // The checks entering the step runs on the steps it needs (their pages' own); false after the
    // user has been told why one failed.
    virtual bool CheckStepsNeeded(Step step) { (void)step; return true; }

protected:
    int m_bDrawDirect = 0;
};
