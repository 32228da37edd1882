/*
 * Edits one indoor unit of the drawing: its model, pipe length, height and room name. Choosing a
 * product fills the model list from that product's catalogue table, and a double click on a model
 * loads it into a private working unit, whose capacities are copied to the panel's members and
 * shown. The node and its unit get the entered values only in Apply, after the numbers and the
 * capacity limits have passed. Refresh goes the other way and takes the members and fields from
 * the node again, which drops a choice that was not applied.
 */
#include "piping/panels/EditInUnit.h"

#include "foundation/CatalogueReader.h"
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/NumberRules.h"
#include "model/network/NetworkNodes.h"
#include "model/network/NetworkNotices.h"
#include "model/network/NetworkTreeQueries.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/systems/UnitSystem.h"
#include "model/units/Unit.h"
#include "piping/NetworkEdits.h"
#include "piping/core/UnitCapacityLimits.h"
#include "piping/panels/ModelLists.h"
#include "piping/panels/PanelUnits.h"
#include "piping/panels/UnitPicture.h"
#include "platform/NumberText.h"
#include "shell/widgets/ReportCtrl.h"
#include "shell/widgets/ReportListRules.h"
#include "shell/widgets/WrappedText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The row texts in FillModelList and the header labels in Refresh must keep this column order.
constexpr int kModelColumn = 0;
constexpr int kCoolingColumn = 1;
constexpr int kHeatingColumn = 2;
constexpr int kColumnWidth = 120;

// The project is drawn from its loads and selection: the models stay as selected.
bool ModelsFixedBySelection()
{
    const CProject* project = GetCurrentProject();
    return project && project->m_nSelection == 0;
}

// Null without the core or for a style other than 1 and 2; the product list then stays empty.
const CSeriesRecord* SeriesOf(const CUnit& unit)
{
    const CHexlonCore* core = GetHexlonCore();
    if (!core)
        return nullptr;
    // The index keeps "VRF" series (style 2) as CMultiProduct and "MULTI" series (style 1) as
    // CMultiVariableProduct.
    if (unit.m_nStyle == 2)
        return core->m_ProductIndex.FindMultiProduct(unit.m_szContents, unit.m_szRefrigerant);
    if (unit.m_nStyle == 1)
        return core->m_ProductIndex.FindMultiVariableProduct(unit.m_szContents, unit.m_szRefrigerant);
    return nullptr;
}

QString CapacityCaption(const char* key, const QString& kilowatts)
{
    return Translate(QString::fromLatin1(key)) + QLatin1Char(':')
        + KeepFiguresWithUnits(CapacityWithUnit(kilowatts, ShownLoadUnit()));
}

// The typed number of the field, or the refusal shown and none.
std::optional<double> ReadField(const QLineEdit& edit, NumberField field)
{
    const TypedNumber number = ReadTypedNumber(edit.text(), field);
    if (number.verdict == NumberVerdict::Taken)
        return number.value;
    ShowMessage(NumberRefusalText(field, number.verdict));
    return std::nullopt;
}
} // namespace

