/*
 * Lets the user choose the type, model and number of indoor units for the project's rows. The two
 * combo boxes narrow the catalogue to one series, held in m_series, whose types the picture pop-up
 * offers. A click in the grid remembers its row and opens the picture or model pop-up; the answer
 * arrives later as a signal and is applied to CurrentRow, which first proves that the row still
 * exists. A choice rewrites only the row's cells and the marks, while a changed set of rows
 * rebuilds everything through FillGrid. Changing a room's number of units also clears the later
 * steps.
 */
#include "selection/IUSelectionDlg.h"

#include "building/CopyIUDlg.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/ProgramName.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/units/CatalogueEntry.h"
#include "selection/GridTitles.h"
#include "selection/ListCtrlDlg.h"
#include "selection/PicListDlg.h"
#include "selection/PopupPlacement.h"
#include "selection/core/IndoorTypeChoice.h"
#include "selection/core/UnitCountEdit.h"
#include "shell/pages/PagesHost.h"
#include "shell/pictures/BitmapFile.h"
#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/XInfoTip.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
const QColor kMisfitText(255, 0, 0);

// The order is that of the column constants, such as kTypeColumn, by which cells are addressed, so
// entries and constants have to change together.
const GridColumnTitle kColumnTitles[kSelectionColumns] = {
    {"", 30, false},
    {"Room", 70, false},
    {"Floor", 60, false},
    {"No of IU", 60, false},
    {"Cooling Load", 60, true},
    {"Heating Load", 60, true},
    {"IU Type", 90, false},
    {"IU Model", 120, false},
    {"Capacity Cooling", 60, true},
    {"Capacity Heating", 60, true},
    {"Total Cooling Capacity of IUs", 60, true},
    {"Total Heating Capacity of IUs", 60, true},
};
// The columns a room's lines share.
const int kRoomColumns[] = {kUnitCountColumn, kCoolLoadColumn, kHeatLoadColumn, kTotalCoolColumn, kTotalHeatColumn};
// What the project's later steps built on the rows; a room's new number of units undoes it.
const QList<Step> kStepsAfterRows = {Step::PipingDrawing, Step::Controllers, Step::Wiring, Step::Result};
} // namespace

CIUSelectionDlg::CIUSelectionDlg(CPagesHost& host, QWidget* parent)
    : QWidget(parent),
      m_host(host),
      m_pHint(new QLabel(this)),
      m_pSeriesCombo(new QComboBox(this)),
      m_pRefrigerantCombo(new QComboBox(this)),
      m_pGrid(new CGridCtrl(this)),
      m_pTip(new CXInfoTip(this)),
      m_pPicList(new CPicListDlg(this)),
      m_pModelList(new CListCtrlDlg(this))
{
    setObjectName(QStringLiteral("IU Selection"));
    m_pSeriesCombo->setObjectName(QStringLiteral("series"));
    m_pRefrigerantCombo->setObjectName(QStringLiteral("refrigerant"));
    m_pHint->setWordWrap(true);
    m_pHint->setTextFormat(Qt::PlainText);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    top->addWidget(m_pHint, 1);
    top->addWidget(m_pSeriesCombo);
    top->addWidget(m_pRefrigerantCombo);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addLayout(top);
    box->addWidget(m_pGrid, 1);

    CreateGrid();
    SetColumnTitles();
    connect(m_pSeriesCombo, &QComboBox::currentIndexChanged, this, [this] { OnSeriesChanged(); });
    connect(m_pRefrigerantCombo, &QComboBox::currentIndexChanged, this, [this] { OnRefrigerantChanged(); });
    connect(m_pGrid, &CGridCtrl::cellLeftClicked, this, &CIUSelectionDlg::OnGridClick);
    connect(m_pGrid, &CGridCtrl::cellRightClicked, this, &CIUSelectionDlg::OnGridRightClick);
    connect(m_pGrid, &CGridCtrl::cellDoubleClicked, this, [this] { HidePopups(); });
    connect(m_pGrid, &CGridCtrl::editEnded, this, &CIUSelectionDlg::OnGridEndEdit);
    connect(m_pPicList, &CPicListDlg::typeChosen, this, &CIUSelectionDlg::ApplyIUType);
    connect(m_pModelList, &CListCtrlDlg::modelChosen, this, &CIUSelectionDlg::OnModelChosen);
    // Comes last because it runs the whole chain down to LoadSeriesPictures, which needs the
    // picture list, and HidePopups, which needs both pop-ups.
    FillSeriesCombo();
}

