/*
 * Shows an outdoor unit and lets the user replace its model from catalogue tables. Data runs from
 * the unit into the panel's own strings, then from the product list through OnProductChange and
 * FillModelList into the model rows. A double-clicked row goes back through ChooseModel and
 * StoreModel, which writes the unit and tells listeners. Apply checks the typed height first, then
 * stores model and height. The unit pointer is borrowed from the node or its system, so the panel
 * must not be used after they are gone.
 */
#include "piping/panels/EditOutUnit.h"

#include "foundation/CatalogueReader.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/NumberRules.h"
#include "model/network/NetworkNodes.h"
#include "model/network/NetworkNotices.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "model/units/CatalogueEntry.h"
#include "model/units/ModelRow.h"
#include "model/units/OutUnit.h"
#include "piping/panels/ModelLists.h"
#include "piping/panels/OutUnitDetailDlg.h"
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
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The column order is shared by the widths in the constructor, the cells in FillModelList and the
// header labels in Refresh; a new or moved column has to be changed in all of them.
constexpr int kModelColumn = 0;
constexpr int kCoolingColumn = 1;
constexpr int kHeatingColumn = 2;
constexpr int kPictureColumn = 3;
constexpr int kOutdoorPictureColumn = 4;

// Without a current project this is false, so the choice of a model is then not refused on this
// ground.
bool ModelsFixedBySelection()
{
    const CProject* project = GetCurrentProject();
    return project && project->m_nSelection == 0;
}

// Takes the capacity in kilowatts and converts it for display only; the panel's fields stay in
// kilowatts whatever load unit the project shows.
QString CapacityCaption(const char* key, const QString& kilowatts)
{
    return Translate(QString::fromLatin1(key)) + QStringLiteral(": ")
        + KeepFiguresWithUnits(CapacityWithUnit(kilowatts, ShownLoadUnit()));
}

// The node's own unit goes before the outdoor unit of its system. With neither the result is null,
// and the methods below check m_pUnit before they use it.
COutUnit* UnitOf(COutUnitMap* node)
{
    if (!node)
        return nullptr;
    if (node->m_pUnit)
        return node->m_pUnit;
    return node->m_pSystem ? &node->m_pSystem->m_OutUnit : nullptr;
}
} // namespace

QString SupportLine(const COutUnit& unit)
{
    const CIndexContent entry = FindCatalogueEntry(&unit);
    // Only the word YES, in upper or lower case, counts as support; an empty field means none.
    const bool fourWay = entry.m_szIsMP4.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
    const bool threePipe = entry.m_szIsThreePipe.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
    return Translate(fourWay ? QStringLiteral("Support MP4") : QStringLiteral("No support MP4")) + QLatin1Char(',')
        + Translate(threePipe ? QStringLiteral("Support three pipe") : QStringLiteral(" No support three pipe"));
}

