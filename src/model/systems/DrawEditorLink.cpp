#include "model/systems/DrawEditorLink.h"

namespace {
CDrawEditorLink* g_pipingEditor = nullptr;
CDrawEditorLink* g_wiringEditor = nullptr;
bool g_drawDirect = false;
} // namespace

CDrawEditorLink* GetPipingEditorLink() { return g_pipingEditor; }
void SetPipingEditorLink(CDrawEditorLink* editor) { g_pipingEditor = editor; }
CDrawEditorLink* GetWiringEditorLink() { return g_wiringEditor; }
void SetWiringEditorLink(CDrawEditorLink* editor) { g_wiringEditor = editor; }
bool IsDrawDirectMode() { return g_drawDirect; }
void SetDrawDirectMode(bool drawDirect) { g_drawDirect = drawDirect; }
