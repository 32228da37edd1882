#pragma once
// Works a grid as the user does: clicks on the cell under a point (in a fixed pane or the grid's
// own viewport), a double click that opens a cell's editor, typing into a cell.
#include <QPoint>
#include <QString>

class CGridCtrl;
class QWidget;

// The widget shown at a point of the grid's viewport, and the point in it.
std::pair<QWidget*, QPoint> GridTargetAt(CGridCtrl& grid, const QPoint& viewportPoint);
void ClickGridPoint(CGridCtrl& grid, const QPoint& viewportPoint, Qt::MouseButton button = Qt::LeftButton);
void ClickGridCell(CGridCtrl& grid, int row, int column, Qt::MouseButton button = Qt::LeftButton);
// Double-clicks the cell; its editor, or null when none opened.
QWidget* OpenGridEditor(CGridCtrl& grid, int row, int column);
// Types the text over the cell's text and presses Enter; false when the cell opened no editor.
bool TypeIntoGridCell(CGridCtrl& grid, int row, int column, const QString& text);
