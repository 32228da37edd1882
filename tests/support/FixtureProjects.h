#pragma once
// The pieces of the VX-series projects that the end-to-end fixture writers save and the benchmarks
// time: rooms with typed loads, indoor units as the selection step stores a chosen model, systems
// on a VX heat pump outdoor unit and their drawings as balanced trees or chains of two-way joints.
#include <QList>
#include <QString>

class CEquipmentMap;
class CFloor;
class COutUnit;
class COutUnitMap;
class CProject;
class CRoom;
class CRowData;
class CUnit;
class CUnitSystem;

// A room of the estimate method with its loads typed (W).
CRoom* AddRoomWithLoads(CFloor& floor, const QString& name, const QString& cool, const QString& heat);

// The row's indoor unit of the VX series, with its picture, product, model and capacities (kW).
void ChooseVxIndoorUnit(CRowData& row, const QString& picture, const QString& product, const QString& model,
                        const QString& cool, const QString& heat);
// The same for a four-way cassette.
void ChooseCassette(CRowData& row, const QString& model, const QString& cool, const QString& heat);

// A new system of the VX series (R410A), last in the project's list, without an outdoor unit.
CUnitSystem* AddVxSystem(CProject& project, const QString& name);
// The outdoor unit as a VX heat pump of that model and cooling capacity (kW).
void FitVxOutdoorUnit(COutUnit& unit, const QString& model, const QString& cool);
// The outdoor unit as its panel stores a chosen LVX-224H.
void ChooseLvx224H(COutUnit& unit);
// The row joins the system.
void JoinSystem(CUnitSystem& system, CRowData& row);

// The system's outdoor-unit node, added to its drawing.
COutUnitMap* DrawOutdoorUnit(CUnitSystem& system);
// The rows' units below the parent's slot through a balanced tree of two-way joints, the first
// half of the rows on the right.
void HangRows(CUnitSystem& system, CEquipmentMap* parent, int slot, const QList<CRowData*>& rows);
// The system drawn: its outdoor unit and that many new rows of 2.8 kW cassettes (LV4C-028) below
// it, the rows last in the project's and the system's lists.
void DrawCassetteSystem(CProject& project, CUnitSystem& system, int units);
// The rows' units below the parent's slot through a chain of two-way joints, each with the next
// row's unit on its right and the rest of the chain on its left.
void HangChain(CUnitSystem& system, CEquipmentMap* parent, int slot, const QList<CRowData*>& rows);
// The same drawing with its units on a chain.
void DrawCassetteChain(CProject& project, CUnitSystem& system, int units);
// The same drawing with its units in fours on four-way distributors, each distributor on the
// upper branch of a joint of a chain and the last one at the chain's end.
void DrawCassetteDistributors(CProject& project, CUnitSystem& system, int units);
