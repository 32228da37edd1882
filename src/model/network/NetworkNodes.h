#pragma once
// The node kinds of a pipe network. Each new node comes with its child slots filled by new empty
// slots and without a drawing symbol.
#include "model/network/EquipmentMap.h"

class CUnit;
class COutUnit;
class CElectricInEntity;
class CElectricOutEntity;

// The root: the system's outdoor unit.
class COutUnitMap : public CEquipmentMap {
public:
    static constexpr int kNext = 0;  // "NEXTEQUIPMENT"

    COutUnitMap();

    COutUnit* m_pUnit = nullptr;             // the system's own outdoor unit
    CEntity* m_pSymbol = nullptr;
    QPoint m_ElePoint;                       // "ELE_POINT": the box's place in the wiring drawing
    CElectricOutEntity* m_pElectricEntity = nullptr;
};

// A leaf: one indoor unit of a row of the system.
class CInUnitMap : public CEquipmentMap {
public:
    CInUnitMap();

    CUnit* m_pUnit = nullptr;                // the unit embedded in an indoor-unit row
    QString m_szRoomName;                    // "RoomName": label of a unit whose row has no room
    CEntity* m_pSymbol = nullptr;
    CElectricInEntity* m_pElectricEntity = nullptr;
    QString m_szControlModel;
    qint32 m_nDrawControl = 0;               // whether the unit's controller is drawn
    QPoint m_ElePoint;                       // "ELE_POINT"
};

// Two-way branch joint.
class CMP2Map : public CEquipmentMap {
public:
    static constexpr int kRight = 0;  // "RIGHT_EQUIPMENT", drawn on the joint's own row
    static constexpr int kLeft = 1;   // "LEFT_EQUIPMENT", drawn on the rows below

    CMP2Map();

    QString m_szModel;                       // "Model"
    CEntity* m_pSymbol = nullptr;
};

// Four-way distributor; m_nCount of its four slots are in use.
class CMP4Map : public CEquipmentMap {
public:
    CMP4Map();

    QString m_szModel = QStringLiteral("HWN6-03");  // "Model"
    qint32 m_nCount = 4;                             // "Count", 1 to 4
    CEntity* m_pSymbol = nullptr;
};

// MS box of a three-pipe (heat-recovery) system.
class CMSMap : public CEquipmentMap {
public:
    static constexpr int kNext = 0;  // "NEXTEQUIPMENT"

    CMSMap();

    QString m_szModel;                       // "Model"
    CEntity* m_pSymbol = nullptr;
};

// An empty slot, owned by the node whose slot it fills.
class CNILUnitMap : public CEquipmentMap {
public:
    explicit CNILUnitMap(CEquipmentMap* parent = nullptr);

    CEntity* m_pSymbol = nullptr;
};

// The drawing symbol of a node, chosen by its kind; null for a null node or any other kind.
CEntity* GetNodeChild(const CEquipmentMap* node);
