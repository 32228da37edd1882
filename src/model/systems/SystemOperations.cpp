// What the selection, piping, wiring, report and economics pages ask of a system: its nodes and
// rows, capacity sums and ratios, the piping palette's series and the three-pipe conversion.
#include "model/systems/UnitSystem.h"

#include "foundation/HexlonCore.h"
#include "foundation/Messages.h"
#include "platform/NumberText.h"
#include "foundation/catalogue/ProductIndex.h"
#include "foundation/catalogue/ThreeToTwoIndex.h"
#include "model/network/NetworkNodes.h"
#include "model/network/NetworkNotices.h"
#include "model/project/RowData.h"
#include "model/systems/DrawDirectMode.h"
#include "model/units/CatalogueEntry.h"

#include <utility>

namespace {
CIndexContent SeriesEntryOf(const CUnit& unit)
{
    return FindCatalogueEntry(&unit);
}

// Entries match when all seven texts agree; the max ratio is not compared.
bool SameIndexEntry(const CIndexContent& a, const CIndexContent& b)
{
    return a.m_szTableName == b.m_szTableName && a.m_szProductName == b.m_szProductName
        && a.m_szContents == b.m_szContents && a.m_szRefrigerant == b.m_szRefrigerant
        && a.m_szInOrOut == b.m_szInOrOut && a.m_szStyle == b.m_szStyle && a.m_szBmp == b.m_szBmp;
}

// Null for a null node, a node of another kind or an indoor node without a unit, so callers need
// just one test.
const CUnit* UnitOf(const CEquipmentMap* node)
{
    auto* indoor = dynamic_cast<const CInUnitMap*>(node);
    return indoor ? indoor->m_pUnit : nullptr;
}

// Changes only the three texts that identify the model. Capacities and other data of the unit keep
// their old values.
void TakeModel(CUnit& unit, const MODEL_KEY& model)
{
    unit.m_szProductName = model.m_szProductName;
    unit.m_szContents = model.m_szContents;
    unit.m_szModel = model.m_szModel;
}
} // namespace

// Takes out this one node, not those in its slots. The result is the number of nodes left, which
// is the unchanged count when the system does not hold the node.
int CUnitSystem::RemoveEquipmentMap(CEquipmentMap* node)
{
    const int index = IndexOfEquipmentMap(node);
    if (index < 0)
        return int(m_arEquipment.size());
    // Must come before the delete, or the parent's slot would point at a freed node.
    ClearParentSlotOf(node);
    m_arEquipment.removeAt(index);
    delete node;
    return int(m_arEquipment.size());
}

int CUnitSystem::RemoveEquipmentTree(CEquipmentMap* node)
{
    // The outdoor unit is the root of the tree and is refused here, as is a node of another
    // system.
    if (IndexOfEquipmentMap(node) >= 0 && node->m_nStyle != kOutUnitNode) {
        ClearParentSlotOf(node);
        RemoveTreeOf(node);
    }
    return int(m_arEquipment.size());
}

void CUnitSystem::ClearParentSlotOf(CEquipmentMap* node)
{
    if (CEquipmentMap* parent = node->m_pParent)
        for (int s = 0; s < parent->SlotCount(); ++s)
            if (parent->GetSlot(s) == node)
                parent->ClearSlot(s);
}

// Deletes a subtree from the leaves up. The children go first because they are reached through the
// node's slots, which are gone once the node is deleted.
void CUnitSystem::RemoveTreeOf(CEquipmentMap* node)
{
    for (int s = 0; s < node->SlotCount(); ++s) {
        CEquipmentMap* child = node->GetSlot(s);
        // Follows only children that m_arEquipment holds; empty-slot nodes are passed over.
        if (child && child->m_nStyle != kEmptySlotNode && child->m_nStyle != kOutUnitNode
            && IndexOfEquipmentMap(child) >= 0)
            RemoveTreeOf(child);
    }
    // In this mode the row goes with its drawn unit. The unit is read from the node, so this has
    // to precede the delete; for nodes without a unit no row is found.
    if (IsDrawDirectMode())
        if (CRowData* row = FindRowByUnit(UnitOf(node)))
            DeleteProjectRow(row);
    m_arEquipment.removeAll(node);
    delete node;
}

