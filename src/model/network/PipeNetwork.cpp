#include "model/network/PipeNetwork.h"

#include "model/network/EquipmentMap.h"

#include <cmath>

namespace {
double HeightOf(const CEquipmentMap* node)
{
    return node->m_Coordinate.z;
}
} // namespace

// The first of equal candidates wins: a candidate replaces the running value only when its
// magnitude is strictly larger.
template <typename Measure>
double CPipeNetwork::LargestOverIndoorUnits(Measure measure) const
{
    double largest = 0;
    if (m_nodes.size() <= 1)
        return largest;
    for (qsizetype i = 1; i < m_nodes.size(); ++i) {
        if (m_nodes[i]->m_nStyle != kInUnitNode)
            continue;
        const double candidate = measure(*m_nodes[i]);
        if (std::abs(candidate) > std::abs(largest))
            largest = candidate;
    }
    return largest;
}

double CPipeNetwork::GetTotalPipeLength() const
{
    double total = 0;
    for (qsizetype i = 1; i < m_nodes.size(); ++i)
        if (m_nodes[i]->m_nStyle != kOutUnitNode)
            total += m_nodes[i]->GetEquivalentLength();
    return total;
}

double CPipeNetwork::GetMaxHeightAboveOutdoor() const
{
    if (m_nodes.isEmpty())
        return 0;
    const double outdoor = HeightOf(m_nodes.first());
    return LargestOverIndoorUnits([outdoor](const CEquipmentMap& node) {
        const double difference = HeightOf(&node) - outdoor;
        return difference > 0 ? difference : 0.0;
    });
}

double CPipeNetwork::GetMaxDepthBelowOutdoor() const
{
    if (m_nodes.isEmpty())
        return 0;
    const double outdoor = HeightOf(m_nodes.first());
    return LargestOverIndoorUnits([outdoor](const CEquipmentMap& node) {
        const double difference = HeightOf(&node) - outdoor;
        return difference <= 0 ? difference : 0.0;
    });
}

double CPipeNetwork::GetMaxIndoorDrop() const
{
    double largest = 0;
    for (qsizetype i = 1; i < m_nodes.size(); ++i) {
        if (m_nodes[i]->m_nStyle != kInUnitNode)
            continue;
        for (qsizetype j = i + 1; j < m_nodes.size(); ++j) {
            if (m_nodes[j]->m_nStyle != kInUnitNode)
                continue;
            const double drop = std::abs(HeightOf(m_nodes[i]) - HeightOf(m_nodes[j]));
            if (drop > largest)
                largest = drop;
        }
    }
    return largest;
}

double CPipeNetwork::GetFarthestActualLength() const
{
    return LargestOverIndoorUnits([](const CEquipmentMap& node) { return node.GetPathLength(); });
}

double CPipeNetwork::GetFarthestEquivalentLength() const
{
    return LargestOverIndoorUnits([](const CEquipmentMap& node) { return node.GetEquivalentPathLength(); });
}

double CPipeNetwork::GetMaxLengthAfterFirstBranch() const
{
    if (m_nodes.size() <= 2)
        return 0;
    return LargestOverIndoorUnits(
        [](const CEquipmentMap& node) { return node.GetEquivalentPathLengthToFirstBranch(); });
}

void CPipeNetwork::NumberNodes() const
{
    int pipeNumber = 0;
    int outdoorUnits = 0, indoorUnits = 0, joints = 0, distributors = 0, boxes = 0;
    for (CEquipmentMap* node : m_nodes) {
        if (node->m_nStyle != kOutUnitNode)
            node->m_Pipe.m_nPipeNo = ++pipeNumber;
        switch (node->m_nStyle) {
        case kOutUnitNode: node->m_nNo = ++outdoorUnits; break;
        case kInUnitNode: node->m_nNo = ++indoorUnits; break;
        case kTwoWayJointNode: node->m_nNo = ++joints; break;
        case kFourWayNode: node->m_nNo = ++distributors; break;
        case kMSBoxNode: node->m_nNo = ++boxes; break;
        default: break;
        }
    }
}
