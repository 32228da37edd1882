/*
 * Tests CGridCtrl through its public calls and through real mouse and key events. Most tests build
 * a small shown grid with MakeGrid(), set texts, states, pictures or merges, then read back
 * rectangles, states, signals or painted pixels. Sizes are expected in terms of the 80 x 40 cells
 * MakeGrid() gives, and of the text and check box rectangles CGridDelegate reports. Row and column
 * 0 are usually fixed titles, which follow rules of their own for editing, keys, scrolling and
 * merging.
 */
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "shell/pictures/BitmapFile.h"
#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/GridDelegate.h"
#include "shell/widgets/GridPicture.h"
#include "shell/widgets/WrappedText.h"
#include "shell/widgets/XInfoTip.h"
#include "support/window/GridDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Controllers as the controller page describes them; "NODESC" has no description.
struct Controllers : CControllerTipSource {
    // The path is built from the text the grid hands over, so a tip for the wrong cell shows up as
    // a wrong path: "WRC_A" gives "/pictures/WRC_A.bmp".
    QString GetPictureList(const QString& models) const override { return "/pictures/" + models + ".bmp"; }
    QString GetDescriptionText(const QString& models) const override
    {
        return models == "NODESC" ? QString() : "About " + models;
    }
};

// A shown grid of rows x columns cells, 80 x 40 pixels each, with one fixed row.
std::unique_ptr<CGridCtrl> MakeGrid(int rows, int columns, int fixedRows = 1, int fixedColumns = 0)
{
    auto grid = std::make_unique<CGridCtrl>();
    grid->SetColumnCount(columns);
    grid->SetRowCount(rows);
    grid->SetFixedRowCount(fixedRows);
    grid->SetFixedColumnCount(fixedColumns);
    for (int column = 0; column < columns; ++column)
        grid->SetColumnWidth(column, 80);
    for (int row = 0; row < rows; ++row)
        grid->SetRowHeight(row, 40);
    // The 40 spare pixels each way leave an empty strip beside and below the cells;
    // clicksReportTheCell() clicks there to hit no cell.
    grid->resize(80 * columns + 40, 40 * rows + 40);
    grid->show();
    // QVERIFY returns without a value and so cannot stand in a function that returns the grid; a
    // warning is left in the log instead.
    if (!QTest::qWaitForWindowExposed(grid.get()))
        qWarning("the grid was not shown");
    return grid;
}

// Returns an empty path when the file cannot be written, which callers must check. The file goes
// away with dir, so dir has to outlive every use of the path.
QString WritePicture(const QTemporaryDir& dir, const QString& name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    const QString path = dir.filePath(name);
    if (!WriteDIBFile(path, DDBToDIB(image)))
        return QString();
    return path;
}
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the one it
// is named after, which then runs once per row. Each test builds its own grid, so none depends on
// what another left behind.
class GridCtrlTest : public QObject {
    Q_OBJECT
private slots:
    void pictureStates_data();
    void pictureStates();
    void pictureOnMissingCell();
    void pictureFitting_data();
    void pictureFitting();
    void pictureDrawnInCell();
    void tips_data();
    void tips();
    void controllerTipsNeedTheirSource();
    void hoverShowsTheTip();
    void mergedCells();
    void mergeRefused_data();
    void mergeRefused();
    void hiddenColumns();
    void programWritesSendNothing();
    void typedEditSendsOneEndEdit();
    void escapedEditSendsNothing();
    void readOnlyCellsTakeNoEdit();
    void comboCellTakesTheChoice();
    void checkCellToggles();
    void clicksReportTheCell_data();
    void clicksReportTheCell();
    void fixedCellsStayWhileScrolling();
    void keysStayOutOfFixedCells();
    void wrappedTitleRowSizesToItsText();
    void wrappedTitlesBreakBetweenWords_data();
    void wrappedTitlesBreakBetweenWords();
    void autoSizedColumnShowsItsTextsWhole();
    void columnsFittedToTextsShowThemWhole();
    void columnsFittedToContentsNarrowToThem();
    void fittedColumnsKeepTheLeastWidth();
    void appearanceReadsBack();
    void listModeSelectsTheRow();
};

// ---------------------------------------------------------------- pictures

void GridCtrlTest::pictureStates_data()
{
    // stored is what the test sets; the last two columns are what GetItemState() gives while the
    // picture is there and after it is taken away.
    QTest::addColumn<int>("row");
    QTest::addColumn<unsigned>("stored");
    QTest::addColumn<bool>("selectedAndFocused");
    QTest::addColumn<unsigned>("withPicture");
    QTest::addColumn<unsigned>("withoutPicture");
    QTest::newRow("plain cell") << 1 << 0u << false << unsigned(GVIS_READONLY) << 0u;
    // A picture adds the read-only bit and leaves the others alone, so the modified mark is there
    // before, during and after.
    QTest::newRow("editable, modified") << 1 << unsigned(GVIS_MODIFIED) << false
                                        << unsigned(GVIS_READONLY | GVIS_MODIFIED) << unsigned(GVIS_MODIFIED);
    // Taking the picture away clears the read-only bit even when the cell had it beforehand.
    QTest::newRow("already read-only") << 1 << unsigned(GVIS_READONLY) << false << unsigned(GVIS_READONLY) << 0u;
    QTest::newRow("selected and focused") << 1 << 0u << true << unsigned(GVIS_READONLY | GVIS_SELECTED | GVIS_FOCUSED)
                                          << unsigned(GVIS_SELECTED | GVIS_FOCUSED);
    // The fixed bits come from the cell's place in row 0: nothing is stored, yet they are read
    // back.
    QTest::newRow("fixed title") << 0 << 0u << false << unsigned(GVIS_READONLY | GVIS_FIXED | GVIS_FIXEDROW)
                                 << unsigned(GVIS_FIXED | GVIS_FIXEDROW);
}