// The node must already carry a unit, because the body reads it straight away.
CEditInUnit::CEditInUnit(CInUnitMap* node, QWidget* parent)
    : CPipingPanel(node, parent)
    , m_pNode(node)
    , m_pWorkingUnit(std::make_unique<CUnit>())
    , m_pPicture(new CUnitPicture(QSize(120, 90), this))
    , m_pModelCaption(MakeCaption(this))
    , m_pCoolingCaption(MakeCaption(this))
    , m_pHeatingCaption(MakeCaption(this))
    , m_pProductList(new QComboBox(this))
    , m_pModelList(new CReportCtrl(this))
    , m_pLengthLabel(MakeCaption(this))
    , m_pLength(new QLineEdit(this))
    , m_pHeightLabel(MakeCaption(this))
    , m_pHeight(new QLineEdit(this))
    , m_pRoomLabel(MakeCaption(this))
    , m_pRoomName(new QLineEdit(this))
{
    const CUnit& unit = *node->m_pUnit;
    // The working unit gets only what identifies the series, product and fan speed. Trying out
    // models on it leaves the unit in the drawing untouched until Apply.
    m_pWorkingUnit->m_szContents = unit.m_szContents;
    m_pWorkingUnit->m_nStyle = unit.m_nStyle;
    m_pWorkingUnit->m_szProductName = unit.m_szProductName;
    m_pWorkingUnit->m_szRefrigerant = unit.m_szRefrigerant;
    m_pWorkingUnit->m_nFanSpeed = unit.m_nFanSpeed;
    m_nFanSpeed = unit.m_nFanSpeed;

    Body()->addWidget(m_pPicture, 0, Qt::AlignHCenter);
    Body()->addWidget(m_pModelCaption);
    Body()->addWidget(m_pCoolingCaption);
    Body()->addWidget(m_pHeatingCaption);
    // A long product name must not widen the panel beyond its column.
    m_pProductList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Body()->addWidget(m_pProductList);
    m_pModelList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pModelList->setMinimumHeight(120);
    for (int column : {kModelColumn, kCoolingColumn, kHeatingColumn})
        m_pModelList->InsertColumn(column, QString(), kColumnWidth, Qt::AlignCenter);
    Body()->addWidget(m_pModelList, 1);
    auto* fields = new QFormLayout;
    fields->setRowWrapPolicy(QFormLayout::WrapLongRows);
    fields->addRow(m_pLengthLabel, m_pLength);
    fields->addRow(m_pHeightLabel, m_pHeight);
    fields->addRow(m_pRoomLabel, m_pRoomName);
    Body()->addLayout(fields);

    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // FillProductList has to call OnProductChange itself.
    connect(m_pProductList, &QComboBox::activated, this, &CEditInUnit::OnProductChange);
    connect(m_pModelList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { ChooseModel(m_pModelList->indexOfTopLevelItem(item)); });

    m_Length.Show(*m_pLength, node->m_Pipe.m_dbLength);
    m_Height.Show(*m_pHeight, node->m_Coordinate.z);
    // Must be set before FillProductList, which looks this name up to select the product and load
    // its models.
    m_szSelectedProduct = unit.m_szProductName;
    FillProductList();
    // No model has been chosen in the panel yet, so the picture comes from the node's own unit.
    ShowUnitPicture(false);
    Refresh();
}

// Defined here, where Unit.h makes CUnit a complete type, as deleting the owned working unit
// requires.
CEditInUnit::~CEditInUnit() = default;

QString CEditInUnit::GetModelCaption() const
{
    return m_pModelCaption->text();
}

QString CEditInUnit::GetCoolingCaption() const
{
    return m_pCoolingCaption->text();
}

QString CEditInUnit::GetHeatingCaption() const
{
    return m_pHeatingCaption->text();
}

void CEditInUnit::FillProductList()
{
    // Clearing and filling a combo box changes its current index; listeners must not take that for
    // a choice.
    const QSignalBlocker blocker(m_pProductList);
    m_pProductList->clear();
    m_szContents = m_pNode->m_pUnit->m_szContents;
    const CSeriesRecord* series = SeriesOf(*m_pNode->m_pUnit);
    if (!series)
        return;
    FillProductNames(*m_pProductList, series->m_arInContent);
    // When the name is not found, the negative index leaves no product selected and the model list
    // is not filled.
    const int found = FindProductName(*m_pProductList, m_szSelectedProduct);
    m_pProductList->setCurrentIndex(found);
    if (found >= 0)
        OnProductChange(found);
}

void CEditInUnit::OnProductChange(int index)
{
    if (index < 0)
        return;
    m_szSelectedProduct = ProductNameAt(*m_pProductList, index);
    // The contents come from the node's unit through FillProductList, the refrigerant from the
    // copy made in the constructor.
    const CIndexContent entry
        = FindContentInSeries(m_szSelectedProduct, m_szContents, m_pWorkingUnit->m_szRefrigerant);
    FillModelList(entry.m_szTableName);
}

void CEditInUnit::FillModelList(const QString& table)
{
    m_pModelList->DeleteAllItems();
    if (table.isEmpty())
        return;
    ReadCatalogueTable(table, [this](CAdoRecordSet& rs) {
        AppendModelRow(*m_pModelList, {FieldText(rs, "Model+Model+Model"), FieldText(rs, "Capacity+Cooling+kW"),
                                       FieldText(rs, "Capacity+Heating+kW")});
    });
    // Cooling-only tables hide the heating column.
    ShowColumnIfUsed(kHeatingColumn, *m_pModelList);
    // Comes after the column test, since hiding the heating column changes the width left for the
    // others.
    m_pModelList->FitColumnsToView();
}

// The captions show the panel's members and not the unit, so a model chosen but not yet applied
// already appears in them.
void CEditInUnit::ShowCaptions()
{
    m_pModelCaption->setText(Translate(QStringLiteral("Equipment Model:")) + m_szModel);
    m_pCoolingCaption->setText(CapacityCaption("Cooling Capacity", m_szCoolCapacity));
    m_pHeatingCaption->setText(CapacityCaption("Heating Capacity", m_szHeatCapacity));
    m_pLengthLabel->setText(Translate(ShownLengthUnit() != 0 ? QStringLiteral("Pipe length(ft)")
                                                             : QStringLiteral("Pipe length(m)")));
    m_pHeightLabel->setText(LengthCaption("IU Height"));
    m_pRoomLabel->setText(Translate(QStringLiteral("Room Name")));
}