void CUnitSystem::DeleteAllEquipmentMaps()
{
    // Out of the list before they go, so a listener walking the system sees only live nodes.
    const QList<CEquipmentMap*> doomed = std::exchange(m_arEquipment, {});
    qDeleteAll(doomed);
}

int CUnitSystem::IndexOfEquipmentMap(const CEquipmentMap* node) const
{
    // The cast only satisfies the list's element type. The node is compared by address and not
    // changed.
    return node ? int(m_arEquipment.indexOf(const_cast<CEquipmentMap*>(node))) : -1;
}

namespace {
int CountKind(const QList<CEquipmentMap*>& nodes, int kind)
{
    int count = 0;
    for (const CEquipmentMap* node : nodes)
        count += node->m_nStyle == kind ? 1 : 0;
    return count;
}
} // namespace

int CUnitSystem::HasMP4Box() const { return CountMP4Boxes() > 0 ? 1 : 0; }
int CUnitSystem::HasMSBox() const { return CountMSBoxes() > 0 ? 1 : 0; }
int CUnitSystem::CountIndoorUnits() const { return CountKind(m_arEquipment, kInUnitNode); }
int CUnitSystem::CountJoints() const { return CountKind(m_arEquipment, kTwoWayJointNode); }
int CUnitSystem::CountMP4Boxes() const { return CountKind(m_arEquipment, kFourWayNode); }
int CUnitSystem::CountMSBoxes() const { return CountKind(m_arEquipment, kMSBoxNode); }

int CUnitSystem::HasIndoorUnit(const CUnit* unit) const
{
    for (const CEquipmentMap* node : m_arEquipment)
        if (node->m_nStyle == kInUnitNode && UnitOf(node) == unit)
            return 1;
    return 0;
}

int CUnitSystem::GetMaxIndoorUnitNo() const
{
    int largest = 0;
    for (const CEquipmentMap* node : m_arEquipment)
        if (node->m_nStyle == kInUnitNode)
            largest = qMax(largest, node->m_LeftPt.x());
    return largest;
}

CRowData* CUnitSystem::FindRowByUnit(const CUnit* unit) const
{
    const int index = IndexOfRowByUnit(unit);
    return index >= 0 ? m_RowList[index] : nullptr;
}

// Finds the row by the address of the unit embedded in it, not by model, so two rows with the same
// model stay distinct.
int CUnitSystem::IndexOfRowByUnit(const CUnit* unit) const
{
    if (!unit)
        return -1;
    for (int i = 0; i < m_RowList.size(); ++i)
        if (&m_RowList[i]->m_Unit == unit)
            return i;
    return -1;
}

// Only takes the row out of this system's list; the row itself is not deleted.
void CUnitSystem::RemoveRow(CRowData* row)
{
    m_RowList.removeOne(row);
}

void CUnitSystem::RemoveRowByUnit(const CUnit* unit)
{
    const int index = IndexOfRowByUnit(unit);
    if (index >= 0)
        m_RowList.removeAt(index);
}

namespace {
// Capacities are stored as text and parsed on each call, so the sums follow edits without any
// cache to refresh.
template <typename Read>
double SumRows(const QList<CRowData*>& rows, Read read)
{
    double sum = 0;
    for (const CRowData* row : rows)
        sum += ParseLeadingNumber(read(*row));
    return sum;
}

template <typename Read>
double SumIndoor(const QList<CEquipmentMap*>& nodes, Read read)
{
    double sum = 0;
    for (const CEquipmentMap* node : nodes)
        if (node->m_nStyle == kInUnitNode)
            if (const CUnit* unit = UnitOf(node))
                sum += ParseLeadingNumber(read(*unit));
    return sum;
}
} // namespace

double CUnitSystem::SumRowCoolCapacity() const
{
    return SumRows(m_RowList, [](const CRowData& row) { return row.m_Unit.m_szCapacityCoolLoad; });
}

double CUnitSystem::SumRowHeatCapacity() const
{
    return SumRows(m_RowList, [](const CRowData& row) { return row.m_Unit.m_szCapacityHeatLoad; });
}

double CUnitSystem::SumIndoorCoolCapacity() const
{
    return SumIndoor(m_arEquipment, [](const CUnit& unit) { return unit.m_szCapacityCoolLoad; });
}