void GridCtrlTest::pictureStates()
{
    QFETCH(int, row);
    QFETCH(unsigned, stored);
    QFETCH(bool, selectedAndFocused);
    QFETCH(unsigned, withPicture);
    QFETCH(unsigned, withoutPicture);
    auto grid = MakeGrid(3, 3);
    // Setting the focused bit also moves the grid's focus cell, which the next line checks.
    QVERIFY(grid->SetItemState(row, 1, stored | (selectedAndFocused ? GVIS_SELECTED | GVIS_FOCUSED : 0u)));
    QCOMPARE(grid->GetFocusCell() == (CCellID{row, 1}), selectedAndFocused);

    QVERIFY(grid->SetItemPicture(row, 1, "/pictures/unit.bmp"));
    QCOMPARE(grid->GetItemState(row, 1), withPicture);
    QCOMPARE(grid->GetItemPicture(row, 1), QString("/pictures/unit.bmp"));
    QVERIFY(!grid->IsCellEditable(row, 1));

    // An empty path removes the picture. Ordinary cells can then be edited again, while the title
    // in row 0 stays closed because it is fixed.
    QVERIFY(grid->SetItemPicture(row, 1, QString()));
    QCOMPARE(grid->GetItemState(row, 1), withoutPicture);
    QCOMPARE(grid->IsCellEditable(row, 1), row > 0);
}

void GridCtrlTest::pictureOnMissingCell()
{
    auto grid = MakeGrid(2, 2);
    // Rows run from 0 to 1, so row 2 is the first one missing. Writes report failure, and reads
    // give an empty text.
    QVERIFY(!grid->SetItemPicture(2, 0, "/pictures/unit.bmp"));
    QVERIFY(!grid->SetItemPicture(0, -1, "/pictures/unit.bmp"));
    QCOMPARE(grid->GetItemPicture(2, 0), QString());
}

void GridCtrlTest::pictureFitting_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("drawn");
    // The cell keeps 2 pixels clear at the left and right and 1 above and below, so 80 x 40 leaves
    // 76 x 38 for the picture.
    QTest::newRow("same shape as the cell") << QSize(100, 50) << QRect(0, 0, 80, 40) << QRect(2, 1, 76, 38);
    QTest::newRow("cell away from the corner") << QSize(100, 50) << QRect(30, 40, 80, 40) << QRect(32, 41, 76, 38);
    // The height limits: 38 / 100 of 50 x 100 is 19 x 38, and half of the 57 columns left over,
    // 28, puts it at 2 + 28 = 30.
    QTest::newRow("tall picture takes the height") << QSize(50, 100) << QRect(0, 0, 80, 40) << QRect(30, 1, 19, 38);
    // The width limits: 20 * 76 / 200 = 7.6 is cut to 7 rows, and half of the 31 left over, 15,
    // puts the top at 1 + 15 = 16.
    QTest::newRow("wide picture takes the width") << QSize(200, 20) << QRect(0, 0, 80, 40) << QRect(2, 16, 76, 7);
    QTest::newRow("small picture grows") << QSize(10, 10) << QRect(0, 0, 80, 40) << QRect(21, 1, 38, 38);
    // A picture without size has no shape to keep, so nothing is drawn.
    QTest::newRow("empty picture") << QSize(0, 0) << QRect(0, 0, 80, 40) << QRect();
}

void GridCtrlTest::pictureFitting()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, cell);
    QFETCH(QRect, drawn);
    QCOMPARE(FitGridPicture(picture, cell), drawn);
}

void GridCtrlTest::pictureDrawnInCell()
{
    QTemporaryDir dir;
    const QString red = WritePicture(dir, "red.bmp", QSize(100, 50), Qt::red);
    QVERIFY(!red.isEmpty());
    auto grid = MakeGrid(3, 3);
    // A known background makes the uncovered pixels testable, both beside the picture and in the
    // cell whose file is missing.
    grid->SetTextBkColor(Qt::white);
    grid->SetItemPicture(1, 1, red);
    // Nothing is written under this name: the cell must show its plain background.
    grid->SetItemPicture(1, 2, dir.filePath("missing.bmp"));
    grid->SetItemPicture(2, 1, red);
    // A cell's own background colour wins over its picture, so the centre of this cell is expected
    // green, not red.
    grid->SetItemBkColour(2, 1, Qt::green);

    const QImage shown = grid->viewport()->grab().toImage();
    const QRect cell = grid->GetCellRect(1, 1);
    QCOMPARE(cell.size(), QSize(80, 40));
    QCOMPARE(QColor(shown.pixel(cell.center())), QColor(Qt::red));
    // 76 x 38 from (2, 1): the first column of the cell stays clear.
    QCOMPARE(QColor(shown.pixel(cell.left() + 1, cell.center().y())), QColor(Qt::white));
    // The picture begins at the third column of the cell, so one pixel further right than the
    // check above it is already red.
    QCOMPARE(QColor(shown.pixel(cell.left() + 2, cell.center().y())), QColor(Qt::red));
    QCOMPARE(QColor(shown.pixel(grid->GetCellRect(1, 2).center())), QColor(Qt::white));
    QCOMPARE(QColor(shown.pixel(grid->GetCellRect(2, 1).center())), QColor(Qt::green));
}

// ---------------------------------------------------------------- tips

