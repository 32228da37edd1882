/*
 * Shows the current refrigerant system and gives it an outdoor unit. Each change of system goes
 * through ShowCurrentSystem, which fills the grid, the series combo and the summary; the combo in
 * turn fills the model list through OnSeriesChanged. A double click in that list runs
 * AssignOutdoorUnit, which changes the system and writes the summary and the mark again. Combo
 * indexes point into m_arSeries and model rows into m_arModels, so each list must be rewritten
 * together with its array. The current system is held by GetSystemFocus(), which the page listens
 * to for its whole life.
 */
#include "selection/OUSelectionDlg.h"

#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "platform/NumberText.h"
#include "selection/GridTitles.h"
#include "selection/OutWnd.h"
#include "selection/core/CombinationRatio.h"
#include "selection/core/OutdoorSeries.h"
#include "selection/core/OutdoorSummary.h"
#include "selection/core/SystemGrouping.h"
#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/ReportCtrl.h"
#include "shell/widgets/ReportListRules.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>

namespace {
constexpr int kGridMaxWidth = 872;
constexpr int kGap = 2;

// One entry per grid column, in column order: FillIUGrid writes m_arTexts[column] under the title
// with the same index.
const GridColumnTitle kGridTitles[kOutdoorGridColumns] = {
    {"", 30, false},
    {"Room", 70, false},
    {"Floor", 70, false},
    {"No of IU", 0, false},
    {"Cooling Load", 70, true},
    {"Heating Load", 80, true},
    {"IU Type", 95, false},
    {"IU Model", 140, false},
    {"Capacity Cooling", 80, true},
    {"Capacity Heating", 80, true},
};
// Only the key and the width are read here; SetColumnTitles adds the unit to the capacity titles
// itself.
const GridColumnTitle kModelTitles[] = {{"Model", 100, false}, {"Capacity Cooling", 80, false}, {"Capacity Heating", 80, false}};
constexpr int kSystemListWidth = 180;

// Model list columns.
constexpr int kModelNameColumn = 0;
constexpr int kModelCoolColumn = 1;

// Reads back the address that FillSystemList stored in the item. A row without an item gives null.
// The system may have left the project since, so check the result with IsProjectSystem before
// using it.
CUnitSystem* SystemOfItem(const CReportCtrl& list, int row)
{
    const QTreeWidgetItem* item = list.topLevelItem(row);
    return item ? reinterpret_cast<CUnitSystem*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

// Looks for the address in the project's list without reading the system behind it, so it can be
// asked about a pointer that is out of date. Null, or no open project, gives false.
bool IsProjectSystem(const CUnitSystem* system)
{
    const CProject* project = GetCurrentProject();
    return system && project && project->m_arSystem.contains(system);
}
} // namespace

COUSelectionDlg::COUSelectionDlg(QWidget* parent)
    : QWidget(parent),
      m_pSystemList(new CReportCtrl(this)),
      m_pUnitList(new CReportCtrl(this)),
      m_pSeriesCombo(new QComboBox(this)),
      m_pSummary(new COutWnd(this)),
      m_pGrid(new CGridCtrl(this))
{
    setObjectName(QStringLiteral("OutDoor Unit"));
    m_pSystemList->setObjectName(QStringLiteral("systems"));
    m_pUnitList->setObjectName(QStringLiteral("outdoor models"));
    m_pSeriesCombo->setObjectName(QStringLiteral("series"));
    // Its wished width follows the names it offers.
    m_pSeriesCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pGrid->setObjectName(QStringLiteral("indoor units"));
    m_pSystemList->InsertColumn(0, QString(), kSystemListWidth);
    for (const GridColumnTitle& title : kModelTitles)
        m_pUnitList->InsertColumn(m_pUnitList->GetColumnCount(), QString(), title.width);
    CreateGrid();
    SetColumnTitles();

    connect(m_pSystemList, &QTreeWidget::itemClicked, this, [this] { OnSystemClicked(); });
    connect(m_pSeriesCombo, &QComboBox::currentIndexChanged, this, [this] { OnSeriesChanged(); });
    // A double click anywhere in the list counts, as the list control reported it; what it
    // gives is the selected model.
    m_pUnitList->viewport()->installEventFilter(this);
    // From here on the focus can call this object, so the lists must exist by now; the destructor
    // takes the listener out again.
    GetSystemFocus().AddListener(this);
}

COUSelectionDlg::~COUSelectionDlg()
{
    // Otherwise the focus would go on calling a page that is gone.
    GetSystemFocus().RemoveListener(this);
}

void COUSelectionDlg::CreateGrid()
{
    SetUpSelectionGrid(*m_pGrid, kGridTitles);
}

void COUSelectionDlg::SetColumnTitles()
{
    SetGridColumnTitles(*m_pGrid, kGridTitles);
    QStringList headings;
    for (const GridColumnTitle& title : kModelTitles)
        headings << Translate(QString::fromLatin1(title.key));
    const QString suffix = GetLoadUnitSuffix(DisplayUnitOf(GetCurrentProject()));
    // Columns 1 and 2 take the unit; column 0, the model's name, stays without one.
    for (int column = kModelCoolColumn; column < headings.size(); ++column)
        headings[column] += suffix;
    m_pUnitList->setHeaderLabels(headings);
    m_pUnitList->FitColumnsToView();
    m_pSystemList->setHeaderLabels({Translate(QStringLiteral("GROUP"))});
    m_pSystemList->FitColumnsToView();
}

void COUSelectionDlg::ApplyLanguageCaptions()
{
    SetColumnTitles();
    if (CUnitSystem* system = CurrentSystem())
        UpdateSystemSummary(system);
}

void COUSelectionDlg::OnUnitsChanged()
{
    SetColumnTitles();
    // Converts the models already read, so the chosen series stays and the catalogue is not read
    // again.
    ShowModels();
    // ShowModels made the rows anew, without the mark, so the marking has to follow it.
    MarkOutdoorModel(false);
    if (CUnitSystem* system = CurrentSystem()) {
        FillIUGrid(system);
        UpdateSystemSummary(system);
    }
}

bool COUSelectionDlg::CheckStepComplete()
{
    return CheckSystemsOfOutdoorUnits() != 0;
}

// ---------------------------------------------------------------- the current system

CUnitSystem* COUSelectionDlg::CurrentSystem() const
{
    // The focus is shared by the program and may hold a system that is not in the open project;
    // such a one counts as none.
    CUnitSystem* system = GetSystemFocus().Current();
    return IsProjectSystem(system) ? system : nullptr;
}

void COUSelectionDlg::OnPageShown()
{
    m_bShown = true;
    // The project may have been opened or begun in another unit since the titles were written.
    SetColumnTitles();
    // The groups may have changed on the steps before (a room given fewer indoor units has its
    // rows made anew, in no group): the systems follow them before they are listed.
    SyncSystemsWithGroups();
    // The list must follow the sync and come before ChooseSystem, which selects the system's row
    // in it.
    FillSystemList();
    const CProject* project = GetCurrentProject();
    // A project without systems passes null, which empties every part of the page.
    ChooseSystem(project && !project->m_arSystem.isEmpty() ? project->m_arSystem.first() : nullptr);
}

void COUSelectionDlg::OnPageHidden()
{
    m_bShown = false;
}

void COUSelectionDlg::FillSystemList()
{
    const QSignalBlocker blocker(m_pSystemList);
    m_pSystemList->DeleteAllItems();
    const CProject* project = GetCurrentProject();
    if (!project)
        return;
    for (CUnitSystem* system : project->m_arSystem) {
        const int row = m_pSystemList->AppendItem({system->m_szSystemName});
        // Stored as a plain number; SystemOfItem turns it back into the pointer.
        m_pSystemList->topLevelItem(row)->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(system)));
    }
    m_pSystemList->FitColumnsToView();
}

