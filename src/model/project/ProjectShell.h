#pragma once
// What the project asks of the main dialog and its pages. The model includes no widgets: the
// shell installs an implementation at start-up; until then (and in tests) nothing is asked.
#include <QString>

class QObject;

class ProjectShell {
public:
    virtual ~ProjectShell() = default;
    // A save of the project began: the timed auto-save measures its interval from here.
    virtual void ProjectSaveStarted() {}
    // A loaded project's selection method (0 or 1) and whether loads are calculated in
    // detail, for the main dialog's drawing-directly flag and the project page's check box.
    virtual void SelectionModeLoaded(int drawDirect) { Q_UNUSED(drawDirect); }
    virtual void LoadMethodLoaded(int checkLoad) { Q_UNUSED(checkLoad); }
    // The main dialog's save settings: manual save style with timed saving off.
    virtual bool SavesAtStepSwitch() const { return false; }
    // The window that owns the project's questions.
    virtual QObject* MainWindow() const { return nullptr; }
};

// The shell in force; a do-nothing one until SetProjectShell installs another.
ProjectShell& GetProjectShell();
// Installs a shell (not owned) and returns the one it replaces; nullptr restores the default.
ProjectShell* SetProjectShell(ProjectShell* shell);