void GridCtrlTest::tips_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    // The path comes from the unit, which only tips() creates, so the rows hold this mark and
    // tips() puts GetSeriesBitmapName() in its place.
    const QString unitPicture = "(unit)";
    // Kind 0 answers for column 5 but describes the controllers named one column to the right;
    // kind 1 does the same with columns 1 and 2.
    QTest::newRow("0: controllers of column 6") << 0 << 1 << 5 << true << "About WRC_A" << "/pictures/WRC_A.bmp";
    QTest::newRow("0: title row") << 0 << 0 << 5 << false << "" << "";
    QTest::newRow("0: other column") << 0 << 1 << 6 << false << "" << "";
    // A missing description does not suppress the tip: it appears with its picture and an empty
    // text.
    QTest::newRow("0: no description") << 0 << 2 << 5 << true << "" << "/pictures/NODESC.bmp";
    QTest::newRow("1: controllers of column 2") << 1 << 1 << 1 << true << "About CCM_B" << "/pictures/CCM_B.bmp";
    QTest::newRow("1: other column") << 1 << 1 << 5 << false << "" << "";
    QTest::newRow("3: type column") << 3 << 1 << 6 << true << "Ceiling cassette" << unitPicture;
    QTest::newRow("3: model column") << 3 << 1 << 7 << true << "Ceiling cassette" << unitPicture;
    QTest::newRow("3: other column") << 3 << 1 << 5 << false << "" << "";
    // Grid row 1 belongs to the first project row. The project has just that one, so row 2 has
    // nothing to describe.
    QTest::newRow("3: no project row") << 3 << 2 << 6 << false << "" << "";
    QTest::newRow("3: title row") << 3 << 0 << 6 << false << "" << "";
    QTest::newRow("none chosen") << -1 << 1 << 5 << false << "" << "";
    QTest::newRow("unknown kind") << 2 << 1 << 5 << false << "" << "";
    QTest::newRow("missing cell") << 0 << 9 << 5 << false << "" << "";
}

void GridCtrlTest::tips()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    // Tips of kind 3 take their text from this project although no call here hands it to the grid,
    // so it has to exist while TipAt() runs.
    CProject project;
    auto* projectRow = new CRowData;
    projectRow->m_Unit.m_szContents = "Ceiling cassette";
    project.m_RowList.append(projectRow);
    if (picture == "(unit)")
        picture = projectRow->m_Unit.GetSeriesBitmapName();

    // The grid gets only the address of the source, so the source is declared first and destroyed
    // after the grid.
    Controllers controllers;
    auto grid = MakeGrid(3, 8);
    grid->SetControllerTipSource(&controllers);
    grid->SetTipKind(kind);
    grid->SetItemText(1, 6, "WRC_A");
    grid->SetItemText(2, 6, "NODESC");
    grid->SetItemText(1, 2, "CCM_B");

    const std::optional<CGridTip> tip = grid->TipAt(row, column);
    QCOMPARE(tip.has_value(), shown);
    // Text and picture can be compared only when there is a tip; for the other rows its absence is
    // the whole result.
    if (tip) {
        QCOMPARE(tip->text, text);
        QCOMPARE(tip->picture, picture);
    }
}

void GridCtrlTest::controllerTipsNeedTheirSource()
{
    auto grid = MakeGrid(3, 8);
    // Kind and text are set as for a working tip, so the missing source is the one thing that can
    // hold it back.
    grid->SetTipKind(0);
    grid->SetItemText(1, 6, "WRC_A");
    QVERIFY(!grid->TipAt(1, 5));
}

void GridCtrlTest::hoverShowsTheTip()
{
    Controllers controllers;
    // Declared before the grid, which is given its address, and so destroyed after it.
    CXInfoTip tip;
    auto grid = MakeGrid(3, 8);
    grid->SetTipKind(0);
    grid->SetControllerTipSource(&controllers);
    grid->SetTipWindow(&tip);
    grid->SetItemText(1, 6, "WRC_A");
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));

    QTest::mouseMove(grid->viewport(), grid->GetCellRect(1, 5).center());
    // The tip may appear only after some turns of the event loop, so the check keeps handling
    // events until it is visible or time runs out.
    QTRY_VERIFY(tip.isVisible());
    QCOMPARE(tip.GetText(), QString("About WRC_A"));
    QCOMPARE(tip.GetPicture(), QString("/pictures/WRC_A.bmp"));

    // Column 4 has no tip of kind 0, so moving there from column 5 has to hide the window.
    QTest::mouseMove(grid->viewport(), grid->GetCellRect(1, 4).center());
    QTRY_VERIFY(!tip.isVisible());
}

// ---------------------------------------------------------------- merges and sizes

void GridCtrlTest::mergedCells()
{
    auto grid = MakeGrid(5, 4);
    grid->SetItemText(1, 1, "shown");
    grid->SetItemText(2, 2, "kept unseen");
    // The arguments are first row, first column, last row, last column, while GetMergedRange()
    // answers with a QRect whose x and width count columns and whose y and height count rows.
    QVERIFY(grid->MergeCells(1, 1, 2, 2));
    QCOMPARE(grid->GetMergedRange(2, 2), QRect(1, 1, 2, 2));
    // A cell outside a merge is reported as a range of one by one.
    QCOMPARE(grid->GetMergedRange(3, 3), QRect(3, 3, 1, 1));
    QCOMPARE(grid->GetCellRect(1, 1).size(), QSize(160, 80));
    // A point anywhere in the merge belongs to its top left cell, even where cell (2, 2) used to
    // be.
    QCOMPARE(grid->GetCellFromPt(grid->GetCellRect(2, 2).center()), (CCellID{1, 1}));
    // Merging only hides the covered cells; their texts stay stored.
    QCOMPARE(grid->GetItemText(2, 2), QString("kept unseen"));

    // A title row may be merged across its columns.
    QVERIFY(grid->MergeCells(0, 0, 0, 1));
    QCOMPARE(grid->GetCellRect(0, 0).size(), QSize(160, 40));

    // Cutting the rows drops the merge they held.
    grid->SetRowCount(2);
    QCOMPARE(grid->GetMergedRange(1, 1), QRect(1, 1, 1, 1));
    // Adding the rows again does not bring the merge back: cell (1, 1) has its single size.
    grid->SetRowCount(5);
    QCOMPARE(grid->GetCellRect(1, 1).size(), QSize(80, 40));

    // The merge in the title row lay outside the removed rows and lasted until here.
    grid->UnmergeAllCells();
    QCOMPARE(grid->GetCellRect(0, 0).size(), QSize(80, 40));
}