void COUSelectionDlg::ChooseSystem(CUnitSystem* system)
{
    // MakeCurrent may report the change back to this page through CurrentSystemChanged. The flag
    // makes that call do nothing, so the page is filled once, by the call below, and is filled
    // even when the system was already current.
    m_bChoosing = true;
    GetSystemFocus().MakeCurrent(system);
    m_bChoosing = false;
    ShowCurrentSystem();
}

void COUSelectionDlg::CurrentSystemChanged(CUnitSystem*)
{
    // Off screen the page is filled again when it is shown.
    if (m_bShown && !m_bChoosing)
        ShowCurrentSystem();
}

void COUSelectionDlg::SystemDeleting(CUnitSystem* system)
{
    // Runs from the end because taking a row out moves the later ones up. takeTopLevelItem hands
    // the item over to the caller, hence the delete.
    for (int row = m_pSystemList->GetItemCount() - 1; row >= 0; --row)
        if (SystemOfItem(*m_pSystemList, row) == system)
            delete m_pSystemList->takeTopLevelItem(row);
}

void COUSelectionDlg::OnSystemClicked()
{
    CUnitSystem* system = SystemOfItem(*m_pSystemList, m_pSystemList->GetFirstSelectedItem());
    // The clicked row no longer stands for a system of the project: list the systems afresh and
    // leave the current one alone.
    if (!IsProjectSystem(system)) {
        FillSystemList();
        return;
    }
    ChooseSystem(system);
}

