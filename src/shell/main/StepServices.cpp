/*
 * Holds the process-wide step services behind a pointer that starts at the built-in defaults and
 * is never null, so GetStepServices needs no check.
 */
#include "shell/main/StepServices.h"

#include "shell/main/RoomLoadCheck.h"

namespace {
StepServices g_defaultServices;
StepServices* g_services = &g_defaultServices;
} // namespace

int StepServices::CheckRoomLoadsAndBuildRows()
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::CheckRoomLoadsAndBuildRows();
}

StepServices& GetStepServices()
{
    return *g_services;
}

StepServices* SetStepServices(StepServices* services)
{
    // Null stands for the defaults in both directions, so handing the result back later restores
    // the earlier state.
    StepServices* previous = g_services == &g_defaultServices ? nullptr : g_services;
    g_services = services ? services : &g_defaultServices;
    return previous;
}