void GridCtrlTest::mergeRefused_data()
{
    QTest::addColumn<QRect>("range");  // columns left-right, rows top-bottom
    QTest::newRow("across the fixed row") << QRect(QPoint(1, 0), QPoint(1, 1));
    QTest::newRow("across the fixed column") << QRect(QPoint(0, 2), QPoint(1, 2));
    // Shares column 2 of rows 3 and 4 with the merge that mergeRefused() makes first.
    QTest::newRow("over a merge") << QRect(QPoint(2, 3), QPoint(3, 4));
    // The grid has five rows, so row 4 exists and row 5 does not; a range partly outside is
    // refused as a whole.
    QTest::newRow("outside the grid") << QRect(QPoint(2, 4), QPoint(2, 5));
    // The last column lies before the first. The QRect has width 0, and left + width - 1 still
    // gives the reversed column 2.
    QTest::newRow("reversed") << QRect(QPoint(3, 2), QPoint(2, 2));
}

void GridCtrlTest::mergeRefused()
{
    QFETCH(QRect, range);
    auto grid = MakeGrid(5, 4, 1, 1);
    // This merge is allowed and must come first: one row of the table overlaps it, and it must be
    // unchanged after every refusal.
    QVERIFY(grid->MergeCells(3, 2, 4, 2));
    QVERIFY(!grid->MergeCells(range.top(), range.left(), range.top() + range.height() - 1,
                              range.left() + range.width() - 1));
    QCOMPARE(grid->GetMergedRange(1, 1), QRect(1, 1, 1, 1));
    // Column 2, row 3, one column wide and two rows high, as merged at the start.
    QCOMPARE(grid->GetMergedRange(3, 2), QRect(2, 3, 1, 2));
}

void GridCtrlTest::hiddenColumns()
{
    auto grid = MakeGrid(3, 5, 1, 1);
    // Width 0 hides the column. Its neighbours must then touch, both in the title row and below
    // it.
    grid->SetColumnWidth(2, 0);
    QCOMPARE(grid->GetColumnWidth(2), 0);
    QCOMPARE(grid->GetCellRect(1, 3).left(), grid->GetCellRect(1, 1).right() + 1);
    QCOMPARE(grid->GetCellRect(0, 3).left(), grid->GetCellRect(0, 1).right() + 1);

    // Moving right from column 1 passes over the hidden column.
    grid->SetFocusCell(1, 1);
    QTest::keyClick(grid.get(), Qt::Key_Right);
    QCOMPARE(grid->GetFocusCell(), (CCellID{1, 3}));

    // Giving the column a width again is all it takes to show it.
    grid->SetColumnWidth(2, 100);
    QCOMPARE(grid->GetColumnWidth(2), 100);
    QCOMPARE(grid->GetCellRect(1, 3).left(), grid->GetCellRect(1, 2).right() + 1);

    // A hidden fixed column takes its pane's room too.
    grid->SetColumnWidth(0, 0);
    QCOMPARE(grid->GetCellRect(1, 1).left(), 0);
    // With the fixed column gone, x = 5 falls in column 1, and y = 60 lies in row 1, which spans
    // 40 to 79.
    QCOMPARE(grid->GetCellFromPt(QPoint(5, 60)), (CCellID{1, 1}));
}

// ---------------------------------------------------------------- what the page is told

void GridCtrlTest::programWritesSendNothing()
{
    auto grid = MakeGrid(3, 3);
    // The spies are connected before the first write, so a signal from any of the calls below
    // would be counted.
    QSignalSpy ended(grid.get(), &CGridCtrl::editEnded);
    QSignalSpy toggled(grid.get(), &CGridCtrl::checkToggled);
    QSignalSpy focused(grid.get(), &CGridCtrl::focusCellChanged);
    grid->SetFocusCell(1, 1);
    grid->SetItemText(1, 1, "30");
    grid->SetItemState(2, 2, GVIS_FOCUSED | GVIS_SELECTED | GVIS_MODIFIED);
    grid->SetCellType(1, 2, GridCellKind::Check);
    grid->SetCheck(1, 2, true);
    grid->SetItemPicture(2, 1, "/pictures/unit.bmp");
    // Only the title row remains, so the focused cell is removed as well, and even that must not
    // be reported.
    grid->SetRowCount(1);
    grid->SetRowCount(4);
    // Signals that were queued instead of sent at once are delivered here, before the counts are
    // read.
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 0);
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(focused.count(), 0);
    // Rows added again start empty: the "30" went with the old row.
    QCOMPARE(grid->GetItemText(1, 1), QString());
}

void GridCtrlTest::typedEditSendsOneEndEdit()
{
    auto grid = MakeGrid(3, 3);
    grid->SetItemText(1, 1, "12");
    QSignalSpy ended(grid.get(), &CGridCtrl::editEnded);
    auto* editor = qobject_cast<QLineEdit*>(OpenGridEditor(*grid, 1, 1));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("12"));
    // The typed text replaces the old one, so the cell ends up with "30" and not "1230".
    QTest::keyClicks(editor, "30");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 1);
    // The signal carries the row first, then the column.
    QCOMPARE(ended.at(0), (QList<QVariant>{1, 1}));
    QCOMPARE(grid->GetItemText(1, 1), QString("30"));
    // A typed change leaves the modified mark on the cell.
    QVERIFY(grid->GetItemState(1, 1) & GVIS_MODIFIED);
}

