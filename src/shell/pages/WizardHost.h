#pragma once
// What the window's own start, project and end pages ask of it besides what every page asks:
// they run the wizard itself (start page, button groups, steps, settings, START menu and the
// commands subsystems serve).
#include "shell/pages/PagesHost.h"

#include <QString>

class CWizardHost : public CPagesHost {
public:
    virtual void SetDrawDirect(int drawDirect) { m_bDrawDirect = drawDirect; }
    // The selection step's button of the main window becomes usable.
    virtual void EnableSelectionStep() {}
    virtual void ShowButtonGroups(int mode) { (void)mode; }
    virtual bool GoToStep(Step step) { (void)step; return false; }
    virtual void ShowStartPage() {}
    virtual void HideStartPage() {}
    // Re-captions the main window and every page after a language change.
    virtual void ApplyLanguageCaptions() {}
    // Writes the main window's keys of "default.ini".
    virtual void SaveSettings() {}
    // The START menu's command, carried out by the main window.
    virtual void RunMenuCommand(int command) { (void)command; }
    // Whether a subsystem serves the named command, and running it (false when none does).
    virtual bool HasCommand(const QString& name) const { (void)name; return false; }
    virtual bool RunCommand(const QString& name) { (void)name; return false; }
    // Whether the step pages exist (project files are opened only then).
    virtual bool StepPagesExist() const { return true; }
    // Whether the project page's controls are made yet (the main window makes them when first
    // needed).
    virtual bool ProjectPageMade() const { return true; }
};