void CEditInUnit::ShowUnitPicture(bool fromWorkingUnit)
{
    if (fromWorkingUnit) {
        // The current choice is copied in first, so that the bitmap name is asked of a unit that
        // carries it.
        m_pWorkingUnit->m_szCapacityCoolLoad = m_szCoolCapacity;
        m_pWorkingUnit->m_szCapacityHeatLoad = m_szHeatCapacity;
        m_pWorkingUnit->m_szModel = m_szModel;
        m_pWorkingUnit->m_szProductName = GetSelectedProductName();
        m_pPicture->ShowFile(m_pWorkingUnit->GetSeriesBitmapName());
    } else {
        m_pPicture->ShowFile(m_pNode->m_pUnit->GetSeriesBitmapName());
    }
}

// The product shown in the list. It can differ from m_szModelProduct, which belongs to the chosen
// model and changes only with it.
QString CEditInUnit::GetSelectedProductName() const
{
    return ProductNameAt(*m_pProductList, m_pProductList->currentIndex());
}

void CEditInUnit::Refresh()
{
    CUnit& unit = *m_pNode->m_pUnit;
    // Loaded before the members are copied below, so they take the values the unit holds
    // afterwards.
    unit.LoadProductData();
    SetTitle(Translate(QStringLiteral("IU Edit")));
    RetranslateProductNames(*m_pProductList);
    m_pModelList->setHeaderLabels({Translate(QStringLiteral("Model")), ModelCapacityTitle("Capacity Cooling"),
                                   ModelCapacityTitle("Capacity Heating")});
    m_szModel = unit.m_szModel;
    m_szModelProduct = unit.m_szProductName;
    m_szCoolCapacity = unit.m_szCapacityCoolLoad;
    m_szSCoolCapacity = unit.m_szCapacitySCoolLoad;
    m_szHeatCapacity = unit.m_szCapacityHeatLoad;
    m_nFanSpeed = unit.m_nFanSpeed;
    ShowCaptions();
    m_Length.Show(*m_pLength, m_pNode->m_Pipe.m_dbLength);
    m_Height.Show(*m_pHeight, m_pNode->m_Coordinate.z);
    // A unit drawn directly has no room: it is known by the node's own name, as its label is.
    const CRoom* room = unit.m_pRoom;
    // A node without a name and with number 3 shows "IU-3".
    if (IsDrawingDirectly() || !room)
        m_pRoomName->setText(m_pNode->m_szRoomName.isEmpty() ? FormatC("IU-%d", m_pNode->m_nNo)
                                                              : m_pNode->m_szRoomName);
    else
        m_pRoomName->setText(room->m_szRoomName);
    // The rows get their shown capacities before the highlight, which is given the unit's cooling
    // capacity in its shown form.
    ShowModelCapacities(*m_pModelList);
    ShowColumnIfUsed(kHeatingColumn, *m_pModelList);
    m_pModelList->FitColumnsToView();
    HighlightNearestRowPart(m_szModel, kModelColumn, kCoolingColumn, false, m_nFanSpeed,
                            ShownModelCapacity(m_szCoolCapacity), *m_pModelList);
}

void CEditInUnit::ChooseModel(int row)
{
    // Refused before anything is changed, so the members and the working unit keep the earlier
    // model.
    if (ModelsFixedBySelection()) {
        ShowMessage(Translate(QStringLiteral("Drawing according to Load and Selection,can't change.")));
        return;
    }
    // Must run before m_szModel and m_szCoolCapacity change, because it is given the model being
    // left and its capacity.
    HighlightNearestRowPart(m_szModel, kModelColumn, kCoolingColumn, true, m_nFanSpeed,
                            ShownModelCapacity(m_szCoolCapacity), *m_pModelList);
    // A row of -1 leaves the model empty; when drawing directly, Apply stores that and then asks
    // for a model.
    m_szModel = row >= 0 ? m_pModelList->GetItemText(row, kModelColumn) : QString();
    // From here the model and its product belong together. Browsing the product list alone changes
    // only m_szSelectedProduct.
    m_szModelProduct = m_szSelectedProduct;
    m_pWorkingUnit->m_szProductName = m_szSelectedProduct;
    m_pWorkingUnit->m_szContents = m_szContents;
    m_pWorkingUnit->m_szModel = m_szModel;
    m_pWorkingUnit->m_nFanSpeed = m_nFanSpeed;
    // The product, contents, model and fan speed have to be set before this call; the capacities
    // are read back from the unit after it.
    m_pWorkingUnit->LoadProductData();
    m_szCoolCapacity = m_pWorkingUnit->m_szCapacityCoolLoad;
    m_szHeatCapacity = m_pWorkingUnit->m_szCapacityHeatLoad;
    m_szSCoolCapacity = m_pWorkingUnit->m_szCapacitySCoolLoad;
    ShowCaptions();
    ShowUnitPicture(true);
}