void GridCtrlTest::escapedEditSendsNothing()
{
    auto grid = MakeGrid(3, 3);
    grid->SetItemText(1, 1, "12");
    QSignalSpy ended(grid.get(), &CGridCtrl::editEnded);
    auto* editor = qobject_cast<QLineEdit*>(OpenGridEditor(*grid, 1, 1));
    QVERIFY(editor);
    QTest::keyClicks(editor, "30");
    // Escape drops what was typed: no signal goes out and the cell keeps "12".
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 0);
    QCOMPARE(grid->GetItemText(1, 1), QString("12"));
}

void GridCtrlTest::readOnlyCellsTakeNoEdit()
{
    auto grid = MakeGrid(3, 3, 1, 1);
    grid->SetItemState(1, 1, GVIS_READONLY);
    QVERIFY(!OpenGridEditor(*grid, 1, 1));
    QVERIFY(!OpenGridEditor(*grid, 0, 1));  // fixed title
    QVERIFY(!OpenGridEditor(*grid, 2, 0));  // fixed column
    // The switch for the whole grid closes even cell (2, 2), which has no read-only state; the
    // same cell opens again once it is back on.
    grid->SetEditable(false);
    QVERIFY(!OpenGridEditor(*grid, 2, 2));
    grid->SetEditable(true);
    QVERIFY(OpenGridEditor(*grid, 2, 2));
}

void GridCtrlTest::comboCellTakesTheChoice()
{
    auto grid = MakeGrid(3, 3);
    grid->SetCellType(1, 1, GridCellKind::Combo);
    // The choices are offered in this order, so one step down from "High" is "Middle".
    grid->SetItemOptions(1, 1, {"High", "Middle", "Low"});
    grid->SetItemText(1, 1, "High");
    QSignalSpy ended(grid.get(), &CGridCtrl::editEnded);
    auto* combo = qobject_cast<QComboBox*>(OpenGridEditor(*grid, 1, 1));
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QString("High"));
    // The choice is taken over at once, without Return and with a single signal.
    QTest::keyClick(combo, Qt::Key_Down);
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(grid->GetItemText(1, 1), QString("Middle"));
    // The box may disappear only on a later turn of the event loop, so wait for it.
    QTRY_VERIFY(!grid->viewport()->findChild<QComboBox*>());
}

void GridCtrlTest::checkCellToggles()
{
    auto grid = MakeGrid(3, 3);
    grid->SetCellType(1, 1, GridCellKind::Check);
    grid->SetCellType(2, 1, GridCellKind::Check);
    // The second box is read-only and must ignore a click right in its middle.
    grid->SetItemState(2, 1, GVIS_READONLY);
    QSignalSpy toggled(grid.get(), &CGridCtrl::checkToggled);
    QSignalSpy ended(grid.get(), &CGridCtrl::editEnded);

    ClickGridPoint(*grid, CGridDelegate::CheckRect(grid->GetCellRect(1, 1)).center());
    QTRY_COMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0), (QList<QVariant>{1, 1}));
    // The signal and the stored state change together: one click, one signal, and the box is
    // ticked.
    QVERIFY(grid->GetCheck(1, 1));
    // A click beside the box leaves it.
    ClickGridPoint(*grid, grid->GetCellRect(1, 1).center() + QPoint(20, 0));
    ClickGridPoint(*grid, CGridDelegate::CheckRect(grid->GetCellRect(2, 1)).center());
    // Gives a late signal the chance to arrive before the count is expected to be still 1.
    QCoreApplication::processEvents();
    QCOMPARE(toggled.count(), 1);
    QVERIFY(grid->GetCheck(1, 1));
    QVERIFY(!grid->GetCheck(2, 1));
    // Ticking a box is reported by checkToggled alone and never counts as an edit.
    QCOMPARE(ended.count(), 0);
}

void GridCtrlTest::clicksReportTheCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("right");
    QTest::newRow("left on a cell") << 2 << 2 << false;
    QTest::newRow("right on a cell") << 2 << 2 << true;
    QTest::newRow("left on a title") << 0 << 2 << false;
    QTest::newRow("right on a title") << 0 << 2 << true;
    QTest::newRow("right on the fixed column") << 1 << 0 << true;
    QTest::newRow("left on the corner") << 0 << 0 << false;
    // A click that hits no cell is still reported, as row -1 and column -1.
    QTest::newRow("right outside the cells") << -1 << -1 << true;
}

void GridCtrlTest::clicksReportTheCell()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, right);
    auto grid = MakeGrid(3, 3, 1, 1);
    QSignalSpy left(grid.get(), &CGridCtrl::cellLeftClicked);
    QSignalSpy rightSpy(grid.get(), &CGridCtrl::cellRightClicked);
    // Three rows of 40 end at y = 120, while the grid is 160 high, so a point 5 above the
    // viewport's lower edge lies below the last row.
    const QPoint point = row >= 0 ? grid->GetCellRect(row, column).center() : QPoint(20, grid->viewport()->height() - 5);
    ClickGridPoint(*grid, point, right ? Qt::RightButton : Qt::LeftButton);
    // The spy of the pressed button must have exactly one entry and the other none, so a click
    // reported as both kinds fails too.
    QSignalSpy& reported = right ? rightSpy : left;
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0), (QList<QVariant>{row, column}));
    QCOMPARE((right ? left : rightSpy).count(), 0);
}

