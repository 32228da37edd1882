#pragma once
#include <QRect>
#include <QSize>

// The window's next frame when it switches between the whole work area and a 1024 by 770
// frame centred on it: the small frame when the window has exactly the work area's size, the
// work area otherwise. On a screen of 1024 by 770 or less the small frame keeps the work
// area's extent from 0.
QRect ToggledWindowFrame(QSize current, const QRect& workArea, QSize fullScreen);
