#pragma once
// The node kinds of a pipe network. Each new node comes with its child slots filled by new empty
// slots.
#include "model/network/EquipmentMap.h"

#include <QStringList>

class CUnit;
class COutUnit;

// The root: the system's outdoor unit.
class COutUnitMap : public CEquipmentMap {
public:
    static constexpr int kNext = 0;  // "NEXTEQUIPMENT"

    COutUnitMap();
    static const CKeyTable<COutUnitMap>& Keys();

    // Picture names of the modules of a combined unit, in module order, for its wiring box.
    // False when the unit's series has no combination table or that table cannot be read; true,
    // possibly with no picture, otherwise.
    bool GetModulePictures(QStringList& pictures) const;

    COutUnit* m_pUnit = nullptr;             // the system's own outdoor unit
    QPoint m_ElePoint;                       // "ELE_POINT": the box's place in the wiring drawing
    // The wiring drawing shows the node in a box; the place is saved only then, or while the
    // place read from the file waits for the wiring drawing to place the box again.
    bool m_bHasWiringBox = false;
    bool m_bKeepsStoredPlace = false;
};

// A leaf: one indoor unit of a row of the system.
class CInUnitMap : public CEquipmentMap {
public:
    CInUnitMap();
    static const CKeyTable<CInUnitMap>& Keys();

    // The unit takes the model and capacities of the other node's unit.
    CInUnitMap& CopyUnit(const CInUnitMap& other);
    // The label of the unit in the wiring drawing: its room number (with "-n" for the n-th unit
    // of a room of several) when the project is drawn from its loads, else RoomName or "IU-n".
    QString GetLabel() const;

    CUnit* m_pUnit = nullptr;                // the unit embedded in an indoor-unit row
    QString m_szRoomName;                    // "RoomName": label of a unit whose row has no room
    QString m_szControlModel;
    qint32 m_nDrawControl = 0;               // whether the unit's controller is drawn
    QPoint m_ElePoint;                       // "ELE_POINT"
    bool m_bHasWiringBox = false;            // as the outdoor unit's
    bool m_bKeepsStoredPlace = false;
};

// Two-way branch joint.
class CMP2Map : public CEquipmentMap {
public:
    static constexpr int kRight = 0;  // "RIGHT_EQUIPMENT", drawn on the joint's own row
    static constexpr int kLeft = 1;   // "LEFT_EQUIPMENT", drawn on the rows below

    CMP2Map();
    static const CKeyTable<CMP2Map>& Keys();

    // Cooling capacity (kW) of the indoor units below, through joints and MS boxes.
    double GetConnectedCapacity() const;
    // Drawing rows the subtree below occupies.
    int CountRows() const;
    // Whether an MS box hangs below, following the right branch first, then the left one.
    bool HasMSBoxBelow() const;
    // Each slot's node takes the data of the other's, and the model is copied.
    CMP2Map& CopyChildren(const CMP2Map& other);

    QString m_szModel;                       // "Model"
};

// Four-way distributor; m_nCount of its four slots are in use.
class CMP4Map : public CEquipmentMap {
public:
    CMP4Map();
    static const CKeyTable<CMP4Map>& Keys();

    // Over all four slots, whatever the count in use.
    double GetConnectedCapacity() const;
    CMP4Map& CopyChildren(const CMP4Map& other);

    QString m_szModel = QStringLiteral("HWN6-03");  // "Model"
    qint32 m_nCount = 4;                             // "Count", 1 to 4
};

// MS box of a three-pipe (heat-recovery) system.
class CMSMap : public CEquipmentMap {
public:
    static constexpr int kNext = 0;  // "NEXTEQUIPMENT"

    CMSMap();
    static const CKeyTable<CMSMap>& Keys();

    double GetConnectedCapacity() const;
    // Rows of the first node below a chain of MS boxes.
    int CountRows() const;
    CMSMap& CopyChildren(const CMSMap& other);

    QString m_szModel;                       // "Model"
};

// An empty slot, owned by the node whose slot it fills.
class CNILUnitMap : public CEquipmentMap {
public:
    explicit CNILUnitMap(CEquipmentMap* parent = nullptr);
};
