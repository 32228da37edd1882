/*
 * Judges one system's drawing against completeness rules and the series' limits. Each check reads
 * the system, or measures taken from it, and returns either nothing or a stop with a translated
 * message and, where one node is to blame, that node. The checks change nothing and show nothing;
 * the caller picks their order and displays the stop. For the limits, NetworkMeasures::Of gathers
 * the lengths and heights first, and CheckPermittedLimits then compares them row by row with the
 * permitted values. FourWayReminder only returns a text and never stops a run.
 */
#include "piping/core/PipingChecks.h"

#include "foundation/Language.h"
#include "platform/NumberText.h"
#include "model/network/NetworkNodes.h"
#include "model/network/PipeNetwork.h"
#include "model/project/DisplayUnits.h"
#include "model/systems/CombinationRatioLimit.h"
#include "model/systems/UnitSystem.h"
#include "piping/core/PermittedLimits.h"

#include <algorithm>
#include <cmath>

namespace {
// Lengths are sums of typed reals (100.1 + 49.9 need not give exactly 150): a value equal to its
// limit must still pass, so equality is judged with rounding noise allowed.
double Noise(double limit)
{
    // Relative for large limits and never under 1e-9: a limit of 150 allows 1.5e-7, a limit of 0
    // allows 1e-9.
    return 1e-9 * std::max(1.0, std::abs(limit));
}

bool IsAbove(double value, double limit)
{
    // Written as a negation so that a value that is not a number counts as above the limit instead
    // of slipping through.
    return !(value <= limit + Noise(limit));
}

PipingStop Stop(const char* key, CEquipmentMap* node = nullptr)
{
    return {Translate(QString::fromUtf8(key)), node};
}

// The slots of a fitting that must hold a unit or fitting.
int RequiredSlots(const CEquipmentMap& node)
{
    // Joints and MS boxes need every slot filled, a distributor only its first m_nCount: a count
    // of 3 asks for slots 0 to 2. The clamp makes a count of 0 ask for one slot and keeps a large
    // count within the slots that exist. Other nodes ask for none.
    switch (node.m_nStyle) {
    case kTwoWayJointNode:
    case kMSBoxNode:
        return node.SlotCount();
    case kFourWayNode:
        if (auto* distributor = dynamic_cast<const CMP4Map*>(&node))
            return std::clamp(int(distributor->m_nCount), 1, node.SlotCount());
        return 0;
    default:
        return 0;
    }
}

// One comparison of CheckPermittedLimits; the texts are keys, translated only for the row that
// fails.
struct LimitRow {
    double value;
    double limit;
    const char* measure;
    const char* limitLabel;
    const char* headline;   // null: none
};
} // namespace

NetworkMeasures NetworkMeasures::Of(const QList<CEquipmentMap*>& nodes)
{
    const CPipeNetwork network(nodes);
    NetworkMeasures measures;
    measures.totalLength = network.GetTotalPipeLength();
    measures.farthestActual = network.GetFarthestActualLength();
    measures.farthestEquivalent = network.GetFarthestEquivalentLength();
    measures.indoorDrop = network.GetMaxIndoorDrop();
    measures.afterFirstBranch = network.GetMaxLengthAfterFirstBranch();
    measures.aboveOutdoor = network.GetMaxHeightAboveOutdoor();
    measures.belowOutdoor = network.GetMaxDepthBelowOutdoor();
    return measures;
}

PipingCheck CheckDrawingStarted(const CUnitSystem& system)
{
    // A single node is the outdoor unit with nothing connected. An empty system passes here, so
    // callers must turn it away beforehand.
    if (system.m_arEquipment.size() == 1)
        return Stop("Pls finish the piping drawing firstly");
    return std::nullopt;
}

PipingCheck CheckPipeLengths(const CUnitSystem& system)
{
    // The outdoor unit is skipped because it has no pipe leading to it. The negated test stops on
    // zero, negative and not-a-number lengths alike.
    for (CEquipmentMap* node : system.m_arEquipment)
        if (node->m_nStyle != kOutUnitNode && !(node->m_Pipe.m_dbLength > 0))
            return Stop("Pls input pipe length", node);
    return std::nullopt;
}

PipingCheck CheckCollocation(const CUnitSystem& system)
{
    for (CEquipmentMap* node : system.m_arEquipment) {
        const int required = RequiredSlots(*node);
        for (int s = 0; s < required; ++s) {
            const CEquipmentMap* child = node->GetSlot(s);
            // A free slot may be null or hold a placeholder node, and both count as unfilled. The
            // stop blames the fitting, since the missing child cannot be selected.
            if (!child || child->m_nStyle == kEmptySlotNode)
                return Stop("IU haven't been collocated fully", node);
        }
    }
    return std::nullopt;
}

