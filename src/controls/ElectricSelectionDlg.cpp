#include "controls/ElectricSelectionDlg.h"

#include "controls/ControlPicListDlg.h"
#include "controls/core/ControlCatalogue.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/ProgramName.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/UnitSystem.h"
#include "model/units/Unit.h"
#include "selection/PopupPlacement.h"
#include "shell/pages/PagesHost.h"
#include "shell/pages/ProjectSetDlg.h"
#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/XInfoTip.h"

#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kRowHeight = 40;
// Rows of a list in sight under its titles; more scroll.
constexpr int kListRowsInSight = 4;

// Controller grid columns.
enum { kColSystem = 1, kColUnitNo = 2, kColUnitType = 3, kColUnitModel = 4, kColPicture = 5, kColModel = 6,
       kColName = 7 };
const char* const kControllerTitles[] = {"", "System Name", "IU No.", "IU Type", "IU Model", "Controllers",
                                         "Controller Model", "Controller Name"};
const int kControllerWidths[] = {30, 60, 60, 80, 80, 60, 80, 80};

// List grid columns.
enum { kColCheck = 0, kColListPicture = 1, kColListModel = 2, kColNum = 3 };
const char* const kListTitles[] = {"", "Controllers", "Model", "Num"};
const int kListWidths[] = {28, 52, 60, 50};

void SetTitles(CGridCtrl& grid, const char* const* titles, int count)
{
    for (int c = 0; c < count; ++c)
        grid.SetItemText(0, c, Translate(QString::fromLatin1(titles[c])));
}

