#include "economics/EconomicsSubsystem.h"

#include "economics/EconomicsDlg.h"
#include "shell/steps/SubsystemRegistry.h"

#include <QPointer>

#include <memory>

void RegisterEconomics(CSubsystemRegistry& registry)
{
    // The window belongs to the main window, which deletes it at the end.
    auto window = std::make_shared<QPointer<CEconomicsDlg>>();
    registry.RegisterCommand(WindowCommands::kEconomics, [window](QWidget* owner) {
        if (!*window)
            *window = new CEconomicsDlg(owner);
        CEconomicsDlg* dialog = *window;
        dialog->Refresh();
        dialog->showMaximized();
        dialog->raise();
        dialog->activateWindow();
    });
}
