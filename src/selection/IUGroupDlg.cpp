/*
 * Shows the project's indoor-unit rows with their groups and lets the user change those groups,
 * for all rows at once or one row at a time. Every path ends in the same way: the grouping
 * functions change the project, FillGrid rebuilds the lines from it, and the steps that relied on
 * the old systems are cleared through the host. The grid holds no data of its own. m_shown ties
 * each grid line to its row, and a line that no longer leads to a row makes the handlers refill or
 * do nothing.
 */
#include "selection/IUGroupDlg.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/RowData.h"
#include "selection/GridTitles.h"
#include "shell/pages/PagesHost.h"
#include "shell/widgets/GridCtrl.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The order is that of the column numbers used by the lines' texts, so an entry can only move
// together with its column constant. The widths are starting values; FillGrid fits the columns to
// their contents.
const GridColumnTitle kColumnTitles[kGroupingColumns] = {
    {"", 30, false},
    {"Group", 70, false},
    {"No.", 70, false},  // "No" alone is the answer No to the translations
    {"Room Name", 80, false},
    {"Cooling Load", 80, true},
    {"Heating Load", 80, true},
    {"IU Type", 90, false},
    {"IU Model", 120, false},
    {"Capacity Cooling", 80, true},
    {"Capacity Heating", 80, true},
};

struct GroupByItem {
    int command;
    const char* key;
    GroupBy rule;
};
// OnGroupByClicked builds the menu from this table and looks the chosen command up in it again, so
// a new rule needs only a new entry and its command id.
const GroupByItem kGroupByItems[] = {
    {CIUGroupDlg::ID_BY_ROOM, "By Room", GroupBy::Room},
    {CIUGroupDlg::ID_BY_FLOOR, "By Floor", GroupBy::Floor},
    {CIUGroupDlg::ID_GROUP_ALL, "Group All", GroupBy::All},
    {CIUGroupDlg::ID_UNGROUP_ALL, "UnGroup All", GroupBy::None},
};

// What a regrouping undoes: the outdoor units chosen and everything built on the systems.
const QList<Step> kStepsAfterGrouping = {Step::OutdoorUnits, Step::PipingDrawing, Step::Controllers,
                                         Step::Wiring, Step::Result};
// What one row leaving its system undoes: the drawings and what was built on them.
const QList<Step> kStepsAfterSystems = {Step::PipingDrawing, Step::Controllers, Step::Wiring, Step::Result};
} // namespace

