#pragma once
// What a subsystem gives the main window when it registers from the composition root: its step
// pages, its side panel, the commands it serves by name, its part of the project file and its
// listeners to the project. The window shows only the commands someone serves.
#include "model/project/ProjectNotices.h"
#include "model/project/ProjectParts.h"
#include "shell/steps/Step.h"

#include <QList>
#include <QString>

#include <functional>

class CPagesHost;
class CStepPage;
class QWidget;

// Makes the page a subsystem shows at its step; the window owns it and gives it the step's title
// and help file.
using StepPageFactory = std::function<CStepPage*(CPagesHost& host, QWidget* parent)>;
// A named command; owner is the window its dialogs belong to.
using WindowCommand = std::function<void(QWidget* owner)>;

// The commands the window offers where someone serves them.
namespace WindowCommands {
// The end page's PRINT: the Word report.
inline const QString kPrintReport = QStringLiteral("PRINT");
// The ECONOMICS button: the economics window, modeless.
inline const QString kEconomics = QStringLiteral("ECONOMICS");
// The START menu's catalogue entries.
inline const QString kDatabase = QStringLiteral("Database");
inline const QString kModifyDatabase = QStringLiteral("Modify database");
} // namespace WindowCommands

class CSubsystemRegistry {
public:
    virtual ~CSubsystemRegistry() = default;

    // Before the pages are created: the step shows the factory's page instead of its title-only
    // page.
    virtual void RegisterStepPage(Step step, StepPageFactory factory) = 0;
    // Before the pages are created: a panel under the step buttons, shown at the given steps.
    virtual void RegisterSidePanel(const QList<Step>& steps, StepPageFactory factory) = 0;
    // The command of that name; a later registration of the same name replaces it.
    virtual void RegisterCommand(const QString& name, WindowCommand command) = 0;
    // The part owning a node of the project file; false when the file has no such node or
    // another part owns it.
    virtual bool RegisterProjectPart(const QString& node, ProjectPart part) = 0;
    // Hears the project being begun, opened, cleared and closed while the window lives.
    virtual void ListenToProject(CProjectNotices::Listener listener) = 0;
};
