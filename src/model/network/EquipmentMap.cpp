#include "model/network/EquipmentMap.h"

#include "foundation/DiameterSign.h"
#include "model/network/NetworkNodes.h"
#include "model/network/NetworkNotices.h"

#include <array>

namespace {
struct BendAllowance {
    QString gasSize;   // with the in-memory diameter sign
    double elbow;      // m per elbow
    double oilTrap;    // m per oil trap
};

// Sizes are compared with one diameter sign, so a size read back from a project file ("@") or
// written by an older catalogue still finds its row.
const std::array<BendAllowance, 8>& BendAllowances()
{
    static const std::array<BendAllowance, 8> table = {{
        {NormalizeDiameterSign(QStringLiteral("Φ9.52*0.8")), 0.18, 1.3},
        {NormalizeDiameterSign(QStringLiteral("Φ12.7*1.0")), 0.2, 1.5},
        {NormalizeDiameterSign(QStringLiteral("Φ15.88*1.0")), 0.25, 2.0},
        {NormalizeDiameterSign(QStringLiteral("Φ19.05*1.2")), 0.35, 2.4},
        {NormalizeDiameterSign(QStringLiteral("Φ22.23*1.2")), 0.4, 3.0},
        {NormalizeDiameterSign(QStringLiteral("Φ25.40*1.2")), 0.45, 3.4},
        {NormalizeDiameterSign(QStringLiteral("Φ28.58*1.2")), 0.5, 3.7},
        {NormalizeDiameterSign(QStringLiteral("Φ31.80*1.2")), 0.55, 4.0},
    }};
    return table;
}

// One branch joint counts as this much straight pipe.
constexpr double kJointAllowance = 0.5;

// Walks from the node up to the outdoor unit, adding each pipe's length, and stops after the
// pipe that hangs from `branch` when it is met. The outdoor unit's own pipe is never added.
template <typename Length>
double SumUpward(const CEquipmentMap* node, const CEquipmentMap* branch, Length length)
{
    double sum = 0;
    for (const CEquipmentMap* walk = node; walk && walk->m_nStyle != kOutUnitNode; walk = walk->m_pParent) {
        sum += length(*walk);
        if (branch && walk->m_pParent == branch)
            break;
    }
    return sum;
}
} // namespace

CEquipmentMap::CEquipmentMap(qint32 style, qint32 width, qint32 height, int slotCount)
    : m_nWidth(width), m_nHeight(height), m_nStyle(style)
{
    m_arSlots.resize(slotCount);
    for (int i = 0; i < slotCount; ++i)
        ClearSlot(i);
}

CEquipmentMap::~CEquipmentMap()
{
    // Before its empty slots go, so a drawing forgets a node before the slots below it.
    TellNodeDeleting(this);
    for (int i = 0; i < m_arSlots.size(); ++i)
        ReleaseSlot(i);
}

void CEquipmentMap::ReleaseSlot(int index)
{
    Slot& slot = m_arSlots[index];
    if (slot.ownsNode)
        delete slot.node;
    slot = Slot();
}

void CEquipmentMap::SetSlot(int index, CEquipmentMap* node)
{
    if (m_arSlots.at(index).node == node)
        return;
    ReleaseSlot(index);
    Slot& slot = m_arSlots[index];
    slot.node = node;
    slot.ownsNode = dynamic_cast<CNILUnitMap*>(node) != nullptr;
    if (node)
        node->m_pParent = this;
}

void CEquipmentMap::ClearSlot(int index)
{
    SetSlot(index, new CNILUnitMap(this));
}

CEquipmentMap& CEquipmentMap::Copy(const CEquipmentMap& other)
{
    if (&other == this)
        return *this;
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_Coordinate = other.m_Coordinate;
    m_LeftPt = other.m_LeftPt;
    m_RightPt = other.m_RightPt;
    m_TopPt = other.m_TopPt;
    m_BottomPt = other.m_BottomPt;
    m_Pipe = other.m_Pipe;
    m_nNo = other.m_nNo;
    return *this;
}

void CEquipmentMap::SetRect(int left, int top, int right, int bottom)
{
    const int halfWidth = m_nWidth / 2;
    const int halfHeight = m_nHeight / 2;
    m_LeftPt = QPoint(left, top + halfHeight);
    m_RightPt = QPoint(right, top + halfHeight);
    m_TopPt = QPoint(left + halfWidth, top);
    m_BottomPt = QPoint(left + halfWidth, bottom);
}

void CEquipmentMap::MoveTo(int x, int y)
{
    const int middle = (2 * x + m_nWidth) / 2;
    m_LeftPt = QPoint(x, y);
    m_RightPt = QPoint(x + m_nWidth, y);
    m_TopPt = QPoint(middle, y - m_nHeight / 2);
    m_BottomPt = QPoint(middle, y + m_nHeight / 2);
}

double CEquipmentMap::GetEquivalentLength() const
{
    double length = m_Pipe.m_dbLength;
    const QString gas = NormalizeDiameterSign(m_Pipe.m_szGasPipe);
    for (const BendAllowance& row : BendAllowances()) {
        if (row.gasSize == gas) {
            length += m_Pipe.m_nBowCount * row.elbow + m_Pipe.m_nOilElbowCount * row.oilTrap;
            break;
        }
    }
    if (m_nStyle == kTwoWayJointNode)
        length += kJointAllowance;
    return length;
}

double CEquipmentMap::GetPathLength() const
{
    return SumUpward(this, nullptr, [](const CEquipmentMap& node) { return node.m_Pipe.m_dbLength; });
}

double CEquipmentMap::GetEquivalentPathLength() const
{
    return SumUpward(this, nullptr, [](const CEquipmentMap& node) { return node.GetEquivalentLength(); });
}

double CEquipmentMap::GetEquivalentPathLengthToFirstBranch() const
{
    const CEquipmentMap* root = this;
    while (root->m_pParent && root->m_nStyle != kOutUnitNode)
        root = root->m_pParent;
    const CEquipmentMap* firstBranch =
        root->m_nStyle == kOutUnitNode && root->SlotCount() > 0 ? root->GetSlot(COutUnitMap::kNext) : nullptr;
    return SumUpward(this, firstBranch, [](const CEquipmentMap& node) { return node.GetEquivalentLength(); });
}