// A fraction, not a percentage: indoor units of 28 and 28 on an outdoor unit of 50 give 1.12.
// Without a positive outdoor capacity the result is 0 rather than a division by zero.
double CUnitSystem::GetCombinationRatio() const
{
    const double outdoor = ParseLeadingNumber(m_OutUnit.m_szCapacityCoolLoad);
    return outdoor > 0 ? SumIndoorCoolCapacity() / outdoor : 0.0;
}

// The series is summed over the drawn indoor nodes, the total over the system's rows. With rows
// adding up to 100 and 30 of the series drawn, the share is 0.3; rows not drawn yet keep it low.
double CUnitSystem::GetSeriesShare(const CUnit& unit) const
{
    // Rows without capacity leave nothing to take a share of.
    const double total = SumRowCoolCapacity();
    if (total <= 0)
        return 0.0;
    const CIndexContent series = SeriesEntryOf(unit);
    double sum = 0;
    for (const CEquipmentMap* node : m_arEquipment)
        if (node->m_nStyle == kInUnitNode)
            if (const CUnit* other = UnitOf(node); other && SameIndexEntry(SeriesEntryOf(*other), series))
                sum += ParseLeadingNumber(other->m_szCapacityCoolLoad);
    return sum / total;
}

// Adds to `messages` without emptying it. Texts the caller left there join the removal of
// duplicates and also make the result 1, so pass an empty list to learn about this system alone.
int CUnitSystem::CheckMaxRatioPerUnit(QStringList& messages) const
{
    for (const CEquipmentMap* node : m_arEquipment) {
        const CUnit* unit = node->m_nStyle == kInUnitNode ? UnitOf(node) : nullptr;
        if (!unit)
            continue;
        const CIndexContent series = SeriesEntryOf(*unit);
        // A ratio of 0 or less means the series has no limit.
        if (series.m_dbMaxRatio <= 0)
            continue;
        // The ratio is a fraction and is multiplied by 100 only for the text: 0.5 shows as 50.0%.
        // Each unit of a series over its limit adds the same message, hence the clean-up below.
        if (GetSeriesShare(*unit) > series.m_dbMaxRatio)
            messages.append(FormatC("%s,%s 's capacity exceed max ratio(%.1f%%) of System",
                                    qUtf8Printable(series.m_szContents), qUtf8Printable(series.m_szProductName),
                                    series.m_dbMaxRatio * 100));
    }
    // Each message once, where it last stood.
    for (int i = 0; i < messages.size();) {
        // After a removal the next message slides into position i, so i stays. A, B, A becomes B,
        // A.
        if (messages.indexOf(messages[i], i + 1) >= 0)
            messages.removeAt(i);
        else
            ++i;
    }
    return messages.isEmpty() ? 0 : 1;
}

int CUnitSystem::IsDuplicateMessage(const QString& text, const QStringList& messages)
{
    // Expects the text to be in the list already, so a single occurrence is not a duplicate.
    return messages.count(text) > 1 ? 1 : 0;
}

void CUnitSystem::BuildIndoorSeriesList()
{
    // The old list goes before the catalogue is looked up, so without a catalogue the list ends up
    // empty rather than stale.
    DeleteIndoorSeries();
    const CHexlonCore* core = GetHexlonCore();
    if (!core)
        return;
    for (const CIndexContent& row : core->m_ProductIndex.m_arIndexContent) {
        // Keeps indoor VRF series that share the system's contents and refrigerant. Both must be
        // set before this is called.
        if (row.m_szInOrOut != QLatin1String("IN") || row.m_szContents != m_szContents
            || row.m_szRefrigerant != m_szRefrigerant || row.m_szStyle != QLatin1String("VRF"))
            continue;
        auto* series = new CUnit;
        series->m_nStyle = 2;
        series->m_szContents = m_szContents;
        series->m_szProductName = row.m_szProductName;
        series->m_szRefrigerant = row.m_szRefrigerant;
        m_arIndoorSeries.append(series);
    }
}