void Shape(CGridCtrl& grid, const int* widths, int count, int fixedColumns)
{
    grid.SetColumnCount(count);
    grid.SetRowCount(1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(fixedColumns);
    grid.SetDefaultRowHeight(kRowHeight);
    for (int c = 0; c < count; ++c)
        grid.SetColumnWidth(c, widths[c]);
}

void SetReadOnly(CGridCtrl& grid, int row, int column, bool readOnly)
{
    const unsigned state = grid.GetItemState(row, column);
    grid.SetItemState(row, column, readOnly ? state | GVIS_READONLY : state & ~unsigned(GVIS_READONLY));
}

// A quantity as typed: a whole number of 0 or more, blanks around it ignored.
std::optional<int> ReadQuantity(const QString& text)
{
    const QString typed = text.trimmed();
    bool ok = false;
    const int value = typed.toInt(&ok);
    if (!ok || value < 0 || typed.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return value;
}

QGroupBox* MakeBox(QLabel*& label, CGridCtrl*& grid, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    auto* column = new QVBoxLayout(box);
    label = new QLabel(box);
    grid = new CGridCtrl(box);
    column->addWidget(label);
    column->addWidget(grid, 1);
    return box;
}
} // namespace

CElectricSelectionDlg::CElectricSelectionDlg(CPagesHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_Catalogue(GetControlCatalogue()), m_pTip(new CXInfoTip(this))
{
    setObjectName(QStringLiteral("Controller Selection"));
    if (!m_Catalogue.IsLoaded())
        m_Catalogue.Load();
    m_pControllerBox = MakeBox(m_pControllerLabel, m_pControllerGrid, this);
    m_pCCMBox = MakeBox(m_pCCMLabel, m_pCCMGrid, this);
    m_pBMSBox = MakeBox(m_pBMSLabel, m_pBMSGrid, this);
    m_pControllerGrid->setObjectName(QStringLiteral("controllers"));
    m_pCCMGrid->setObjectName(QStringLiteral("central controllers"));
    m_pBMSGrid->setObjectName(QStringLiteral("BMS"));
    // The controller grid spans the page, so that its eight columns stand side by side in every
    // language; the two short lists share the row under it, as high as their rows.
    auto* lists = new QHBoxLayout;
    lists->addWidget(m_pCCMBox, 1);
    lists->addWidget(m_pBMSBox, 1);
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_pControllerBox, 1);
    page->addLayout(lists);
    for (QGroupBox* box : {m_pCCMBox, m_pBMSBox})
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Titles go on lines broken between words rather than widening the lists past their columns.
    for (QLabel* label : {m_pControllerLabel, m_pCCMLabel, m_pBMSLabel}) {
        label->setWordWrap(true);
        if (const QFont* font = GetSectionTitleFont())
            label->setFont(*font);
    }

    Shape(*m_pControllerGrid, kControllerWidths, 8, 1);
    m_pControllerGrid->SetEditable(false);
    m_pControllerGrid->SetTipKind(0);
    for (CGridCtrl* grid : {m_pCCMGrid, m_pBMSGrid}) {
        Shape(*grid, kListWidths, 4, 0);
        grid->SetEditable(true);
        grid->SetTipKind(1);
    }
    for (CGridCtrl* grid : {m_pControllerGrid, m_pCCMGrid, m_pBMSGrid}) {
        grid->SetTipWindow(m_pTip);
        grid->SetControllerTipSource(this);
    }
    SetUpGrids();
    FillNetworkGrids();

    connect(m_pControllerGrid, &CGridCtrl::cellLeftClicked, this, &CElectricSelectionDlg::OnControllerGridClick);
    connect(m_pControllerGrid, &CGridCtrl::cellRightClicked, this, &CElectricSelectionDlg::OnControllerGridRightClick);
    for (CGridCtrl* grid : {m_pCCMGrid, m_pBMSGrid}) {
        // Only the user's tick toggles a choice; moving the selection changes nothing.
        connect(grid, &CGridCtrl::checkToggled, this, [this, grid](int row, int) { OnListCheckToggled(grid, row); });
        connect(grid, &CGridCtrl::editEnded, this,
                [this, grid](int row, int column) { OnListEndEdit(grid, row, column); });
    }
}

CElectricSelectionDlg::~CElectricSelectionDlg() = default;

void CElectricSelectionDlg::SetUpGrids()
{
    m_pControllerLabel->setText(Translate(QStringLiteral("Controller Selection")));
    m_pCCMLabel->setText(Translate(QStringLiteral("CCM & NetWork")));
    m_pBMSLabel->setText(Translate(QStringLiteral("BMS System")));
    SetTitles(*m_pControllerGrid, kControllerTitles, 8);
    SetTitles(*m_pCCMGrid, kListTitles, 4);
    SetTitles(*m_pBMSGrid, kListTitles, 4);
    FitGrids();
}

void CElectricSelectionDlg::FitGrids()
{
    for (CGridCtrl* grid : {m_pControllerGrid, m_pCCMGrid, m_pBMSGrid}) {
        // The title row starts again from its height: titles of another language or a wider
        // grid may need fewer lines.
        grid->SetRowHeight(0, kRowHeight);
        grid->FitColumnsToContents();
    }
    // A list shows its rows without scrolling, up to a few; longer lists scroll.
    for (CGridCtrl* grid : {m_pCCMGrid, m_pBMSGrid}) {
        int height = 2 * grid->frameWidth();
        for (int row = 0; row < std::min(grid->GetRowCount(), 1 + kListRowsInSight); ++row)
            height += grid->GetRowHeight(row);
        grid->setFixedHeight(height);
    }
}

void CElectricSelectionDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The room the columns have decides which titles go back on one line.
    FitGrids();
}

QList<CControlStyle>& CElectricSelectionDlg::ListOf(const CGridCtrl* grid) const
{
    return grid == m_pCCMGrid ? m_Catalogue.m_CentrAr : m_Catalogue.m_NetWorkAr;
}

void CElectricSelectionDlg::FillListGrid(CGridCtrl* grid, QGroupBox* box, const QList<CControlStyle>& rows)
{
    box->setVisible(!rows.isEmpty());
    grid->SetRowCount(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i) {
        const int r = i + 1;
        const CControlStyle& row = rows.at(i);
        grid->SetRowHeight(r, kRowHeight);
        grid->SetCellType(r, kColCheck, GridCellKind::Check);
        grid->SetCheck(r, kColCheck, row.m_bSelect != 0);
        grid->SetItemPicture(r, kColListPicture, row.m_szBmp.isEmpty() ? QString() : GetBmpPath(row.m_szBmp));
        grid->SetItemText(r, kColListModel, row.m_szModel);
        SetReadOnly(*grid, r, kColListModel, true);
        grid->SetItemText(r, kColNum, QString::number(row.m_nNum));
        SetReadOnly(*grid, r, kColNum, !row.m_bSelect);
    }
}

