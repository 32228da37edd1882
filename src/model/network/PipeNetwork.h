#pragma once
// Measures and numbering over one system's pipe network, node 0 being the outdoor unit. Only
// indoor units are measured; heights are indoor unit minus outdoor unit, positive above it.
#include <QList>

class CEquipmentMap;

class CPipeNetwork {
public:
    // The list is the system's own and must outlive the measures.
    explicit CPipeNetwork(const QList<CEquipmentMap*>& nodes) : m_nodes(nodes) {}

    // Metres; each is 0 for a network of at most one node.
    double GetTotalPipeLength() const;
    double GetMaxHeightAboveOutdoor() const;
    // The deepest unit at or below the outdoor unit, as a value <= 0.
    double GetMaxDepthBelowOutdoor() const;
    double GetMaxIndoorDrop() const;
    double GetFarthestActualLength() const;
    double GetFarthestEquivalentLength() const;
    // Also 0 for a network of at most two nodes.
    double GetMaxLengthAfterFirstBranch() const;

    // Running pipe numbers for every node but the outdoor unit and running numbers within each
    // kind, in list order.
    void NumberNodes() const;

private:
    template <typename Measure>
    double LargestOverIndoorUnits(Measure measure) const;

    const QList<CEquipmentMap*>& m_nodes;
};
