#pragma once
// The checks of the piping calculation. Each gives the stop it makes, or none: one translated
// message and the node to single out (none where no single node is to blame).
#include <QList>
#include <QString>

#include <optional>

class CEquipmentMap;
class CUnitSystem;
struct PermittedLimits;

struct PipingStop {
    QString message;
    CEquipmentMap* node = nullptr;
};
using PipingCheck = std::optional<PipingStop>;

// What the permitted limits judge, in metres, measured on the network as it stands.
struct NetworkMeasures {
    double totalLength = 0;
    double farthestActual = 0;
    double farthestEquivalent = 0;
    double indoorDrop = 0;
    double afterFirstBranch = 0;
    double aboveOutdoor = 0;   // >= 0
    double belowOutdoor = 0;   // <= 0

    static NetworkMeasures Of(const QList<CEquipmentMap*>& nodes);
};

// The outdoor unit alone.
PipingCheck CheckDrawingStarted(const CUnitSystem& system);
// The first pipe (after the outdoor unit's) whose length is not above 0.
PipingCheck CheckPipeLengths(const CUnitSystem& system);
// The first joint, MS box or four-way distributor with an empty slot it needs: both joint
// slots, the box's slot, and the distributor's slots up to its count in use.
PipingCheck CheckCollocation(const CUnitSystem& system);
// The first indoor unit whose pipe path is shorter than its height difference to the outdoor
// unit; a height that is not a number never passes.
PipingCheck CheckHeightAgainstLength(const CUnitSystem& system);
// Four-way distributors and MS boxes the outdoor unit's series does not support.
PipingCheck CheckFourWaySupport(const CUnitSystem& system);
PipingCheck CheckThreePipeSupport(const CUnitSystem& system);
PipingCheck CheckIndoorUnitCount(const CUnitSystem& system, int maxCount);
// Indoor series whose share of the capacity exceeds their largest share.
PipingCheck CheckSeriesShares(const CUnitSystem& system);
// A value equal to its limit passes; above it (or not a number) stops. The message gives both
// in the length unit (model/project/DisplayUnits.h).
PipingCheck CheckPermittedLimits(const NetworkMeasures& measures, const PermittedLimits& limits,
                                 bool hasFourWay, int lengthUnit);
// The ratio (a fraction) within its permitted range (model/systems/CombinationRatioLimit.h).
PipingCheck CheckRatioOfSystem(const CUnitSystem& system);

// The installation reminder for the first four-way distributor with fewer than four units;
// empty when every distributor uses its four slots.
QString FourWayReminder(const CUnitSystem& system);