void CElectricSelectionDlg::FillNetworkGrids()
{
    FillListGrid(m_pCCMGrid, m_pCCMBox, m_Catalogue.m_CentrAr);
    FillListGrid(m_pBMSGrid, m_pBMSBox, m_Catalogue.m_NetWorkAr);
    FitGrids();
}

void CElectricSelectionDlg::ShowControllerColumns(int row, const QString& model)
{
    m_pControllerGrid->SetItemPicture(row, kColPicture, m_Catalogue.FindPicture(model));
    m_pControllerGrid->SetItemText(row, kColModel, model);
    const QString name = m_Catalogue.FindByModel(model).m_szControlName;
    m_pControllerGrid->SetItemText(row, kColName, name.isEmpty() ? QString() : Translate(name));
}

void CElectricSelectionDlg::FillControllerGrid()
{
    CGridCtrl& grid = *m_pControllerGrid;
    grid.SetRowCount(1);
    const CProject* project = GetCurrentProject();
    if (!project)
        return;
    for (const CUnitSystem* system : project->m_arSystem) {
        for (const CEquipmentMap* node : system->m_arEquipment) {
            const auto* indoor = dynamic_cast<const CInUnitMap*>(node);
            if (!indoor || node->m_nStyle != kInUnitNode)
                continue;
            const int r = grid.GetRowCount();
            grid.SetRowCount(r + 1);
            grid.SetRowHeight(r, kRowHeight);
            grid.SetItemText(r, kColSystem, system->m_szSystemName);
            grid.SetItemText(r, kColUnitNo, indoor->GetLabel());
            grid.SetItemPicture(r, kColUnitType, indoor->m_pUnit ? indoor->m_pUnit->GetSeriesBitmapName() : QString());
            grid.SetItemText(r, kColUnitModel, indoor->m_pUnit ? indoor->m_pUnit->m_szModel : QString());
            ShowControllerColumns(r, indoor->m_szControlModel);
        }
    }
    FitGrids();
}

void CElectricSelectionDlg::OnPageShown()
{
    FillNetworkGrids();
    FillControllerGrid();
    // A catalogue without its controller table would offer empty lists without a word.
    if (m_Catalogue.m_ControllerAr.isEmpty() && m_Catalogue.m_CentrAr.isEmpty() && m_Catalogue.m_NetWorkAr.isEmpty())
        ShowMessage(Translate(QStringLiteral("The catalogue lists no controllers: its table \"_ControlSystem\" is "
                                             "missing or empty. Install %1 again to restore its catalogue."))
                        .arg(ProgramName()));
}

void CElectricSelectionDlg::OnPageHidden()
{
    if (m_pPicList)
        m_pPicList->hide();
    m_pTip->Hide();
}

void CElectricSelectionDlg::OnNextOrPrevious()
{
    if (m_pPicList)
        m_pPicList->hide();
}

CEquipmentMap* CElectricSelectionDlg::NodeOfRow(int row) const
{
    return row >= 1 ? GetSelectedEquipmentMap(row - 1) : nullptr;
}

void CElectricSelectionDlg::ShowPopup(int row)
{
    QStringList paths;
    QStringList models;
    for (const CControlStyle& controller : std::as_const(m_Catalogue.m_ControllerAr)) {
        paths << (controller.m_szBmp.isEmpty() ? QString() : GetBmpPath(controller.m_szBmp));
        models << controller.m_szModel;
    }
    if (paths.isEmpty())
        return;
    if (!m_pPicList)
        m_pPicList = new CControlPicListDlg([this](int index, int target) { AssignController(index, target); },
                                            [this](int index) {
                                                return GetDescriptionText(m_Catalogue.ChoiceModel(index));
                                            },
                                            this);
    m_pPicList->hide();
    m_pPicList->SetPictures(paths, models);
    if (row < 1)
        return;
    m_pPicList->m_nTargetRow = row;
    // At the cursor, opening above it where the screen has no room below; always on the screen.
    const QPoint cursor = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    const QRect available = screen ? screen->availableGeometry() : QRect(cursor, m_pPicList->size());
    m_pPicList->setGeometry(
        PopupRectBesideCell(m_pPicList->size(), QRect(cursor, QSize(0, 0)), PopupSide::Below, available));
    m_pPicList->show();
}

