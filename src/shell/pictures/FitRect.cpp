/*
 * Scales a picture's size by its tighter side to fit inside a frame.
 */
#include "shell/pictures/FitRect.h"

#include <algorithm>
#include <cstdlib>

QRect FitRectKeepAspect(int w, int h, const QRect& frame)
{
    const int gw = frame.width() - 2;
    const int gh = frame.height() - 2;
    if (std::abs(gw - w) < 2 && std::abs(gh - h) < 2)
        return frame.adjusted(1, 1, -1, -1);
    if (gw <= 0 || gh <= 0 || w <= 0 || h <= 0)
        return QRect(frame.left() + 1, frame.top() + 1, 0, 0);  // nothing sensible to scale
    // For 200 x 50 in a 102 x 52 frame, s is max(2, 1) = 2, giving 100 x 25 placed 12 rows below
    // the top margin.
    const double s = std::max(double(w) / gw, double(h) / gh);
    const int fw = int(w / s);
    const int fh = int(h / s);
    return QRect(frame.left() + 1 + (gw - fw) / 2, frame.top() + 1 + (gh - fh) / 2, fw, fh);
}