PipingCheck CheckHeightAgainstLength(const CUnitSystem& system)
{
    if (system.m_arEquipment.isEmpty())
        return std::nullopt;
    // Relies on the outdoor unit being the first node of the list.
    const double outdoor = system.m_arEquipment.first()->m_Coordinate.z;
    for (CEquipmentMap* node : system.m_arEquipment) {
        if (node->m_nStyle != kInUnitNode)
            continue;
        // The absolute value treats units above and below the outdoor unit alike: with 10 m
        // between them, a path of 9.5 m stops the run and one of 10 m passes.
        const double height = std::abs(outdoor - node->m_Coordinate.z);
        if (!(node->GetPathLength() >= height - Noise(height)))
            return Stop("The pipe length less than height between IU and OU", node);
    }
    return std::nullopt;
}

PipingCheck CheckFourWaySupport(const CUnitSystem& system)
{
    if (system.HasMP4Box() && !system.m_OutUnit.IsMP4Series())
        return Stop("This series isn't support MP4.");
    return std::nullopt;
}

PipingCheck CheckThreePipeSupport(const CUnitSystem& system)
{
    if (system.HasMSBox() && !system.m_OutUnit.IsThreePipeSeries())
        return Stop("This series isn't support three pipe.");
    return std::nullopt;
}

PipingCheck CheckIndoorUnitCount(const CUnitSystem& system, int maxCount)
{
    // Reaching the maximum is allowed: 8 units on a maximum of 8 pass, 9 stop.
    if (system.CountIndoorUnits() <= maxCount)
        return std::nullopt;
    return PipingStop{FormatC("%s%d\n", qUtf8Printable(Translate("Max.IU quantity of OU connected is:")), maxCount)
                          + Translate("IU quantity exceed the max.quantity of OU connected")};
}

PipingCheck CheckSeriesShares(const CUnitSystem& system)
{
    QStringList exceeded;
    // True means some share is exceeded, and the list then holds the lines of the message.
    if (!system.CheckMaxRatioPerUnit(exceeded))
        return std::nullopt;
    return PipingStop{exceeded.join('\n')};
}

PipingCheck CheckPermittedLimits(const NetworkMeasures& measures, const PermittedLimits& limits, bool hasFourWay,
                                 int lengthUnit)
{
    // The order of the rows decides which excess is reported when several limits are broken. The
    // two outdoor height differences are compared by size, whatever their sign, and have no
    // headline.
    const LimitRow rows[] = {
        {measures.totalLength, limits.totalLength, "Total pipe length", "Limited length",
         "Total pipe length exceed the limit"},
        {measures.farthestActual, limits.farthestActual, "Farthest pipe actual length", "Limited length",
         "Farthest pipe length exceed limit"},
        {measures.farthestEquivalent, limits.farthestEquivalent, "Farthest pipe equivalent length",
         "Limited length", "Farthest pipe length exceed limit"},
        {measures.indoorDrop, limits.indoorDrop, "IU drop height", "Max.drop height", "IU drop height exceed the limit"},
        {measures.afterFirstBranch, limits.afterFirstBranch,
         "Equivalent pipe length from 1st distributor to the farthest one", "Max.pipe length", "Pipe length exceed limit"},
        {std::abs(measures.aboveOutdoor), limits.dropDown, "OU lower than IU", "Max.drop height", nullptr},
        {std::abs(measures.belowOutdoor), limits.BelowOutdoorLimit(hasFourWay), "OU higher than IU", "Max.drop height",
         nullptr},
    };
    const QString symbol = GetLengthUnitSymbol(lengthUnit);
    for (const LimitRow& row : rows) {
        if (!IsAbove(row.value, row.limit))
            continue;
        // Both figures are converted to the project's length unit for display only; the comparison
        // above is made in metres.
        QString message = FormatC("%s:%s%s\n%s:%s%s\n", qUtf8Printable(Translate(QString::fromUtf8(row.measure))),
                                  qUtf8Printable(LengthToDisplay(row.value, lengthUnit)), qUtf8Printable(symbol),
                                  qUtf8Printable(Translate(QString::fromUtf8(row.limitLabel))),
                                  qUtf8Printable(LengthToDisplay(row.limit, lengthUnit)), qUtf8Printable(symbol));
        if (row.headline)
            message += Translate(QString::fromUtf8(row.headline));
        return PipingStop{message};
    }
    return std::nullopt;
}

PipingCheck CheckRatioOfSystem(const CUnitSystem& system)
{
    // An empty text means the ratio is accepted; otherwise the text itself becomes the message.
    const QString refusal = CheckCombinationRatio(system.GetCombinationRatio());
    return refusal.isEmpty() ? PipingCheck() : PipingStop{refusal};
}

QString FourWayReminder(const CUnitSystem& system)
{
    // The first distributor with a count below 4 settles it, so several of them still give a
    // single reminder.
    for (const CEquipmentMap* node : system.m_arEquipment)
        if (auto* distributor = dynamic_cast<const CMP4Map*>(node); distributor && distributor->m_nCount < 4)
            return Translate("The indoor units below the Four divergence box are less than foursets,theun-connected "
                             "inlet pipe needs to be sealed up when installation.");
    return QString();
}
