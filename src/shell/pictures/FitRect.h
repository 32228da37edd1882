#pragma once
#include <QRect>

// Where a picture of w x h pixels goes inside a frame: one pixel of margin on every side,
// aspect kept, centred; a picture that nearly fills the frame takes the whole inside.
QRect FitRectKeepAspect(int w, int h, const QRect& frame);