// Works in two passes: the first looks up a two-pipe model for each unit and changes nothing, the
// second applies them. Returns 0 with the system untouched if one is missing, and 1 once
// converted.
int CUnitSystem::ConvertThreePipeToTwoPipe()
{
    CHexlonCore* core = GetHexlonCore();
    const CThreeToTwoList list(core ? &core->m_Connection : nullptr);

    // Every unit needs its counterpart before anything changes.
    QList<QPair<CEquipmentMap*, MODEL_KEY>> counterparts;
    QString missing;
    for (CEquipmentMap* node : std::as_const(m_arEquipment)) {
        CUnit* unit = nullptr;
        // An outdoor node without a unit of its own stands for the system's m_OutUnit. Joints and
        // other nodes without a unit are skipped below.
        if (auto* outdoor = dynamic_cast<COutUnitMap*>(node))
            unit = outdoor->m_pUnit ? outdoor->m_pUnit : &m_OutUnit;
        else if (auto* indoor = dynamic_cast<CInUnitMap*>(node))
            unit = indoor->m_pUnit;
        if (!unit)
            continue;
        const MODEL_KEY key{unit->m_szProductName, unit->m_szContents, unit->m_szModel,
                            node->m_nStyle == kOutUnitNode ? QStringLiteral("OUT") : QStringLiteral("IN")};
        MODEL_KEY twoPipe;
        if (FindTwoPipeModel(list, key, twoPipe))
            counterparts.append({node, twoPipe});
        else
            missing += QLatin1Char('\n') + unit->m_szModel;
    }
    if (!missing.isEmpty()) {
        ShowMessage(FormatC("%s\n%s", "No find fit model:", qUtf8Printable(missing)));
        return 0;
    }

    for (const auto& [node, twoPipe] : std::as_const(counterparts)) {
        if (auto* indoor = dynamic_cast<CInUnitMap*>(node)) {
            TakeModel(*indoor->m_pUnit, twoPipe);
        } else {
            auto* outdoor = static_cast<COutUnitMap*>(node);
            // The system's outdoor unit and a separate one held by the node both take the model,
            // so the two keep naming the same one.
            TakeModel(m_OutUnit, twoPipe);
            if (outdoor->m_pUnit && outdoor->m_pUnit != &m_OutUnit)
                TakeModel(*outdoor->m_pUnit, twoPipe);
            m_szContents = twoPipe.m_szContents;
        }
        TellNodeUnitChanged(node);
    }
    // Has to follow the loop, because the series are picked by m_szContents, which the outdoor
    // unit's new model has just set.
    BuildIndoorSeriesList();
    m_bIsThree = 0;

    // MS boxes leave the tree: each box's child takes its place in the box's parent.
    const QList<CEquipmentMap*> nodes = m_arEquipment;
    for (CEquipmentMap* box : nodes) {
        if (box->m_nStyle != kMSBoxNode)
            continue;
        CEquipmentMap* child = box->GetSlot(CMSMap::kNext);
        if (CEquipmentMap* parent = box->m_pParent) {
            for (int s = 0; s < parent->SlotCount(); ++s) {
                if (parent->GetSlot(s) != box)
                    continue;
                if (child && child->m_nStyle != kEmptySlotNode)
                    parent->SetSlot(s, child);
                else
                    parent->ClearSlot(s);
            }
        }
        // The box is cut off from its parent, and below from a real child, before it is deleted,
        // so it no longer refers to nodes that stay.
        box->m_pParent = nullptr;
        if (child && child->m_nStyle != kEmptySlotNode)
            box->ClearSlot(CMSMap::kNext);   // the child now hangs elsewhere
        m_arEquipment.removeAll(box);
        delete box;
    }
    return 1;
}

// Returns how many controller choices are in use, not how many units use them. The tally is not
// emptied first, so choices already in use count too. A unit whose control model matches no choice
// is left out.
int CUnitSystem::CountControllers(CControllerTally& controllers) const
{
    for (const CEquipmentMap* node : m_arEquipment) {
        auto* indoor = dynamic_cast<const CInUnitMap*>(node);
        if (!indoor)
            continue;
        for (int i = 0; i < controllers.ChoiceCount(); ++i)
            if (controllers.ChoiceModel(i) == indoor->m_szControlModel)
                controllers.AddUnit(i);
    }
    int inUse = 0;
    for (int i = 0; i < controllers.ChoiceCount(); ++i)
        inUse += controllers.IsInUse(i) ? 1 : 0;
    return inUse;
}