void COUSelectionDlg::ShowCurrentSystem()
{
    CUnitSystem* system = CurrentSystem();
    FillIUGrid(system);
    {
        // The selection here only follows the current system and must not be reported as a change.
        const QSignalBlocker blocker(m_pSystemList);
        m_pSystemList->clearSelection();
        for (int row = 0; row < m_pSystemList->GetItemCount(); ++row)
            if (system && SystemOfItem(*m_pSystemList, row) == system)
                m_pSystemList->SelectItem(row);
    }
    FillSeriesCombo(system);
    UpdateSystemSummary(system);
}

// ---------------------------------------------------------------- the indoor-unit grid

void COUSelectionDlg::FillIUGrid(const CUnitSystem* system)
{
    // A system without rows shows none, never the rows of the system shown before.
    const QList<COutdoorGridLine> lines =
        system ? OutdoorGridLines(*system, DisplayUnitOf(GetCurrentProject())) : QList<COutdoorGridLine>();
    const QSignalBlocker blocker(m_pGrid);
    // Back to the heading row first, so the old lines go before the new ones are made. Five lines
    // then give six rows, line i standing in row i + 1.
    m_pGrid->SetRowCount(1);
    m_pGrid->SetRowCount(int(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i) {
        const int gridRow = i + 1;
        m_pGrid->SetRowHeight(gridRow, kSelectionLineHeight);
        m_pGrid->SetItemFont(gridRow, kOutdoorMarkColumn, font());
        for (int column = 1; column < kOutdoorGridColumns; ++column) {
            m_pGrid->SetItemText(gridRow, column, lines[i].m_arTexts[column]);
            // The number of units is the one column here not set read-only. Column 0 is outside
            // this loop and gets only its font.
            if (column != kOutdoorUnitCountColumn)
                m_pGrid->SetItemState(gridRow, column, GVIS_READONLY);
        }
        m_pGrid->SetItemPicture(gridRow, kOutdoorTypeColumn, lines[i].m_szPicture);
    }
    m_pGrid->FitColumnsToContents();
}

// ---------------------------------------------------------------- series and models

void COUSelectionDlg::FillSeriesCombo(const CUnitSystem* system)
{
    const CHexlonCore* core = GetHexlonCore();
    m_arSeries = system && core ? OutdoorSeriesOf(core->m_ProductIndex, *system) : QList<CIndexContent>();
    {
        // Clearing and filling the combo would emit currentIndexChanged and run OnSeriesChanged on
        // a half-filled list.
        const QSignalBlocker blocker(m_pSeriesCombo);
        m_pSeriesCombo->clear();
        for (const CIndexContent& series : std::as_const(m_arSeries))
            m_pSeriesCombo->addItem(Translate(series.m_szProductName));
        m_pSeriesCombo->setCurrentIndex(
            system ? ChosenOutdoorSeries(m_arSeries, system->m_OutUnit.m_szProductName) : -1);
    }
    // Names of other lengths may want the drop-down wider or let it narrow again.
    PlaceChildren();
    // Called by hand because the signal was blocked. This also reads the models again when the new
    // system has the same index as the last one.
    OnSeriesChanged();
}

void COUSelectionDlg::OnSeriesChanged()
{
    const int index = m_pSeriesCombo->currentIndex();
    if (!CurrentSystem() || index < 0 || index >= m_arSeries.size()) {
        // No series: no models, and none of another system's series stays on offer.
        m_arModels.clear();
        m_pUnitList->DeleteAllItems();
        return;
    }
    FillSeriesUnitList(m_arSeries[index]);
    // Only after the rows exist, since the mark is set on a row of the list.
    MarkOutdoorModel(false);
}

void COUSelectionDlg::FillSeriesUnitList(const CIndexContent& series)
{
    // Kept in kW as read, so that ShowModels can write them again in another unit.
    m_arModels = ReadOutdoorModels(series);
    ShowModels();
}

void COUSelectionDlg::ShowModels()
{
    m_pUnitList->DeleteAllItems();
    const int unit = DisplayUnitOf(GetCurrentProject());
    const auto shown = [unit](const QString& kilowatts) {
        return kilowatts.isEmpty() ? QString() : CapacityToDisplay(kilowatts, unit);
    };
    for (const CModelEntry& model : std::as_const(m_arModels))
        m_pUnitList->AppendItem({model.m_szModel, shown(model.m_szCool), shown(model.m_szHeat)});
    m_pUnitList->FitColumnsToView();
}

// With restore false the row of the system's outdoor unit is marked, with true its mark is taken
// off. The row is found from the unit the system holds at the time of the call.
void COUSelectionDlg::MarkOutdoorModel(bool restore)
{
    const CUnitSystem* system = CurrentSystem();
    // A system without an outdoor unit yet has no row to mark.
    if (!system || system->m_OutUnit.m_szModel.isEmpty())
        return;
    // The list shows the capacities in the display unit: the unit's is compared as shown.
    const QString cooling =
        CapacityToDisplay(system->m_OutUnit.m_szCapacityCoolLoad, DisplayUnitOf(GetCurrentProject()));
    HighlightNearestRow(system->m_OutUnit.m_szModel, kModelNameColumn, kModelCoolColumn, restore,
                        ParseLeadingNumber(cooling), *m_pUnitList);
}

bool COUSelectionDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The first press of the double click has already selected the row under it. The event is
    // passed on to the list afterwards.
    if (watched == m_pUnitList->viewport() && event->type() == QEvent::MouseButtonDblClick)
        AssignOutdoorUnit();
    return QWidget::eventFilter(watched, event);
}

