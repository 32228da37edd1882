#include "shell/main/StepServices.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"

namespace {
StepServices g_defaultServices;
StepServices* g_services = &g_defaultServices;
} // namespace

int StepServices::CheckRoomLoadsAndBuildRows()
{
    // Without the building model the project holds no floor.
    ShowMessage(Translate(QStringLiteral("Haven't finished load calculation,Floor quantity less than 1")));
    return 0;
}

StepServices& GetStepServices()
{
    return *g_services;
}

StepServices* SetStepServices(StepServices* services)
{
    StepServices* previous = g_services == &g_defaultServices ? nullptr : g_services;
    g_services = services ? services : &g_defaultServices;
    return previous;
}