void GridCtrlTest::fixedCellsStayWhileScrolling()
{
    // 40 rows and 12 columns take 1600 x 960 pixels, far more than the 400 x 300 below, so both
    // scroll bars have a range.
    auto grid = MakeGrid(40, 12, 1, 1);
    grid->resize(400, 300);
    grid->SetItemText(0, 1, "Title");
    // Lets the new size take effect before the scroll bars' maximum values are read.
    QCoreApplication::processEvents();
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    QCOMPARE(grid->GetCellRect(0, 0).topLeft(), QPoint(0, 0));
    // Title cells stay at the top while they move sideways with their columns, and cells of the
    // fixed column do the reverse, so only the edge that stands still is checked.
    QCOMPARE(grid->GetCellRect(0, 5).top(), 0);
    QCOMPARE(grid->GetCellRect(7, 0).left(), 0);
    QCOMPARE(grid->GetCellFromPt(QPoint(5, 5)), (CCellID{0, 0}));
    // Only the column is certain here: which row lies at y = 60 depends on how far the grid has
    // scrolled.
    QCOMPARE(grid->GetCellFromPt(QPoint(5, 60)).col, 0);
    QCOMPARE(grid->GetCellFromPt(QPoint(100, 5)).row, 0);

    // A cell scrolled into view comes out below the fixed row, not under it.
    grid->scrollTo(grid->model()->index(5, 1));
    // Row 5 stops right below the fixed row, 40 high, and column 1 right beside the fixed column,
    // 80 wide.
    QCOMPARE(grid->GetCellRect(5, 1).top(), 40);
    QCOMPARE(grid->GetCellRect(5, 1).left(), 80);
}

void GridCtrlTest::keysStayOutOfFixedCells()
{
    auto grid = MakeGrid(3, 3, 1, 1);
    grid->SetFocusCell(1, 1);
    // The spy starts after SetFocusCell(), so it counts moves made by keys alone.
    QSignalSpy focused(grid.get(), &CGridCtrl::focusCellChanged);
    // Cell (1, 1) borders on both fixed panes, so Up and Left have nowhere to go and must not
    // report a change either.
    QTest::keyClick(grid.get(), Qt::Key_Up);
    QTest::keyClick(grid.get(), Qt::Key_Left);
    QCOMPARE(grid->GetFocusCell(), (CCellID{1, 1}));
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QCOMPARE(grid->GetFocusCell(), (CCellID{2, 1}));
    QCOMPARE(focused.count(), 1);
    QCOMPARE(focused.at(0), (QList<QVariant>{2, 1}));
}

void GridCtrlTest::wrappedTitleRowSizesToItsText()
{
    auto grid = MakeGrid(2, 2);
    grid->SetItemText(0, 0, "Estimated Cooling Load Index kW/m^2");
    grid->SetItemText(0, 1, "No.");
    // The row becomes as high as its tallest text needs. The title has to break into at least
    // three lines in a column of 80.
    grid->AutoSizeRow(0);
    const int lineHeight = QFontMetrics(grid->GetItemFont(0, 0)).height();
    QVERIFY2(grid->GetRowHeight(0) >= 3 * lineHeight, qPrintable(QString::number(grid->GetRowHeight(0))));
    grid->SetItemText(0, 0, "No.");
    // Sizing works downwards as well: once both titles fit on one line the row shrinks below two.
    grid->AutoSizeRow(0);
    QVERIFY(grid->GetRowHeight(0) < 2 * lineHeight);
}

void GridCtrlTest::wrappedTitlesBreakBetweenWords_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("German room name") << QString("Raumname");
    QTest::newRow("Russian name") << QString::fromUtf8("Название");
    QTest::newRow("long last word") << QString("Estimated Cooling Load Index Kühllastkennzahl");
    QTest::newRow("unit after a long word") << QString::fromUtf8("Холодильная нагрузка Btu/h");
}

void GridCtrlTest::wrappedTitlesBreakBetweenWords()
{
    // A narrow title column widens to its longest word; every line then ends at a space.
    QFETCH(QString, title);
    auto grid = MakeGrid(2, 2);
    grid->SetColumnWidth(1, 50);
    grid->SetItemText(0, 1, title);
    // Sizing the row may also widen a column, here column 1 from 50, because a title must not be
    // broken inside a word.
    grid->AutoSizeRow(0);
    const QFont font = grid->GetItemFont(0, 1);
    // The width left for text inside the cell, which is where the title is wrapped; the height of
    // 100 plays no part in it.
    const int textWidth = CGridDelegate::TextRect(QRect(0, 0, grid->GetColumnWidth(1), 100), false).width();
    const QStringList lines = WrapTextLines(title, font, textWidth).split('\n');
    // A break inside a word would come back as an extra space, so equality proves that each line
    // ends where the title had a space.
    QCOMPARE(lines.join(' '), title);
    // A lone "h" would mean that "Btu/h" was split after its slash.
    QVERIFY2(!lines.contains("h"), qPrintable(lines.join('|')));
    QVERIFY(grid->GetRowHeight(0) >= WrappedTextHeight(title, font, textWidth));
    // A column wide enough keeps its width.
    grid->SetColumnWidth(1, 400);
    grid->AutoSizeRow(0);
    QCOMPARE(grid->GetColumnWidth(1), 400);
}

void GridCtrlTest::autoSizedColumnShowsItsTextsWhole()
{
    auto grid = MakeGrid(4, 3, 1, 1);
    // The text the column must be sized for, longer than the title and the number in the same
    // column.
    const QString longest = "380-415V/3N~/50Hz";
    grid->SetItemText(0, 1, "Model");
    grid->SetItemText(1, 1, longest);
    grid->SetItemText(2, 1, "7");
    // Merged across columns: its text belongs to both, and widens neither.
    grid->SetItemText(3, 1, longest + longest);
    QVERIFY(grid->MergeCells(3, 1, 3, 2));
    grid->AutoSizeColumn(1);
    const QRect cell(0, 0, grid->GetColumnWidth(1), 30);
    const int room = CGridDelegate::TextRect(cell, false).width();
    const QFontMetrics metrics(grid->GetItemFont(1, 1));
    // elidedText() gives the text back unchanged only if it fits into the width.
    QCOMPARE(metrics.elidedText(longest, Qt::ElideRight, room), longest);
    // The upper bound: room for the longest text once, plus 10. Had the merged cell with its
    // doubled text counted, the column would be about twice as wide.
    QVERIFY2(room < metrics.horizontalAdvance(longest + longest) / 2 + 10, qPrintable(QString::number(room)));
    // A fixed title wraps by default, yet fits on one line too.
    grid->SetItemText(2, 0, "MaxIndoorUnitNo");
    grid->AutoSizeColumn(0);
    // Strictly wider than the text, since the cell's margins take part of the width.
    QVERIFY(grid->GetColumnWidth(0) > metrics.horizontalAdvance("MaxIndoorUnitNo"));
    // The second argument limits the width: the text needs more, and the column still stops at 50.
    grid->AutoSizeColumn(1, 50);
    QCOMPARE(grid->GetColumnWidth(1), 50);
}