CEditOutUnit::CEditOutUnit(COutUnitMap* node, QWidget* parent)
    : CPipingPanel(node, parent)
    , m_pNode(node)
    , m_pUnit(UnitOf(node))
    , m_pPicture(new CUnitPicture(QSize(120, 90), this))
    , m_pDetail(new QPushButton(this))
    , m_pModelCaption(MakeCaption(this))
    , m_pCoolingCaption(MakeCaption(this))
    , m_pHeatingCaption(MakeCaption(this))
    , m_pSupport(MakeCaption(this))
    , m_pProductList(new QComboBox(this))
    , m_pModelList(new CReportCtrl(this))
    , m_pHeightLabel(MakeCaption(this))
    , m_pHeight(new QLineEdit(this))
{
    // The panel works on copies of the model and the rated capacities. They are taken before
    // FillProductList, which may replace them when the unit's product is no longer offered.
    if (m_pUnit) {
        m_szModel = m_pUnit->m_szModel;
        m_szCoolCapacity = m_pUnit->m_szCapacityCoolLoad;
        m_szHeatCapacity = m_pUnit->m_szCapacityHeatLoad;
    }
    m_Height.Show(*m_pHeight, node->m_Coordinate.z);
    Body()->addWidget(m_pPicture, 0, Qt::AlignHCenter);
    Body()->addWidget(m_pDetail, 0, Qt::AlignHCenter);
    Body()->addWidget(m_pModelCaption);
    Body()->addWidget(m_pCoolingCaption);
    Body()->addWidget(m_pHeatingCaption);
    Body()->addWidget(m_pSupport);
    // A long product name must not widen the panel beyond its column.
    m_pProductList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Body()->addWidget(m_pProductList);
    m_pModelList->setObjectName(QStringLiteral("OU models"));
    m_pModelList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pModelList->setMinimumHeight(120);
    // The two picture columns start with no width: they carry file names for the code, and
    // ChooseModel reads the first of them back.
    const int widths[] = {100, 75, 75, 0, 0};
    for (int column = kModelColumn; column <= kOutdoorPictureColumn; ++column)
        m_pModelList->InsertColumn(column, QString(), widths[column], Qt::AlignCenter);
    Body()->addWidget(m_pModelList, 1);
    auto* fields = new QFormLayout;
    fields->setRowWrapPolicy(QFormLayout::WrapLongRows);
    fields->addRow(m_pHeightLabel, m_pHeight);
    Body()->addLayout(fields);
    // A double-clicked model is already in the unit before Apply, and the panel keeps no copy of
    // the old one to return to.
    CancelButton()->hide();

    // This signal comes from user choices only. Code that sets the current index, as
    // FillProductList does, has to call OnProductChange itself.
    connect(m_pProductList, &QComboBox::activated, this, &CEditOutUnit::OnProductChange);
    connect(m_pModelList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { ChooseModel(m_pModelList->indexOfTopLevelItem(item)); });
    connect(m_pDetail, &QPushButton::clicked, this, &CEditOutUnit::OnDetail);

    // The highlight needs the rows this call lists, and the picture follows it because the call
    // may have put another model into the unit.
    FillProductList();
    HighlightNearestRow(m_szModel, kModelColumn, kCoolingColumn, false, ShownModelCapacity(m_szCoolCapacity),
                        *m_pModelList);
    if (m_pUnit)
        m_pPicture->ShowFile(m_pUnit->GetBitmapName());
    Refresh();
}

QString CEditOutUnit::GetSupportLine() const
{
    return m_pSupport->text();
}

QString CEditOutUnit::GetCoolingCaption() const
{
    return m_pCoolingCaption->text();
}

QString CEditOutUnit::GetModelCaption() const
{
    return m_pModelCaption->text();
}

void CEditOutUnit::RetitleButtons()
{
    OkButton()->setText(Translate(QStringLiteral("Close")));
}

// Ends in one of three ways: the unit's product is found and its models are listed, the first
// product is taken instead and the unit is rewritten, or the list stays empty and the unit is left
// alone.
void CEditOutUnit::FillProductList()
{
    if (!m_pUnit)
        return;
    const QSignalBlocker blocker(m_pProductList);
    m_pProductList->clear();
    m_szContents = m_pUnit->m_szContents;
    m_szProductName = m_pUnit->m_szProductName;
    const CHexlonCore* core = GetHexlonCore();
    // Only a VRF unit, whose series the index keeps as CMultiProduct, has products to choose.
    const CMultiProduct* series = core && m_pUnit->m_nStyle == 2
        ? core->m_ProductIndex.FindMultiProduct(m_szContents, m_pUnit->m_szRefrigerant)
        : nullptr;
    // With no entries the combo box has no current index, and ChooseModel then returns without a
    // change.
    if (!series)
        return;
    FillProductNames(*m_pProductList, series->m_arOutContent);
    const int found = FindProductName(*m_pProductList, m_szProductName);
    if (found >= 0) {
        m_pProductList->setCurrentIndex(found);
        OnProductChange(found);
        return;
    }
    if (m_pProductList->count() == 0)
        return;
    // A product the series no longer offers: the first product's first model replaces it.
    m_pProductList->setCurrentIndex(0);
    // Has to run before row 0 is read: it lists that product's models and sets m_szProductName,
    // which StoreModel writes along with the model.
    OnProductChange(0);
    if (m_pModelList->GetItemCount() > 0) {
        m_szModel = m_pModelList->GetItemText(0, kModelColumn);
        m_szCoolCapacity = ModelCapacity(*m_pModelList, 0, kCoolingColumn);
        m_szHeatCapacity = ModelCapacity(*m_pModelList, 0, kHeatingColumn);
        StoreModel();
    }
}

