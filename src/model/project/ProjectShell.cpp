#include "model/project/ProjectShell.h"

namespace {
ProjectShell g_defaultShell;
ProjectShell* g_shell = &g_defaultShell;
} // namespace

ProjectShell& GetProjectShell()
{
    return *g_shell;
}

ProjectShell* SetProjectShell(ProjectShell* shell)
{
    ProjectShell* previous = g_shell == &g_defaultShell ? nullptr : g_shell;
    g_shell = shell ? shell : &g_defaultShell;
    return previous;
}
