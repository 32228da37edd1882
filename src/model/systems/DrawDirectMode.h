#pragma once
// The main dialog's selection mode: true while units are drawn directly, without the load and
// selection steps; a drawn indoor unit then brings its own row.
bool IsDrawDirectMode();
void SetDrawDirectMode(bool drawDirect);
