#include "economics/EconomicsSubsystem.h"

#include "economics/EconomicsDlg.h"
#include "shell/steps/SubsystemRegistry.h"

#include <QPointer>
#include <QScreen>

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
        // Where no window manager maximises it, it still takes the screen.
        if (const QScreen* screen = owner ? owner->screen() : nullptr; screen && !dialog->isVisible())
            dialog->setGeometry(screen->availableGeometry());
        dialog->showMaximized();
        dialog->raise();
        dialog->activateWindow();
    });
}