void COUSelectionDlg::AssignOutdoorUnit()
{
    CUnitSystem* system = CurrentSystem();
    const int series = m_pSeriesCombo->currentIndex();
    const int model = m_pUnitList->GetFirstSelectedItem();
    // A double click beside the models chooses none: the outdoor unit stays as it is.
    if (!system || series < 0 || series >= m_arSeries.size() || model < 0 || model >= m_arModels.size())
        return;
    // Must come before the assignment: it finds the marked row through the old outdoor unit, which
    // the next call replaces. The new unit is marked at the end.
    MarkOutdoorModel(true);
    ::AssignOutdoorUnit(*system, m_arSeries[series], m_arModels[model]);
    UpdateSystemSummary(system);
    MarkOutdoorModel(false);
}

// ---------------------------------------------------------------- the summary

void COUSelectionDlg::UpdateSystemSummary(CUnitSystem* system)
{
    // Without a system the title, the lines and the picture path are all empty, which clears the
    // summary.
    m_pSummary->m_szTitle = system ? system->m_szSystemName : QString();
    m_pSummary->m_arLines = system ? OutdoorSummaryLines(*system, DisplayUnitOf(GetCurrentProject())) : QStringList();
    m_pSummary->RebuildLabels();
    // After RebuildLabels, because the picture is placed by the extent of the new lines.
    m_pSummary->ShowUnitPicture(system ? system->m_OutUnit.GetBitmapName() : QString());
}

// ---------------------------------------------------------------- layout

void COUSelectionDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceChildren();
}

// Also called by FillSeriesCombo, since the combo's wished width changes with its names. At 900 x
// 600, with a combo that wants 200, top is 400, the system list is 178 wide, the summary runs from
// 180 with a width of 418, and the series begin at 600. The grid starts at 402, 198 high and 872
// wide.
void COUSelectionDlg::PlaceChildren()
{
    const int w = width();
    const int h = height();
    const int top = h - h / 3;  // the lists' bottom, the grid's top
    const int listWidth = w / 5;
    // The series and models take a third of the width, more where a series' name needs it
    // beside the drop-down's arrow.
    const int right = w - std::max(w / 3, m_pSeriesCombo->sizeHint().width());
    m_pSystemList->setGeometry(0, 0, listWidth - kGap, top);
    m_pSummary->setGeometry(listWidth, 0, right - listWidth - kGap, top);
    const int comboHeight = m_pSeriesCombo->sizeHint().height();
    m_pSeriesCombo->setGeometry(right, 0, w - right, comboHeight);
    m_pUnitList->setGeometry(right, comboHeight + kGap, w - right, top - comboHeight - kGap);
    m_pGrid->setGeometry(0, top + kGap, std::min(w, kGridMaxWidth), h - top - kGap);
}
