#pragma once
// Builders of projects and refrigerant systems for the tests of every folder: typed rooms, rows in
// the current project, nodes linked into a system's tree.
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"

class CFloor;
class CRoom;

// A room whose loads (W) are typed in, as the estimate method keeps them; an empty sensible load
// leaves the room's own.
CRoom* AddTypedRoom(CFloor& floor, const QString& cool, const QString& heat = QStringLiteral("3000"),
                    const QString& sensible = QString());

// A row of the project whose unit has the given model, cooling capacity and series.
CRowData* AddProjectRow(CProject& project, const QString& model, const QString& coolCapacity,
                        const QString& contents = QStringLiteral("S1"),
                        const QString& productName = QStringLiteral("DUCT"),
                        const QString& refrigerant = QStringLiteral("R410A"));

// The outdoor-unit node of the system, showing the system's own outdoor unit.
COutUnitMap* AddOutdoorNode(CUnitSystem& system);

// A node of the kind added to the system and linked into the parent's slot.
template <typename Node>
Node* AddLinkedNode(CUnitSystem& system, CEquipmentMap* parent, int slot)
{
    auto* node = new Node;
    parent->SetSlot(slot, node);
    system.AddEquipmentMap(node);
    return node;
}

// An indoor-unit node showing the row's unit; the row joins the system's rows.
CInUnitMap* AddIndoorNode(CUnitSystem& system, CEquipmentMap* parent, int slot, CRowData* row);

// A pipe with the given sizes and length (assigning it to a node's pipe keeps the node's second
// gas size).
PIPE MakePipe(const QString& gas, const QString& liquid, double length, const QString& gas1 = QString());

// Draws the row's unit into a new system of the project, right below its outdoor unit.
CUnitSystem* DrawIntoSystem(CProject& project, CRowData& row);