CIUGroupDlg::CIUGroupDlg(CPagesHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_pGroupBy(new QPushButton(this)), m_pHint(new QLabel(this)),
      m_pGrid(new CGridCtrl(this))
{
    setObjectName(QStringLiteral("IU Grouping"));
    m_pGroupBy->setObjectName(QStringLiteral("1022"));
    m_pHint->setObjectName(QStringLiteral("1082"));
    m_pHint->setTextFormat(Qt::PlainText);
    m_pHint->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(2, 0, 0, 0);
    top->setSpacing(10);
    top->addWidget(m_pGroupBy);
    top->addWidget(m_pHint, 1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addLayout(top);
    box->addWidget(m_pGrid, 1);

    // The frame comes before the titles because it creates the columns they are written into.
    SetUpSelectionGrid(*m_pGrid, kColumnTitles);
    SetColumnTitles();

    connect(m_pGroupBy, &QPushButton::clicked, this, &CIUGroupDlg::OnGroupByClicked);
    connect(m_pGrid, &CGridCtrl::cellRightClicked, this, &CIUGroupDlg::OnGridRightClick);
    connect(m_pGrid, &CGridCtrl::editEnded, this, &CIUGroupDlg::OnGridEndEdit);
}

// The rows belong to the project, which alone deletes them.
CIUGroupDlg::~CIUGroupDlg() = default;

void CIUGroupDlg::SetColumnTitles()
{
    SetGridColumnTitles(*m_pGrid, kColumnTitles);
    m_pGroupBy->setText(Translate(QStringLiteral("GROUP BY")));
    m_pHint->setText(Translate(QStringLiteral("Use right click to open a menu to create IU groupings.")));
}

void CIUGroupDlg::ApplyLanguageCaptions()
{
    SetColumnTitles();
}

void CIUGroupDlg::OnUnitsChanged()
{
    SetColumnTitles();
    FillGrid();
}

// ---------------------------------------------------------------- the grid's lines

void CIUGroupDlg::FillGrid()
{
    const CProject* project = GetCurrentProject();
    // Keeps the cell writes below from reaching OnGridEndEdit through the grid's signals.
    const QSignalBlocker blocker(m_pGrid);
    // Without a project the list is empty, and the grid ends up with its title row alone.
    m_shown.Fill(project, project ? BuildGroupingLines(*project) : QList<CGroupingLine>());
    const QList<CGroupingLine>& lines = m_shown.Lines();
    // Goes down to the title row first, so that the data lines are built anew instead of being
    // reused from the previous fill.
    m_pGrid->SetRowCount(1);
    m_pGrid->SetRowCount(int(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i) {
        const int gridRow = i + 1;
        const CGroupingLine& line = lines[i];
        m_pGrid->SetRowHeight(gridRow, kSelectionLineHeight);
        for (int column = 0; column < kGroupingColumns; ++column) {
            m_pGrid->SetItemText(gridRow, column, line.m_arTexts[column]);
            // Only the group cell can be edited. Column 0 is the fixed mark column and gets no
            // state.
            if (column > 0)
                m_pGrid->SetItemState(gridRow, column, column == kGroupColumn ? 0u : unsigned(GVIS_READONLY));
        }
        m_pGrid->SetItemPicture(gridRow, kGroupTypeColumn, line.m_szPicture);
    }
    m_pGrid->FitColumnsToContents();
}

// ---------------------------------------------------------------- regrouping every row

void CIUGroupDlg::OnGroupByClicked()
{
    // Saves before the menu opens, thus before any regrouping and even if the menu is then
    // dismissed.
    AutoSaveProject();
    QMenu menu(this);
    for (const GroupByItem& item : kGroupByItems)
        menu.addAction(Translate(QString::fromLatin1(item.key)))->setData(item.command);
    // The result is null when the menu is dismissed, which the loop below checks. The action
    // belongs to the local menu and stays valid until this method returns.
    const QAction* chosen = menu.exec(m_pGroupBy->mapToGlobal(m_pGroupBy->rect().bottomLeft()));
    for (const GroupByItem& item : kGroupByItems)
        if (chosen && chosen->data().toInt() == item.command)
            OnGroupBy(item.rule);
}

void CIUGroupDlg::OnGroupBy(GroupBy rule)
{
    // The question belongs to the main window where there is one, otherwise to this page.
    QObject* owner = m_host.MainWindow() ? static_cast<QObject*>(m_host.MainWindow()) : this;
    if (!AskOkCancel(owner, Translate(QStringLiteral("Confirm")),
                     Translate(QStringLiteral("Warining! Your group will be changed.Do you want to continue?"))))
        return;
    // Every system goes; the drawing editors hear it from the system focus.
    m_host.ClearReachedSteps(kStepsAfterGrouping);
    RegroupRows(rule);
    FillGrid();
}

// ---------------------------------------------------------------- one row's group

void CIUGroupDlg::OnGridEndEdit(int row, int column)
{
    if (column != kGroupColumn)
        return;
    // The row is null if the project's rows changed since the last fill. The typed text then has
    // no row to go to, and the refill replaces it.
    CRowData* edited = RowOfLine(row);
    if (!edited) {
        FillGrid();
        return;
    }
    const GroupChange change = RenameRowGroup(*edited, m_pGrid->GetItemText(row, column));
    // A refused name changes nothing in the project, so putting the row's present group back into
    // the one cell is enough. The block keeps this write from being taken for another edit.
    if (change == GroupChange::Refused) {
        const QSignalBlocker blocker(m_pGrid);
        m_pGrid->SetItemText(row, column, edited->m_szSystemName);
        return;
    }
    // Refills the whole grid, because the change can move the row to another line or alter other
    // rows' groups.
    FillGrid();
    if (change == GroupChange::LeftSystem)
        AfterRowLeftSystem();
}

void CIUGroupDlg::OnGridRightClick(int row, int column)
{
    // RowOfLine also answers null for the title row, so no menu opens there.
    if (column < 0 || !RowOfLine(row))
        return;
    QMenu menu(this);
    menu.addAction(Translate(QStringLiteral("New Grouping")))->setData(ID_NEW_GROUPING);
    if (const QAction* chosen = menu.exec(QCursor::pos()); chosen && chosen->data().toInt() == ID_NEW_GROUPING)
        OnNewGrouping(row);
}

void CIUGroupDlg::OnNewGrouping(int gridRow)
{
    // Looked up again although the right click checked it: the menu ran its own event loop in
    // between, and the rows may have changed meanwhile.
    CRowData* row = RowOfLine(gridRow);
    if (!row)
        return;
    const GroupChange change = MoveRowToNewGroup(*row);
    if (change == GroupChange::Refused)
        return;
    FillGrid();
    if (change == GroupChange::LeftSystem)
        AfterRowLeftSystem();
}

void CIUGroupDlg::AfterRowLeftSystem()
{
    // Unlike a full regrouping, this leaves Step::OutdoorUnits reached; only the steps after it
    // are cleared.
    m_host.ClearReachedSteps(kStepsAfterSystems);
}

// ---------------------------------------------------------------- the step machine's calls

bool CIUGroupDlg::CheckStepComplete()
{
    // Zero is the failing answer here, any other value lets the step pass.
    return ValidateSystemGrouping() != 0;
}

void CIUGroupDlg::OnPageShown()
{
    // The unit or language may differ from when the titles were last written, and FillGrid does
    // not write them.
    SetColumnTitles();
    FillGrid();
}