void CEditOutUnit::OnProductChange(int index)
{
    if (index < 0 || !m_pUnit)
        return;
    m_szProductName = ProductNameAt(*m_pProductList, index);
    // The name is looked up within the unit's own contents and refrigerant, not in the whole
    // catalogue.
    const CIndexContent entry = FindContentInSeries(m_szProductName, m_szContents, m_pUnit->m_szRefrigerant);
    FillModelList(entry.m_szTableName);
}

void CEditOutUnit::FillModelList(const QString& table)
{
    // Emptied before the table name is checked, so a product without a table shows no models
    // instead of those of the previous product.
    m_pModelList->DeleteAllItems();
    if (table.isEmpty())
        return;
    ReadCatalogueTable(CutTableName(table), [this](CAdoRecordSet& rs) {
        AppendModelRow(*m_pModelList, {FieldText(rs, "Model+Model+Model"), FieldText(rs, "Capacity+Cooling+kW"),
                                       FieldText(rs, "Capacity+Heating+kW"), FieldText(rs, "_BMP"),
                                       FieldText(rs, "_OUTBMP")});
    });
    m_pModelList->FitColumnsToView();
}

void CEditOutUnit::StoreModel()
{
    if (!m_pUnit)
        return;
    // Compared before the fields are overwritten. Storing the same product and model again
    // rewrites the rated capacities but keeps the available ones and sends no notice.
    const bool changed = m_pUnit->m_szModel != m_szModel || m_pUnit->m_szProductName != m_szProductName;
    m_pUnit->m_szProductName = m_szProductName;
    m_pUnit->m_szModel = m_szModel;
    m_pUnit->m_szCapacityCoolLoad = m_szCoolCapacity;
    m_pUnit->m_szCapacityHeatLoad = m_szHeatCapacity;
    if (!changed)
        return;
    // What the last calculation made available belongs to the old model.
    m_pUnit->m_szAvailableCoolLoad.clear();
    m_pUnit->m_szAvailableHeatLoad.clear();
    m_pUnit->m_szAvailableSCoolLoad.clear();
    // Sent last, so that listeners find the new model in place and the available capacities
    // already emptied.
    emit Applied(m_pNode, false);
    TellNodeUnitChanged(m_pNode);
}

void CEditOutUnit::ShowCaptions()
{
    m_pModelCaption->setText(Translate(QStringLiteral("Equipment Model:")) + m_szModel);
    m_pCoolingCaption->setText(CapacityCaption("Cooling Capacity", m_szCoolCapacity));
    m_pHeatingCaption->setText(CapacityCaption("Heating Capacity", m_szHeatCapacity));
    m_pHeightLabel->setText(LengthCaption("OU Height"));
    m_pDetail->setText(Translate(QStringLiteral("Detailed")));
    m_pSupport->setText(m_pUnit ? SupportLine(*m_pUnit) : QString());
}

