#include "model/systems/DrawDirectMode.h"

namespace {
bool g_drawDirect = false;
} // namespace

bool IsDrawDirectMode() { return g_drawDirect; }
void SetDrawDirectMode(bool drawDirect) { g_drawDirect = drawDirect; }