// True when no limit is exceeded; otherwise the message has already been shown and the caller only
// has to stop.
bool CEditInUnit::CheckCapacityLimits() const
{
    // A unit being drawn has no place in the tree yet: the editor checks it once placed.
    const CUnitSystem* system = m_pNode->m_pSystem;
    if (!m_pNode->m_pParent || !system)
        return true;
    const double chosen = ParseLeadingNumber(m_szCoolCapacity);
    double maximum = 0;
    // This limit is given the change in capacity, not the new value: going from 2.8 to 3.6 passes
    // 0.8, and a smaller model passes a negative number. The call also supplies the maximum that
    // the refusal names.
    if (ExceedsMSBoxLimit(m_pNode, chosen - ParseLeadingNumber(m_pNode->m_pUnit->m_szCapacityCoolLoad), *system,
                          maximum)) {
        ShowMSBoxLimitRefusal(maximum, ShownLoadUnit());
        return false;
    }
    // This limit concerns the unit alone, so it is given the whole chosen capacity, and it holds
    // only for a unit in a four-way slot of a system with m_bIsMP4 set.
    if (IsInFourWaySlot(m_pNode) && system->m_bIsMP4 && ExceedsFourWayUnitLimit(chosen)) {
        ShowMessage(FourWayUnitLimitText(ShownLoadUnit()));
        return false;
    }
    return true;
}

// False has two meanings here: before the writes a number or limit was refused and nothing
// changed, while at the end the values are stored but the unit still lacks a model, contents or
// product.
bool CEditInUnit::Apply()
{
    CUnit* unit = m_pNode->m_pUnit;
    if (!unit)
        return false;
    // A refused number applies nothing: the panel stays with the text as typed.
    const std::optional<double> length = ReadField(*m_pLength, NumberField::PipeLength);
    if (!length)
        return false;
    const std::optional<double> height = ReadField(*m_pHeight, NumberField::InstallationHeight);
    // The limits are checked only once the height is valid, so the user gets one refusal at a
    // time.
    if (!height || !CheckCapacityLimits())
        return false;
    m_pNode->m_Coordinate.z = m_Height.Metres(*m_pHeight, *height, m_pNode->m_Coordinate.z);
    m_pNode->m_Pipe.m_dbLength = m_Length.Metres(*m_pLength, *length, m_pNode->m_Pipe.m_dbLength);
    const QString roomName = m_pRoomName->text();
    bool modelChanged = false;
    if (IsDrawingDirectly()) {
        m_pNode->m_szRoomName = roomName;
        // Compared before the new model is stored below; afterwards the two would always be equal
        // and the change would go unnoticed.
        modelChanged = unit->m_szModel != m_szModel;
        // What the last calculation made available belongs to the old model: its label goes
        // until the system is calculated again.
        if (modelChanged) {
            unit->m_szAvailableCoolLoad.clear();
            unit->m_szAvailableHeatLoad.clear();
            unit->m_szAvailableSCoolLoad.clear();
        }
        unit->m_szModel = m_szModel;
        unit->m_szCapacityCoolLoad = m_szCoolCapacity;
        unit->m_szCapacityHeatLoad = m_szHeatCapacity;
        unit->m_szCapacitySCoolLoad = m_szSCoolCapacity;
        unit->m_nFanSpeed = m_nFanSpeed;
        // Another product shown in the list without a model chosen from it leaves the unit's
        // product with its model.
        unit->m_szProductName = m_szModelProduct;
    } else {
        // Only the name is written in this branch. It goes to the room, which Refresh reads first,
        // and to the node, whose name Refresh uses when there is no room.
        if (unit->m_pRoom)
            unit->m_pRoom->m_szRoomName = roomName;
        m_pNode->m_szRoomName = roomName;
    }
    // Emitted after all the writes, so a directly connected slot sees the new values, and even
    // when the test below then finds the model missing. The notice of a changed unit follows it,
    // only for a new model in direct drawing.
    emit Applied(m_pNode, false);
    if (modelChanged)
        TellNodeUnitChanged(m_pNode);
    if (unit->m_szModel.isEmpty() || unit->m_szContents.isEmpty() || unit->m_szProductName.isEmpty()) {
        ShowMessage(Translate(QStringLiteral("Pls select equipment model")));
        return false;
    }
    return true;
}