// Renews texts, units and the height from the node. Model and capacities come from the panel's own
// strings, which are not read from the unit again here. Without a unit the title ends in empty
// parentheses.
void CEditOutUnit::Refresh()
{
    SetTitle(FormatC("%s(%s)", qUtf8Printable(Translate(QStringLiteral("OU Edit"))),
                     qUtf8Printable(m_pUnit ? Translate(m_pUnit->m_szContents) : QString())));
    ShowCaptions();
    m_Height.FollowUnit(*m_pHeight, m_pNode->m_Coordinate.z);
    RetranslateProductNames(*m_pProductList);
    m_pModelList->setHeaderLabels({Translate(QStringLiteral("Model")), ModelCapacityTitle("Capacity Cooling"),
                                   ModelCapacityTitle("Capacity Heating"), QStringLiteral("bmp"), QStringLiteral("Outbmp")});
    // The figures under titles of the project's unit, whichever unit they were listed in.
    ShowModelCapacities(*m_pModelList);
    m_pModelList->FitColumnsToView();
}

void CEditOutUnit::ChooseModel(int row)
{
    if (ModelsFixedBySelection()) {
        ShowMessage(Translate(QStringLiteral("Drawing according to Load and Selection,can't change.")));
        return;
    }
    if (m_pProductList->currentIndex() < 0 || !m_pUnit || row < 0)
        return;
    m_szProductName = ProductNameAt(*m_pProductList, m_pProductList->currentIndex());
    HighlightNearestRow(m_szModel, kModelColumn, kCoolingColumn, true, ShownModelCapacity(m_szCoolCapacity),
                        *m_pModelList);
    const auto cell = [this, row](int column) { return m_pModelList->GetItemText(row, column); };
    m_szModel = cell(kModelColumn);
    // Read through ModelCapacity and not as cell text, because the cells show the project's load
    // unit while these fields hold kilowatts.
    m_szCoolCapacity = ModelCapacity(*m_pModelList, row, kCoolingColumn);
    m_szHeatCapacity = ModelCapacity(*m_pModelList, row, kHeatingColumn);
    m_pPicture->ShowFile(GetBmpPath(cell(kPictureColumn)));
    // A height typed but not yet applied is taken along if it is valid; otherwise the node keeps
    // its old height and no message appears. It is set before StoreModel, whose listeners then see
    // it.
    const TypedNumber height = ReadTypedNumber(m_pHeight->text(), NumberField::InstallationHeight);
    if (height.verdict == NumberVerdict::Taken)
        m_pNode->m_Coordinate.z = m_Height.Metres(*m_pHeight, height.value, m_pNode->m_Coordinate.z);
    StoreModel();
    ShowCaptions();
}

bool CEditOutUnit::Apply()
{
    // Checked before anything is written, so a refused height leaves the unit, the system and the
    // node as they were and returns false.
    const TypedNumber height = ReadTypedNumber(m_pHeight->text(), NumberField::InstallationHeight);
    if (height.verdict != NumberVerdict::Taken) {
        ShowMessage(NumberRefusalText(NumberField::InstallationHeight, height.verdict));
        return false;
    }
    const CProject* project = GetCurrentProject();
    // The three strings must be filled, so a panel that has no product, model or cooling capacity
    // cannot blank those of the unit.
    if (m_pUnit && project && project->m_nSelection == 1 && !m_szProductName.isEmpty() && !m_szModel.isEmpty()
        && !m_szCoolCapacity.isEmpty())
        StoreModel();
    // Comes after StoreModel, since a newly stored product can differ in whether it takes three
    // pipes.
    if (m_pUnit && m_pNode->m_pSystem)
        m_pNode->m_pSystem->m_bIsThree = m_pUnit->IsThreePipeSeries();
    m_pNode->m_Coordinate.z = m_Height.Metres(*m_pHeight, height.value, m_pNode->m_Coordinate.z);
    // Sent even when nothing changed. If the model did change, StoreModel has already sent the
    // signal once.
    emit Applied(m_pNode, false);
    return true;
}

void CEditOutUnit::OnDetail()
{
    if (!m_pUnit || m_pUnit->GetPipeText().isEmpty())
        return;
    // The dialog works on the unit itself by reference, and exec holds this method until it is
    // closed, so the unit must last that long.
    COutUnitDetailDlg dialog(*m_pUnit, this);
    dialog.exec();
}
