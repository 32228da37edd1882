#pragma once
// Colours the program's windows share.
#include <QColor>

inline const QColor kDialogBackground(230, 235, 238);  // dialogs, step pages, grids
inline const QColor kHighlightBackground(49, 106, 197); // picked report-list rows (white text)
inline const QColor kTitleCellBackground(52, 174, 204); // grid title cells, marks of menu entries
inline const QColor kChartBackground(255, 255, 240);   // load and schedule charts