void CElectricSelectionDlg::OnControllerGridClick(int row, int column)
{
    m_host.MarkSubStep(Step::Controllers, 0);
    if (m_pPicList)
        m_pPicList->hide();
    if (column == kColPicture)
        ShowPopup(row);
}

void CElectricSelectionDlg::AssignController(int index, int row)
{
    AutoSaveProject();
    auto* node = dynamic_cast<CInUnitMap*>(NodeOfRow(row));
    if (!node || index < 0 || index >= m_Catalogue.m_ControllerAr.size())
        return;
    const CControlStyle& controller = m_Catalogue.m_ControllerAr.at(index);
    node->m_szControlModel = controller.m_szModel;
    node->m_nDrawControl = controller.m_bDraw;
    ShowControllerColumns(row, controller.m_szModel);
    m_pControllerGrid->FitColumnsToContents();
}

bool CElectricSelectionDlg::AskDeleteMenu(QPoint screenPoint)
{
    QMenu menu(this);
    QAction* remove = menu.addAction(Translate(QStringLiteral("Delete")));
    return menu.exec(screenPoint) == remove;
}

void CElectricSelectionDlg::OnControllerGridRightClick(int row, int)
{
    m_nMenuRow = row;
    if (AskDeleteMenu(QCursor::pos()))
        DeleteController(m_nMenuRow);
}

void CElectricSelectionDlg::DeleteController(int row)
{
    auto* node = dynamic_cast<CInUnitMap*>(NodeOfRow(row));
    if (!node)
        return;
    // The draw flag stays: it only counts with a model.
    node->m_szControlModel.clear();
    ShowControllerColumns(row, QString());
    m_pControllerGrid->FitColumnsToContents();
}

void CElectricSelectionDlg::OnListCheckToggled(CGridCtrl* grid, int row)
{
    QList<CControlStyle>& rows = ListOf(grid);
    if (row < 1 || row > rows.size())
        return;
    CControlStyle& choice = rows[row - 1];
    choice.m_bSelect = grid->GetCheck(row, kColCheck) ? 1 : 0;
    // A ticked controller is wanted at least once; a quantity already entered stays.
    if (choice.m_bSelect && choice.m_nNum == 0) {
        choice.m_nNum = 1;
        grid->SetItemText(row, kColNum, QString::number(choice.m_nNum));
    }
    // Unticked, the quantity stays as entered but cannot be changed.
    SetReadOnly(*grid, row, kColNum, !choice.m_bSelect);
}

void CElectricSelectionDlg::OnListEndEdit(CGridCtrl* grid, int row, int column)
{
    QList<CControlStyle>& rows = ListOf(grid);
    if (column != kColNum || row < 1 || row > rows.size())
        return;
    CControlStyle& choice = rows[row - 1];
    if (const std::optional<int> quantity = ReadQuantity(grid->GetItemText(row, column))) {
        choice.m_nNum = *quantity;
        grid->SetItemText(row, column, QString::number(choice.m_nNum));
        return;
    }
    grid->SetItemText(row, column, QString::number(choice.m_nNum));
    ShowMessage(Translate(QStringLiteral("The quantity must be a whole number of 0 or more.")));
}

QString CElectricSelectionDlg::GetPictureList(const QString& model) const
{
    return m_Catalogue.GetPictureList(model);
}

QString CElectricSelectionDlg::GetDescriptionText(const QString& model) const
{
    return m_Catalogue.GetDescriptionText(model);
}
