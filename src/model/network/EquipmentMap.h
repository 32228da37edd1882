#pragma once
// One node of a system's refrigerant pipe network: an outdoor unit (the root), an indoor unit, a
// branch fitting or an empty slot waiting for something to be connected.
//
// Ownership: the system's node list owns every real node. An empty slot is owned by the node
// whose child slot it fills; a node deletes only those of its slots that hold empty slots, never
// a real node linked into them. Units are owned elsewhere. A node knows nothing of the drawings
// that show it: the editors map nodes to their symbols and boxes and hear when a node goes
// (NetworkNotices.h).
#include "model/network/Pipe.h"
#include "model/network/Point3D.h"

#include <QList>
#include <QPoint>
#include <QString>

class CUnitSystem;
template <typename Owner>
class CKeyTable;

// Values of m_nStyle.
enum NodeKind : qint32 {
    kEmptySlotNode = -1,
    kOutUnitNode = 0,
    kInUnitNode = 1,
    kTwoWayJointNode = 2,
    kFourWayNode = 3,
    kMSBoxNode = 4,
};

class CEquipmentMap {
public:
    virtual ~CEquipmentMap();
    CEquipmentMap(const CEquipmentMap&) = delete;
    CEquipmentMap& operator=(const CEquipmentMap&) = delete;

    // What every kind saves, loads and copies; each kind adds its own list (NodeKeys.h). Links
    // to other nodes and to rows are the network's (model/systems/NetworkStorage.h).
    static const CKeyTable<CEquipmentMap>& Keys();

    qint32 m_nTemp = 0;          // position received in the system's node list
    qint32 m_nWidth = 0;
    qint32 m_nHeight = 0;
    QString m_szFileName;
    qint32 m_nStyle;
    qint32 m_nNo = 0;            // number within its kind, 1-based
    qint32 m_bSelected[2] = {0, 0};
    Point3D m_Coordinate;        // z is the installation height (m)
    QPoint m_LeftPt;
    QPoint m_RightPt;
    QPoint m_TopPt;
    QPoint m_BottomPt;
    PIPE m_Pipe;                 // the pipe up to the parent
    CUnitSystem* m_pSystem = nullptr;
    CEquipmentMap* m_pParent = nullptr;

    // Child slots: every slot holds a real node or an empty slot once the tree is built.
    int SlotCount() const { return int(m_arSlots.size()); }
    CEquipmentMap* GetSlot(int index) const { return m_arSlots.at(index).node; }
    // Links the node into the slot (setting its parent); an empty slot it replaces is deleted,
    // a real node it replaces is left to its owner.
    void SetSlot(int index, CEquipmentMap* node);
    // Puts a new empty slot into the slot.
    void ClearSlot(int index);

    // Takes the other node's size, connection points, height, pipe (keeping its own second gas
    // size) and number. The kind stays: it belongs to the node's class. Links, picture and the
    // fields of the node classes stay too.
    virtual CEquipmentMap& Copy(const CEquipmentMap& other);
    // Places the node in the rectangle; the size stays.
    void SetRect(int left, int top, int right, int bottom);
    // Places the node with its left connection point at (x, y).
    void MoveTo(int x, int y);

    // The pipe up to the parent in metres of straight pipe: elbows and oil traps count by the
    // gas size; a two-way joint counts 0.5 m more.
    double GetEquivalentLength() const;
    // Sums over this node's pipe and every pipe above it, up to the outdoor unit's (excluded).
    double GetPathLength() const;
    double GetEquivalentPathLength() const;
    // The same, ending with the pipe that hangs from the first branch: the node in the outdoor
    // unit's slot, whatever its place in the node list.
    double GetEquivalentPathLengthToFirstBranch() const;

protected:
    CEquipmentMap(qint32 style, qint32 width, qint32 height, int slotCount);

private:
    // Whether the slot's node is an empty slot this node owns is settled when it is linked, so
    // neither the destructor nor a relink ever reads a real child, which its owner may have
    // deleted already.
    struct Slot {
        CEquipmentMap* node = nullptr;
        bool ownsNode = false;
    };

    void ReleaseSlot(int index);

    QList<Slot> m_arSlots;
};