// The rows belong to the project, which alone deletes them.
CIUSelectionDlg::~CIUSelectionDlg() = default;

void CIUSelectionDlg::CreateGrid()
{
    // Creates the columns, so it has to run before SetColumnTitles.
    SetUpSelectionGrid(*m_pGrid, kColumnTitles);
    m_pGrid->SetTipKind(3);
    m_pGrid->SetTipWindow(m_pTip);
}

void CIUSelectionDlg::SetColumnTitles()
{
    SetGridColumnTitles(*m_pGrid, kColumnTitles);
    m_pHint->setText(Translate(QStringLiteral("Double Click to modify No of IU.")) + QLatin1Char('\n')
                     + Translate(QStringLiteral("Right click to copy IU.")));
}

void CIUSelectionDlg::ApplyLanguageCaptions()
{
    SetColumnTitles();
    m_pModelList->ApplyLanguageCaptions();
}

void CIUSelectionDlg::OnUnitsChanged()
{
    SetColumnTitles();
    FillGrid();
}

// ---------------------------------------------------------------- series and types

void CIUSelectionDlg::FillSeriesCombo()
{
    {
        // Without the block, clearing and filling the box would run OnSeriesChanged on half-filled
        // contents. The block ends with the braces, and the one call below does the work once.
        const QSignalBlocker blocker(m_pSeriesCombo);
        m_pSeriesCombo->clear();
        if (const CHexlonCore* core = GetHexlonCore())
            m_pSeriesCombo->addItems(VrfSeriesNames(core->m_ProductIndex));
        // An index of -1 means no series; OnRefrigerantChanged then leaves m_series empty.
        m_pSeriesCombo->setCurrentIndex(m_pSeriesCombo->count() > 0 ? 0 : -1);
    }
    OnSeriesChanged();
}

void CIUSelectionDlg::OnSeriesChanged()
{
    HidePopups();
    {
        // Blocked for the same reason as the series box: the refrigerant is evaluated once, after
        // the new list is complete.
        const QSignalBlocker blocker(m_pRefrigerantCombo);
        m_pRefrigerantCombo->clear();
        if (const CHexlonCore* core = GetHexlonCore())
            m_pRefrigerantCombo->addItems(RefrigerantsOfSeries(core->m_ProductIndex, m_pSeriesCombo->currentText()));
        m_pRefrigerantCombo->setCurrentIndex(m_pRefrigerantCombo->count() > 0 ? 0 : -1);
    }
    // Called directly, because the new series may offer the same refrigerant at the same index and
    // still have other types.
    OnRefrigerantChanged();
}

void CIUSelectionDlg::OnRefrigerantChanged()
{
    HidePopups();
    // Emptied first, so that no types of the previous series remain when the lookup below is
    // skipped.
    m_series = CSeriesChoice();
    const CHexlonCore* core = GetHexlonCore();
    if (core && m_pSeriesCombo->currentIndex() >= 0 && m_pRefrigerantCombo->currentIndex() >= 0)
        m_series = FindSeriesChoice(core->m_ProductIndex, m_pSeriesCombo->currentText(),
                                    m_pRefrigerantCombo->currentText());
    // The pop-up always offers the page's series, with or without a series.
    LoadSeriesPictures();
}

void CIUSelectionDlg::LoadSeriesPictures()
{
    QStringList names, productNames;
    bool missing = false;
    // Both lists get one entry per type in the order of m_arTypes. The index the pop-up reports is
    // used in ApplyIUType to pick from m_arTypes, so no type may be left out here, not even one
    // whose picture is missing.
    for (const CIndexContent& type : std::as_const(m_series.m_arTypes)) {
        names << type.m_szBmp;
        productNames << Translate(type.m_szProductName);
        // The picture is loaded only to test it. The flag collects failures, so several missing
        // files lead to a single message.
        missing = missing || LoadBitmapFile(GetBmpPath(type.m_szBmp)).isNull();
    }
    m_pPicList->SetPictures(names, productNames);
    if (missing)
        ShowMessage(QStringLiteral("Picture load failed!"));  // shown as it is: no translation exists
}