void GridCtrlTest::columnsFittedToTextsShowThemWhole()
{
    // Narrow columns: a wrapped title that would break inside "Controllers", a cut room name, a
    // hidden column, and a wide column that must keep its width.
    auto grid = MakeGrid(3, 4);
    grid->SetColumnWidth(0, 40);
    grid->SetColumnWidth(1, 40);
    grid->SetColumnWidth(2, 0);
    grid->SetColumnWidth(3, 300);
    // Too low for one line of text, so the row has to grow along with its columns.
    grid->SetRowHeight(0, 10);
    grid->SetItemText(0, 0, "Controllers");
    grid->SetItemText(0, 1, "Модель внутр. блока");
    grid->SetItemText(1, 1, "Open-plan office");
    // A text in the hidden column must not bring the column back.
    grid->SetItemText(1, 2, "Meeting room");
    grid->SetItemText(1, 3, "7");
    // Merged across columns: its text belongs to both, and widens neither.
    grid->SetItemText(2, 0, "Reception, waiting area and cloakroom of the ground floor");
    QVERIFY(grid->MergeCells(2, 0, 2, 1));
    grid->FitColumnsToTexts();
    // Row 2 is left out because its merged text is meant to be wider than the columns, and column
    // 2 because it is hidden.
    for (int row = 0; row < 2; ++row)
        for (int column : {0, 1, 3}) {
            // Asked after the fit, so the size belongs to the new column widths: a wrapped text
            // needs fewer lines in a wider column.
            const QSize needed = grid->NeededCellSize(row, column);
            QVERIFY2(grid->GetColumnWidth(column) >= needed.width() && grid->GetRowHeight(row) >= needed.height(),
                     qPrintable(grid->GetItemText(row, column)));
        }
    // The title's lines end between words.
    const QFont font = grid->GetItemFont(0, 0);
    const int textWidth = CGridDelegate::TextRect(QRect(0, 0, grid->GetColumnWidth(0), 100), false).width();
    // Wrapping puts a line break where a line ends, so an unchanged text means the word stayed
    // whole.
    QCOMPARE(WrapTextLines("Controllers", font, textWidth), QStringLiteral("Controllers"));
    QCOMPARE(grid->GetColumnWidth(2), 0);
    QCOMPARE(grid->GetColumnWidth(3), 300);
    // Even both columns together are narrower than the merged text, so it cannot have widened
    // them.
    QVERIFY(grid->GetColumnWidth(0) + grid->GetColumnWidth(1)
            < QFontMetrics(grid->GetItemFont(2, 0)).horizontalAdvance("Reception, waiting area and cloakroom of the ground floor"));
    // One line fits into 40 already, so the row keeps its height.
    QCOMPARE(grid->GetRowHeight(1), 40);
}

void GridCtrlTest::columnsFittedToContentsNarrowToThem()
{
    // Wide columns: a title with a short number under it, a 60 x 30 picture in rows of 40, a check
    // box alone, an empty column, a hidden one.
    QTemporaryDir dir;
    const QString picture = WritePicture(dir, "controller.bmp", QSize(60, 30), Qt::blue);
    QVERIFY(!picture.isEmpty());
    auto grid = MakeGrid(2, 5);
    for (int column = 0; column < 4; ++column)
        grid->SetColumnWidth(column, 200);
    grid->SetColumnWidth(4, 0);
    grid->SetItemText(0, 0, "Модель внутр. блока");
    grid->SetItemText(1, 0, "12");
    grid->SetItemPicture(1, 1, picture);
    grid->SetCellType(1, 2, GridCellKind::Check);
    grid->SetItemText(1, 4, "hidden");
    // Zero means that the column holds nothing to fit, and fitting leaves such a column as it is.
    QCOMPARE(grid->NeededColumnWidth(3), 0);
    const QString title = grid->GetItemText(0, 0);
    // The title's width plus one pixel, plus what a cell keeps free around its text: the 80 of a
    // sample cell less the width of its text rectangle.
    const int oneLine = QFontMetrics(grid->GetItemFont(0, 0)).horizontalAdvance(title) + 1
        + 80 - CGridDelegate::TextRect(QRect(0, 0, 80, 40), false).width();
    const int lineHeight = QFontMetrics(grid->GetItemFont(0, 0)).height();
    // Too narrow for the title on one line beside the others: its longest word sets the first
    // column, under 200 and whole, on three lines.
    grid->resize(300, 200);
    grid->FitColumnsToContents();
    // At this width the first column gets just what its wrapped title needs, well below the 200 it
    // started with.
    QCOMPARE(grid->GetColumnWidth(0), grid->NeededCellSize(0, 0).width());
    QVERIFY(grid->GetColumnWidth(0) < 100);
    QVERIFY(grid->GetRowHeight(0) >= 3 * lineHeight);
    // Room enough: the title goes back on one line.
    grid->resize(500, 200);
    // The second fit starts from the narrow columns the first one left, so fitting must be able to
    // widen a column too.
    grid->FitColumnsToContents();
    QCOMPARE(grid->GetColumnWidth(0), oneLine);
    // The picture keeps the row's height: twice as wide as high.
    QCOMPARE(grid->GetColumnWidth(1), 80);
    // The box must lie whole inside its column, and that column must be narrower than the row is
    // high.
    const QRect box = CGridDelegate::CheckRect(QRect(0, 0, grid->GetColumnWidth(2), 40));
    QVERIFY(box.right() < grid->GetColumnWidth(2));
    QVERIFY(grid->GetColumnWidth(2) < 40);
    // The empty column keeps its 200, and the hidden one stays hidden in spite of its text.
    QCOMPARE(grid->GetColumnWidth(3), 200);
    QCOMPARE(grid->GetColumnWidth(4), 0);
}

