/*
 * Edits one room's estimate in a grid with a title row and, while a room is set, one value row.
 * The owner sets m_pRoom and calls RefreshGrid, which picks the editable cells by the room's entry
 * mode and writes the values. A finished edit goes through OnEndEdit into the room and comes back
 * to the grid through another refresh, so the cells show what the room holds. FitGrid follows each
 * change of content or size, and the index list is closed by clicks, by a change of mode and when
 * the pane hides.
 */
#include "building/LoadEstimateDlg.h"

#include "building/LoadListDlg.h"
#include "building/core/EstimateEntry.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "platform/NumberText.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/IconCheckButton.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int kRowHeight = 40;
// A shown column's width until it is fitted to what it shows.
constexpr int kShownColumnWidth = 100;
// Where the index list opens, from the grid's top-left corner.
const QPoint kLoadListOffset(120, 42);
} // namespace

CLoadEstimateDlg::CLoadEstimateDlg(QWidget* parent)
    : QWidget(parent),
      m_pGrid(new CGridCtrl(this)),
      m_pDirectEntry(new CIconCheckButton(QStringLiteral("IDI_LEDON"), QStringLiteral("IDI_LEDOFF"), this)),
      m_pLoadList(new CLoadListDlg(*this))
{
    CGridCtrl& grid = *m_pGrid;
    grid.setObjectName(QStringLiteral("estimate"));
    grid.SetFixedBkColor(kTitleCellBackground);
    grid.SetGridBkColor(kDialogBackground);
    grid.SetGridLineColor(Qt::black);
    grid.SetColumnCount(kEstimateColumns);
    grid.SetRowCount(1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetDefaultRowHeight(kRowHeight);
    for (int column = 0; column < kEstimateColumns; ++column)
        grid.SetColumnWidth(column, kShownColumnWidth);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGrid);
    layout->addWidget(m_pDirectEntry, 0, Qt::AlignLeft);
    layout->addStretch(1);
    // The button works on a room, so it stays disabled until RefreshGrid finds one.
    m_pDirectEntry->setEnabled(false);

    connect(m_pGrid, &CGridCtrl::editEnded, this, &CLoadEstimateDlg::OnEndEdit);
    connect(m_pGrid, &CGridCtrl::cellRightClicked, this, &CLoadEstimateDlg::OnGridRightClick);
    connect(m_pGrid, &CGridCtrl::cellLeftClicked, this, &CLoadEstimateDlg::HideLoadList);
    connect(m_pDirectEntry, &QAbstractButton::clicked, this, &CLoadEstimateDlg::OnDirectEntry);
    ApplyLanguageCaptions();
}

CLoadEstimateDlg::~CLoadEstimateDlg() = default;

// The load titles carry the display unit, so this must also run when the unit changes, not only
// the language. It writes row 0 alone and works without a room.
void CLoadEstimateDlg::ApplyLanguageCaptions()
{
    m_pDirectEntry->setText(Translate(QStringLiteral("Input Room Load Directly")));
    const QString unit = GetLoadUnitSuffix(DisplayUnitOf(GetCurrentProject()));
    const QString titles[kEstimateColumns] = {
        Translate(QStringLiteral("No.")),
        Translate(QStringLiteral("Room Name")),
        Translate(QStringLiteral("Area(m^2)")),
        Translate(QStringLiteral("Estimated Cooling Load Index")) + QString::fromLatin1(kLoadIndexUnit),
        Translate(QStringLiteral("Estimated Heating Load Index")) + QString::fromLatin1(kLoadIndexUnit),
        Translate(QStringLiteral("Cooling Load")) + unit,
        Translate(QStringLiteral("Heating Load")) + unit,
    };
    for (int column = 0; column < kEstimateColumns; ++column)
        m_pGrid->SetItemText(0, column, titles[column]);
    FitGrid();
}

// Acts on row 1, which exists only while a room is shown; RefreshGrid therefore sets two rows
// before the first call.
void CLoadEstimateDlg::SetCellEditable(int column, bool editable)
{
    m_pGrid->SetItemState(1, column, editable ? GVIS_MODIFIED : GVIS_READONLY);
}

void CLoadEstimateDlg::RefreshGrid()
{
    m_pDirectEntry->setEnabled(m_pRoom != nullptr);
    if (!m_pRoom)
        return;
    CRoom& room = *m_pRoom;
    CGridCtrl& grid = *m_pGrid;
    // Nonzero means the loads follow from area and indexes; zero means the user types the loads.
    // The two sets of cells are never editable together.
    const bool byArea = room.m_bLoadCalculate != 0;
    grid.SetRowCount(2);
    SetCellEditable(kEstimateName, true);
    for (int column : {kEstimateArea, kEstimateIndex, kEstimateHeatIndex}) {
        SetCellEditable(column, byArea);
        // A width of 0 takes the area and index columns out of sight while loads are typed
        // directly.
        grid.SetColumnWidth(column, byArea ? kShownColumnWidth : 0);
    }
    SetCellEditable(kEstimateLoad, !byArea);
    SetCellEditable(kEstimateHeatLoad, !byArea);
    // This runs before the cells are filled, so the load columns show results that match the area
    // and indexes beside them.
    if (byArea)
        room.Calculate();

    grid.SetItemText(1, kEstimateNo, QStringLiteral("1"));
    grid.SetItemText(1, kEstimateName, room.m_szRoomName);
    grid.SetItemText(1, kEstimateArea, room.m_szEstimateArea);
    const int unit = DisplayUnitOf(GetCurrentProject());
    grid.SetItemText(1, kEstimateIndex, room.m_szIndex);
    grid.SetItemText(1, kEstimateHeatIndex, room.m_szHeatIndex);
    // The room's loads as every other grid shows them, each column in one format.
    grid.SetItemText(1, kEstimateLoad, LoadToCapacityDisplay(room.m_szLoad, unit));
    grid.SetItemText(1, kEstimateHeatLoad, LoadToCapacityDisplay(room.m_szHeatLoad, unit));
    grid.SetRowHeight(1, kRowHeight);
    FitGrid();

    // The tick follows the room here; the button's signals are held back until the function ends.
    const QSignalBlocker blocker(m_pDirectEntry);
    m_pDirectEntry->setChecked(!byArea);
}

