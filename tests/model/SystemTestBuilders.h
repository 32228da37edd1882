#pragma once
// Builders of refrigerant systems for the tests: rows in the current project, nodes linked into
// a system's tree.
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"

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
