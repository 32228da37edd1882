#include "support/window/GridDriver.h"

#include "shell/widgets/GridCtrl.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>

std::pair<QWidget*, QPoint> GridTargetAt(CGridCtrl& grid, const QPoint& viewportPoint)
{
    const QPoint inGrid = grid.viewport()->mapTo(&grid, viewportPoint);
    QWidget* target = grid.childAt(inGrid);
    if (!target)
        target = &grid;
    return {target, target->mapFrom(&grid, inGrid)};
}

void ClickGridPoint(CGridCtrl& grid, const QPoint& viewportPoint, Qt::MouseButton button)
{
    const auto [target, point] = GridTargetAt(grid, viewportPoint);
    QTest::mouseClick(target, button, Qt::NoModifier, point);
}

void ClickGridCell(CGridCtrl& grid, int row, int column, Qt::MouseButton button)
{
    ClickGridPoint(grid, grid.GetCellRect(row, column).center(), button);
}

QWidget* OpenGridEditor(CGridCtrl& grid, int row, int column)
{
    const auto [target, point] = GridTargetAt(grid, grid.GetCellRect(row, column).center());
    // As the mouse does it: a click, then the double click (QTest's double click alone sends no press).
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, point);
    for (QWidget* child : grid.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

bool TypeIntoGridCell(CGridCtrl& grid, int row, int column, const QString& text)
{
    auto* editor = qobject_cast<QLineEdit*>(OpenGridEditor(grid, row, column));
    if (!editor)
        return false;
    editor->selectAll();
    // Key clicks type ASCII only, and long texts slowly: those are pasted.
    const bool typeable = text.size() <= 100
        && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (typeable)
        QTest::keyClicks(editor, text);
    else
        editor->insert(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The grid's delegate commits Enter once the key's handling is over.
    QCoreApplication::processEvents();
    return true;
}
