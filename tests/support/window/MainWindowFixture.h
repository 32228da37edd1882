#pragma once
// A main window for tests: its own program folder, a project and step pages that record what the
// step machine asks and answer from a script.
#include "shell/main/HexlonDlg.h"
#include "model/project/Project.h"
#include "shell/pages/StartMenu.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class RecordingProject : public CProject {
public:
    bool SaveProject(const QString& path) override;
    // Recorded as a save and counted, its result given at once.
    void SaveProjectInBackground(const QString& path, std::function<void(bool)> done) override;
    bool LoadProject(const QString& path) override;
    void Clear() override;

    // Paths written into the test's program folder, in order; the copies the project page keeps
    // elsewhere while it opens a file are not counted.
    QStringList saves;
    int backgroundSaves = 0;  // of the saves, those asked to write in the background
    bool saveSucceeds = true;
    bool loadSucceeds = true;
    int clears = 0;
    // Flags a successful load brings.
    int loadedFlags = 0;
};

// While one lives, a MainWindow made after it gets a scripted page at every step from the load
// step to the result step, each answering its step's check from these fields, and a side panel
// at the piping and wiring steps.
class ScriptedStepServices {
public:
    ScriptedStepServices();
    ~ScriptedStepServices();
    // The one alive, or null.
    static ScriptedStepServices* Current();

    int roomsOk = 1;
    int rowWithoutModel = -1;
    int rowsWithinLoad = 1;
    int groupingOk = 1;
    int ratioOk = 1;
    int pipingOk = 1;
    // Shown as a failed write by a failing piping check, when not empty.
    QString pipingWriteFailure;
    int wiringOk = 1;
    int reports = 0;
    bool systemManagerShown = false;  // the side panel is shown
    QStringList systemReadouts;       // the readouts the side panel was given last
    int readoutUpdates = 0;           // how often the side panel was asked to work them out
    QList<int> subStepButtons;        // the bar buttons the shown pages heard, in order

private:
    ScriptedStepServices* m_previous;
};

// The program folder of one test: LUMRA_HOME points at it while the fixture lives.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// A main window with every page created (no catalogue needed) and a recording project, or
// the real project when recording is false.
struct MainWindow {
    explicit MainWindow(bool recording = true);
    RecordingProject* project;  // owned by the window; null with the real project
    std::unique_ptr<CHexlonDlg> dlg;
    qint64 now = 1000000;  // the window's clock, seconds
};

// Step-reached flags of the window's project as letters: L S G O P C E R N (load, select,
// grouping, outdoor units, piping, controller, electric drawing, result, end).
void SetFlags(CHexlonDlg& dlg, const QString& letters);
QString Flags(const CHexlonDlg& dlg);
// Letters of the enabled step buttons: P L S D C R (project, load, selection, piping drawing,
// controller, result).
QString EnabledStepButtons(const CHexlonDlg& dlg);
// Object name of the one visible page, "start" for the start page, "" for none.
QString ShownPage(const CHexlonDlg& dlg);