// The list is closed first because it works on this pane's room. Cutting the grid to one row
// leaves only the titles.
void CLoadEstimateDlg::ClearRoom()
{
    HideLoadList();
    m_pRoom = nullptr;
    m_pGrid->SetRowCount(1);
    m_pDirectEntry->setEnabled(false);
    FitGrid();
}

void CLoadEstimateDlg::HideLoadList()
{
    m_pLoadList->hide();
}

// Sets the grid's height to the sum of its rows and frame, so it needs no vertical scroll bar.
// Column widths must be fitted first, as their sum decides whether a horizontal bar needs extra
// height.
void CLoadEstimateDlg::FitGrid()
{
    CGridCtrl& grid = *m_pGrid;
    grid.FitColumnsToContents();
    grid.AutoSizeRow(0);
    if (grid.GetRowHeight(0) < kRowHeight)
        grid.SetRowHeight(0, kRowHeight);
    int height = 2 * grid.frameWidth();
    for (int row = 0; row < grid.GetRowCount(); ++row)
        height += grid.GetRowHeight(row);
    int width = 2 * grid.frameWidth();
    for (int column = 0; column < grid.GetColumnCount(); ++column)
        width += grid.GetColumnWidth(column);
    // A pane narrower than the columns scrolls them sideways.
    if (grid.width() < width)
        height += grid.horizontalScrollBar()->sizeHint().height();
    // At least two standard rows are kept: with a frame 1 wide, a lone title row of 40 gives 42
    // and is raised to 82, so the button below does not jump up when the room is cleared.
    grid.setFixedHeight(qMax(height, 2 * kRowHeight + 2 * grid.frameWidth()));
}

void CLoadEstimateDlg::OnDirectEntry()
{
    HideLoadList();
    if (!m_pRoom)
        return;
    // Ticked means direct entry, stored as 0. The refresh after it swaps the editable cells and,
    // on the way back to 1, calculates the loads again.
    m_pRoom->m_bLoadCalculate = m_pDirectEntry->isChecked() ? 0 : 1;
    RefreshGrid();
    emit roomEdited();
}

void CLoadEstimateDlg::OnEndEdit(int row, int column)
{
    // Row 1 is the only row with values; row 0 holds the titles.
    if (!m_pRoom || row != 1)
        return;
    const int unit = DisplayUnitOf(GetCurrentProject());
    const QString text = m_pGrid->GetItemText(row, column);
    // The loads are shown rounded: a load cell left as it was shown keeps the watts behind it.
    const bool loadColumn = column == kEstimateLoad || column == kEstimateHeatLoad;
    if (loadColumn
        && text == LoadToCapacityDisplay(column == kEstimateLoad ? m_pRoom->m_szLoad : m_pRoom->m_szHeatLoad, unit))
        return;
    // The unit is passed along because load texts are typed in the display unit, while the room
    // keeps watts.
    const EstimateEntry entry = StoreEstimateEntry(*m_pRoom, column, text, unit);
    if (entry == EstimateEntry::Stored)
        m_pRoom->Calculate();
    // A refused text gives way to the value kept before the message.
    RefreshGrid();
    // The three refusals each bring a message and only a stored value is announced; any other
    // result ends quietly with the refresh. The message comes last, so the grid already shows the
    // kept value behind it.
    if (entry == EstimateEntry::NotANumber || entry == EstimateEntry::OutOfRange || entry == EstimateEntry::TooLong)
        ShowMessage(EstimateRefusalText(column, entry, unit));
    else if (entry == EstimateEntry::Stored)
        emit roomEdited();
}

// In direct entry the index columns are hidden, so the list has nothing to fill and stays closed.
void CLoadEstimateDlg::OnGridRightClick(int, int)
{
    if (!m_pRoom || m_pDirectEntry->isChecked())
        return;
    m_pLoadList->ShowAt(m_pGrid->mapToGlobal(kLoadListOffset));
}

// Covers presses on the pane outside the grid; left clicks on cells close the list through
// cellLeftClicked.
void CLoadEstimateDlg::mousePressEvent(QMouseEvent* event)
{
    HideLoadList();
    QWidget::mousePressEvent(event);
}

// A new width can make the horizontal scroll bar appear or go, which changes the height the grid
// needs.
void CLoadEstimateDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitGrid();
}

void CLoadEstimateDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A pane given its size while hidden lays its grid out only as it shows.
    FitGrid();
}

// Also reached when the page switches to the detailed method or is left, so the list does not
// outlast the pane it belongs to.
void CLoadEstimateDlg::hideEvent(QHideEvent* event)
{
    HideLoadList();
    QWidget::hideEvent(event);
}