void CIUSelectionDlg::ApplyIUType(int index)
{
    // The signal carries only the index; the row is the one remembered by the click. It is null if
    // the project or its rows changed while the pop-up was open, and the choice is then dropped.
    CRowData* row = CurrentRow();
    if (!row || index < 0 || index >= m_series.m_arTypes.size())
        return;
    ApplyIndoorType(*row, m_series.m_arTypes[index], m_series.m_szSeries, m_series.m_nKind);
    // Cells first, then marks. The marks are judged anew for every row, since units in one room
    // count together towards its load.
    RefreshUnitCells(*row);
    UpdateRowMarks();
}

void CIUSelectionDlg::OnModelChosen(const CModelEntry& model)
{
    CRowData* row = CurrentRow();
    if (!row)
        return;
    // Replaces only the model data of the unit; the type and series set by ApplyIUType are the
    // starting point for it.
    ApplyChosenModel(row->m_Unit, model);
    RefreshUnitCells(*row);
    UpdateRowMarks();
}

// ---------------------------------------------------------------- the grid's lines

void CIUSelectionDlg::FillGrid()
{
    HidePopups();
    CProject* project = GetCurrentProject();
    // Keeps the cell writes from arriving at OnGridEndEdit as if the user had typed a number of
    // units.
    const QSignalBlocker blocker(m_pGrid);
    // The merged cells belong to the old lines, so they are dissolved before the row count
    // changes.
    m_pGrid->UnmergeAllCells();
    m_pGrid->SetRowCount(1);
    m_shown.Fill(project, project ? BuildSelectionLines(*project) : QList<CSelectionLine>());
    const QList<CSelectionLine>& lines = m_shown.Lines();
    m_pGrid->SetRowCount(int(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i) {
        const int gridRow = i + 1;
        const CSelectionLine& line = lines[i];
        m_pGrid->SetRowHeight(gridRow, kSelectionLineHeight);
        for (int column = 0; column < kSelectionColumns; ++column) {
            m_pGrid->SetItemText(gridRow, column, line.m_arTexts[column]);
            // Only the number of units can be edited by typing. Type and model are read-only cells
            // that answer a click with a pop-up.
            if (column > 0)
                m_pGrid->SetItemState(gridRow, column, column == kUnitCountColumn ? 0u : unsigned(GVIS_READONLY));
        }
        m_pGrid->SetItemPicture(gridRow, kTypeColumn, line.m_szPicture);
        MarkLine(gridRow, line.m_bFails);
    }
    // A run gives the index of its first line, counted from 0, and its length, whereas grid rows
    // are counted from 1. A run of 3 lines starting at index 2 covers grid rows 2 + 1 = 3 to 2 + 3
    // = 5.
    for (const auto& [first, count] : SharedRoomRuns(lines))
        for (int column : kRoomColumns)
            m_pGrid->MergeCells(first + 1, column, first + count, column);
    m_pGrid->FitColumnsToContents();
    CurrentRow();  // forgets a row that is gone
}

void CIUSelectionDlg::MarkLine(int gridRow, bool fails)
{
    const QSignalBlocker blocker(m_pGrid);
    m_pGrid->SetItemText(gridRow, kMarkColumn, fails ? QStringLiteral("!") : QString());
    // The type column shows a picture and keeps its colour. Black is set explicitly, so that a
    // line that fits again loses its red.
    for (int column = 0; column < kSelectionColumns; ++column)
        if (column != kTypeColumn)
            m_pGrid->SetItemFgColour(gridRow, column, fails ? kMisfitText : QColor(Qt::black));
}

void CIUSelectionDlg::UpdateRowMarks()
{
    CProject* project = GetCurrentProject();
    // If the lines no longer match the project's rows, verdicts would land on the wrong lines.
    // FillGrid rebuilds lines and marks together instead.
    if (!project || !m_shown.MatchRows()) {
        FillGrid();
        return;
    }
    // Verdicts are read by line index, so they have to come in the order of the lines; 0 means the
    // row fits.
    const QList<int> verdicts = CheckEveryRowAgainstLoad(*project);
    QList<CSelectionLine>& lines = m_shown.Lines();
    for (int i = 0; i < lines.size(); ++i) {
        lines[i].m_bFails = verdicts[i] != 0;
        MarkLine(i + 1, lines[i].m_bFails);
    }
}

void CIUSelectionDlg::RefreshUnitCells(const CRowData& row)
{
    // A negative answer means that the row has no line at present, so the grid is rebuilt rather
    // than patched.
    const int gridRow = LineOfRow(&row);
    if (gridRow < 0) {
        FillGrid();
        return;
    }
    const QSignalBlocker blocker(m_pGrid);
    const int unit = DisplayUnitOf(GetCurrentProject());
    m_pGrid->SetItemPicture(gridRow, kTypeColumn, TypePicture(row));
    m_pGrid->SetItemText(gridRow, kModelColumn, row.m_Unit.m_szModel);
    m_pGrid->SetItemText(gridRow, kCoolCapacityColumn, CapacityText(row.m_Unit.m_szCapacityCoolLoad, unit));
    m_pGrid->SetItemText(gridRow, kHeatCapacityColumn, CapacityText(row.m_Unit.m_szCapacityHeatLoad, unit));
    // A row without a room has no room totals, and its total cells are left as they are.
    if (const CRoom* room = row.m_pRoom) {
        // A room's totals stand on its first line, the top of its merged cells.
        int top = gridRow;
        // The line above grid row top has index top - 2. If rows 3 to 5 share a room and gridRow
        // is 5, indexes 3 and 2 match and top falls to 3; index 1 is another room and ends the
        // walk. The limit of 1 keeps the index from going below 0.
        while (top > 1 && m_shown.Lines()[top - 2].m_pRow->m_pRoom == room)
            --top;
        m_pGrid->SetItemText(top, kTotalCoolColumn, RoomTotalCoolText(*room, unit));
        m_pGrid->SetItemText(top, kTotalHeatColumn, RoomTotalHeatText(*room, unit));
    }
    m_pGrid->FitColumnsToContents();
}

// ---------------------------------------------------------------- the current row and pop-ups

void CIUSelectionDlg::RememberRow(CRowData* row)
{
    const CProject* project = GetCurrentProject();
    // The pointer alone cannot show whether its row still exists, so the project and the state of
    // its row list are kept with it for CurrentRow to compare.
    m_pCurRow = row;
    m_pCurRowProject = project;
    m_nCurRowGeneration = project ? project->RowListGeneration() : -1;
}

CRowData* CIUSelectionDlg::CurrentRow()
{
    const CProject* project = GetCurrentProject();
    // None of these tests reads through the remembered pointer, which may point to a deleted row.
    // The generation is needed besides contains, because a new row could have been created at the
    // old one's address and would pass a comparison of pointers.
    const bool stillThere = m_pCurRow && project && project == m_pCurRowProject
                            && project->RowListGeneration() == m_nCurRowGeneration
                            && project->m_RowList.contains(m_pCurRow);
    if (!stillThere && m_pCurRow) {
        // Forgetting the row also closes the pop-ups, since a choice made in them would have
        // nothing to apply to.
        m_pCurRow = nullptr;
        HidePopups();
    }
    return m_pCurRow;
}

void CIUSelectionDlg::HidePopups()
{
    m_pPicList->hide();
    m_pModelList->hide();
}

QRect CIUSelectionDlg::GlobalCellRect(int row, int column) const
{
    const QRect cell = m_pGrid->GetCellRect(row, column);
    // The cell rectangle is in viewport coordinates, while a pop-up is placed on the screen. Only
    // the corner is mapped; the size stays the same.
    return QRect(m_pGrid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

void CIUSelectionDlg::OnGridClick(int row, int column)
{
    // Row 0 holds the titles. A click there returns before HidePopups and leaves an open pop-up as
    // it is.
    if (row < 1 || column < 0)
        return;
    HidePopups();
    CRowData* clicked = RowOfLine(row);
    if (!clicked) {
        FillGrid();
        return;
    }
    // Has to come before a pop-up is shown, because ApplyIUType and OnModelChosen learn the row
    // only from here.
    RememberRow(clicked);
    if (column == kTypeColumn) {
        ShowPopupBesideCell(*m_pPicList, GlobalCellRect(row, column), PopupSide::Right);
    } else if (column == kModelColumn) {
        const QString table = FindCatalogueEntry(&clicked->m_Unit).m_szTableName;
        if (table.isEmpty())
            return;  // no type chosen yet
        // The list is filled before it is placed, with the load the models are to meet and the
        // present model.
        m_pModelList->FillModelList(table, ModelChoiceLoad(*clicked), clicked->m_Unit.m_szModel);
        ShowPopupBesideCell(*m_pModelList, GlobalCellRect(row, column), PopupSide::Below);
    }
}

void CIUSelectionDlg::OnGridRightClick(int row, int column)
{
    HidePopups();
    // The position is checked before the lookup; a click outside the data lines ends here with the
    // pop-ups closed.
    CRowData* clicked = row >= 1 && column >= 0 ? RowOfLine(row) : nullptr;
    if (!clicked)
        return;
    RememberRow(clicked);
    QMenu menu(this);
    QAction* copy = menu.addAction(Translate(QStringLiteral("Copy to...")));
    // A dismissed menu returns null, which never equals the action. OnCopyTo asks CurrentRow
    // again, as the rows may have changed while the menu was open.
    if (menu.exec(QCursor::pos()) == copy)
        OnCopyTo();
}

void CIUSelectionDlg::OnCopyTo()
{
    CRowData* row = CurrentRow();
    if (!row)
        return;
    CCopyIUDlg dialog(*row, this);
    dialog.exec();
    // Refilled whatever way the dialog was closed, without looking at its result.
    FillGrid();
}

// ---------------------------------------------------------------- the number of units of a room

void CIUSelectionDlg::OnGridEndEdit(int row, int column)
{
    if (column != kUnitCountColumn)
        return;
    CRowData* edited = RowOfLine(row);
    if (!edited) {
        FillGrid();
        return;
    }
    int count = 0;
    // The count is used only when the verdict is Accepted.
    const UnitCountVerdict verdict = JudgeUnitCount(*edited, m_pGrid->GetItemText(row, column), count);
    if (verdict != UnitCountVerdict::Accepted) {
        {
            // The row's old number goes back before the message appears, so the refused text is
            // not left standing behind it. The block keeps this write from starting another edit.
            const QSignalBlocker blocker(m_pGrid);
            m_pGrid->SetItemText(row, column, edited->m_szNoofIU);
        }
        ShowMessage(UnitCountRefusal(verdict));
        return;
    }
    ApplyRoomUnitCount(*edited, count);
}

void CIUSelectionDlg::ApplyRoomUnitCount(CRowData& row, int count)
{
    CProject* project = GetCurrentProject();
    // Taken out before the change: lowering the count can remove the very row that was edited, so
    // row is not used after SetRoomRowCount.
    CRoom* room = row.m_pRoom;
    const int before = project->CountRoomRows(room);
    const int generation = project->RowListGeneration();
    // Saves the state before rows are added or removed.
    AutoSaveProject();
    project->SetRoomRowCount(room, count);
    // Typing the number the room already has should not cost the user the later steps. The count
    // is compared first; the generation also catches a row list that changed while the count
    // stayed equal.
    const bool changed = project->CountRoomRows(room) != before || project->RowListGeneration() != generation;
    FillGrid();
    if (changed)
        m_host.ClearReachedSteps(kStepsAfterRows);
}

// ---------------------------------------------------------------- the step machine's calls

bool CIUSelectionDlg::CheckStepComplete()
{
    HidePopups();
    // A result of -1 means that every row has a model. A row without one stops the step for good,
    // whereas a misfit with the load below is only asked about.
    if (FindRowWithoutModel() != -1) {
        ShowMessage(Translate(QStringLiteral("Equipment haven't been selected fully")));
        return false;
    }
    if (!CheckAllRowsAgainstLoad()) {
        QObject* owner = m_host.MainWindow() ? static_cast<QObject*>(m_host.MainWindow()) : this;
        // The user's answer becomes the step's result, so OK lets the step pass despite the
        // misfit.
        return AskOkCancel(owner, Translate(QStringLiteral("Warning")),
                           Translate(QStringLiteral("Equipment selection exceed the Load calculation.continue?cancel?")));
    }
    return true;
}

void CIUSelectionDlg::OnNextOrPrevious()
{
    // The pop-ups are windows of their own beside the cells and have to be closed before the page
    // changes.
    HidePopups();
}

void CIUSelectionDlg::OnPageShown()
{
    // The project may have been opened or begun in another unit since the titles were written.
    SetColumnTitles();
    FillGrid();
    // Without the product index no unit can be chosen here, and every later step fails on it.
    if (const CHexlonCore* core = GetHexlonCore(); core && core->m_ProductIndex.m_arIndexContent.isEmpty())
        ShowMessage(Translate(QStringLiteral("The catalogue lists no products: its table \"_INDEX\" is empty. "
                                             "Install %1 again to restore its catalogue."))
                        .arg(ProgramName()));
}

void CIUSelectionDlg::OnPageHidden()
{
    HidePopups();
    // HidePopups does not cover the tip window, so it is hidden separately when the page goes.
    m_pTip->Hide();
}