void GridCtrlTest::fittedColumnsKeepTheLeastWidth()
{
    // A table of figures whose columns are 60 wide at least: a short title over short figures
    // keeps 60, a long one widens to its longest word, an empty column keeps its width.
    auto grid = MakeGrid(2, 3);
    // The least width holds for columns with contents; the checks below expect 60 for the short
    // texts and 0 for the empty column.
    grid->SetLeastColumnWidth(60);
    for (int column = 0; column < 3; ++column)
        grid->SetColumnWidth(column, 200);
    grid->SetItemText(0, 0, "pre");
    grid->SetItemText(1, 0, "20");
    grid->SetItemText(0, 1, QStringLiteral("Kombinationsverhältnis (%)"));
    grid->SetItemText(1, 1, "100");
    // Too narrow for the long title on one line beside the others, so its longest word decides the
    // second column.
    grid->resize(300, 200);
    QCOMPARE(grid->NeededColumnWidth(0), 60);
    QCOMPARE(grid->NeededColumnWidth(2), 0);
    grid->FitColumnsToContents();
    QCOMPARE(grid->GetColumnWidth(0), 60);
    QCOMPARE(grid->GetColumnWidth(1), grid->NeededCellSize(0, 1).width());
    QVERIFY(grid->GetColumnWidth(1) > 60);
    QCOMPARE(grid->GetColumnWidth(2), 200);
}

void GridCtrlTest::appearanceReadsBack()
{
    auto grid = MakeGrid(3, 3);
    // Built from the grid's own font, so the weight is the one difference from the cells that have
    // no font set.
    QFont bold = grid->font();
    bold.setBold(true);
    QVERIFY(grid->SetItemFont(1, 1, bold));
    QVERIFY(grid->SetItemFgColour(1, 1, Qt::red));
    QVERIFY(grid->SetItemBkColour(1, 1, Qt::yellow));
    QVERIFY(grid->SetItemFormat(1, 1, Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(grid->GetItemFont(1, 1), bold);
    QCOMPARE(grid->GetItemFgColour(1, 1), QColor(Qt::red));
    QCOMPARE(grid->GetItemBkColour(1, 1), QColor(Qt::yellow));
    QCOMPARE(grid->GetItemFormat(1, 1), int(Qt::AlignRight | Qt::AlignVCenter));
    // Cells without their own take the grid's: titles wrap centred, others one line on the left.
    QCOMPARE(grid->GetItemFont(2, 2), grid->font());
    QVERIFY(!grid->GetItemBkColour(2, 2).isValid());
    // Row 0 is fixed and takes the format of titles, although nothing was set on this cell.
    QCOMPARE(grid->GetItemFormat(0, 1), int(Qt::AlignCenter | Qt::TextWordWrap));
    QCOMPARE(grid->GetItemFormat(2, 2), int(Qt::AlignLeft | Qt::AlignVCenter));
    // An invalid colour removes the cell's own one, so the cell has none again.
    QVERIFY(grid->SetItemBkColour(1, 1, QColor()));
    QVERIFY(!grid->GetItemBkColour(1, 1).isValid());
    // The grid has rows and columns 0 to 2: row 3 and column 3 do not exist, and setters refuse
    // them.
    QVERIFY(!grid->SetItemFont(3, 0, bold));
    QVERIFY(!grid->SetItemFgColour(0, 3, Qt::red));

    // The text takes the cell's own colour.
    grid->SetItemText(2, 1, "WWWWWWWW");
    grid->SetItemFgColour(2, 1, Qt::blue);
    const QImage shown = grid->viewport()->grab().toImage();
    const QRect cell = grid->GetCellRect(2, 1);
    // Smoothed edges mix the text colour with the background, so one clearly blue pixel is enough.
    // Grey pixels cannot pass, as their three parts are equal.
    bool blue = false;
    for (int y = cell.top(); y < cell.bottom(); ++y) {
        for (int x = cell.left(); x < cell.right(); ++x) {
            const QColor pixel(shown.pixel(x, y));
            blue = blue || (pixel.blue() > 150 && pixel.red() < 100 && pixel.green() < 100);
        }
    }
    QVERIFY(blue);
}

void GridCtrlTest::listModeSelectsTheRow()
{
    auto grid = MakeGrid(4, 4, 1, 1);
    grid->SetListMode(true);
    ClickGridCell(*grid, 2, 2);
    for (int column : {1, 2, 3})
        QVERIFY(grid->GetItemState(2, column) & GVIS_SELECTED);
    // The fixed column is left out of the selected row, and other rows stay unselected.
    QVERIFY(!(grid->GetItemState(2, 0) & GVIS_SELECTED));
    QVERIFY(!(grid->GetItemState(1, 2) & GVIS_SELECTED));
    // The whole row is selected, but the focus stays on the clicked cell.
    QCOMPARE(grid->GetFocusCell(), (CCellID{2, 2}));
    grid->SetListMode(false);
    // Another row is clicked, so what list mode selected in row 2 cannot be mistaken for the new
    // selection: now the clicked cell alone is selected, not its neighbour.
    ClickGridCell(*grid, 3, 2);
    QVERIFY(grid->GetItemState(3, 2) & GVIS_SELECTED);
    QVERIFY(!(grid->GetItemState(3, 3) & GVIS_SELECTED));
}

// Supplies main() with an application object. The generated moc code is included after it because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(GridCtrlTest)
#include "tst_GridCtrl.moc"
