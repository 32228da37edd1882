#pragma once
// One refrigerant system: an outdoor unit, the indoor-unit rows grouped into it, the pipe network
// of its drawing, its bill of materials and the hourly data of its yearly energy figures.
//
// Ownership: the system owns its nodes, its indoor-series entries and its material list. Rows
// belong to the project; the system only lists them. Drawings are views of the nodes: the system
// holds nothing of them.
#include "model/systems/Material.h"
#include "model/units/OutUnit.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CEquipmentMap;
class CInUnitMap;
class CKeyedTreeWriter;
class CNodeView;
class CRowData;
class CUnorderedNode;
class NetworkDamage;
struct NetworkContext;
template <typename Owner>
class CKeyTable;

// Hours of the design year 2001.
inline constexpr int kHoursOfYear = 8760;

// The controller choices the controller page keeps; CountControllers adds a system's units to
// them.
class CControllerTally {
public:
    virtual ~CControllerTally() = default;
    virtual int ChoiceCount() const = 0;
    virtual QString ChoiceModel(int index) const = 0;
    // Adds one unit to the choice and marks it selected.
    virtual void AddUnit(int index) = 0;
    // Selected with a count above 0.
    virtual bool IsInUse(int index) const = 0;
};

class CUnitSystem {
public:
    explicit CUnitSystem(qint32 style);
    virtual ~CUnitSystem();
    CUnitSystem(const CUnitSystem&) = delete;
    CUnitSystem& operator=(const CUnitSystem&) = delete;
    // Systems come from storage of their own (SystemStorage.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    // What Save, Load and CopyFrom take of a system; its rows and nodes are written by the list
    // and read and copied by the system, which links them.
    static const CKeyTable<CUnitSystem>& Keys();
    // The project file: Save writes the system's node into the file being written. Load needs
    // the project's rows read first; what it leaves out of a damaged network or replaces in it
    // goes into `damage`. False only for counts no file can hold (its nodes are then gone).
    void Save(CKeyedTreeWriter& file) const;
    bool Load(const CNodeView& node, NetworkDamage* damage = nullptr);
    // One node of this system's network, links as positions in its node list.
    void SaveEquipmentMap(CUnorderedNode& node, const CEquipmentMap& map) const;
    void LoadEquipmentMap(const CNodeView& node, CEquipmentMap& map) const;
    // Makes this system a copy of the source; keeps its own name and pipe-kind flags.
    void CopyFrom(const CUnitSystem& source);

    // Piping nodes. Removing a listed node deletes it and puts an empty slot into its parent's
    // slot when that still holds it; both give the node count. RemoveEquipmentMap leaves the
    // node's real children where they are (a caller relinks them first); RemoveEquipmentTree
    // removes the node's subtree with it and, drawing directly, the rows of its indoor units.
    // Nodes the system does not list are left alone, and RemoveEquipmentTree never removes the
    // outdoor unit.
    int AddEquipmentMap(CEquipmentMap* node);
    int RemoveEquipmentMap(CEquipmentMap* node);
    int RemoveEquipmentTree(CEquipmentMap* node);
    void DeleteAllEquipmentMaps();
    int IndexOfEquipmentMap(const CEquipmentMap* node) const;
    // The system's piping has been drawn (it then holds at least its outdoor unit).
    bool HasDrawing() const { return !m_arEquipment.isEmpty(); }
    int HasMP4Box() const;
    int HasMSBox() const;
    int CountIndoorUnits() const;
    int CountJoints() const;
    int CountMP4Boxes() const;
    int CountMSBoxes() const;
    int HasIndoorUnit(const CUnit* unit) const;
    int GetMaxIndoorUnitNo() const;

    // Rows.
    CRowData* FindRowByUnit(const CUnit* unit) const;
    int IndexOfRowByUnit(const CUnit* unit) const;
    void RemoveRow(CRowData* row);
    void RemoveRowByUnit(const CUnit* unit);

    // Sums in kW; texts that are not numbers count 0.
    double SumRowCoolCapacity() const;
    double SumRowHeatCapacity() const;
    double SumIndoorCoolCapacity() const;

    double GetCombinationRatio() const;
    double GetSeriesShare(const CUnit& unit) const;
    int CheckMaxRatioPerUnit(QStringList& messages) const;
    static int IsDuplicateMessage(const QString& text, const QStringList& messages);

    void BuildIndoorSeriesList();
    int ConvertThreePipeToTwoPipe();
    int CountControllers(CControllerTally& controllers) const;

    QString m_szSystemName;
    qint32 m_nSystemStyle;
    QString m_szContents;
    QString m_szRefrigerant;
    qint32 m_bIsThree = 0;
    qint32 m_bIsMP4 = 0;
    QString m_szEER = QStringLiteral("3.2");
    COutUnit m_OutUnit;
    QString m_szSystemLabel = QStringLiteral("System");
    // Hourly data of the year. A new system shares the default values with every other until
    // it changes its own (QList copies on write).
    QList<double> m_dbSchedule;     // 1.0 running, 0 off, per hour of the year
    QList<double> m_dbHourFactor;   // electricity price per hour
    QList<double> m_dbHourLoad;
    QString m_szYearPower;
    QString m_szYearCoolLoad;
    QString m_szYearCost;
    QString m_szYearHeatLoad;
    QStringList m_arResultLine;
    QList<CUnit*> m_arIndoorSeries;
    QList<CEquipmentMap*> m_arEquipment;  // node 0 is the outdoor unit
    QList<CRowData*> m_RowList;
    CMaterial m_Material;

    // Whether the piping calculation passed since the network last changed; a change is told
    // to the system focus's listeners.
    bool IsCalculated() const { return m_bCalculated != 0; }
    void SetCalculated(bool calculated);

private:
    // The keys, with or without the operating calendar, which the file holds only where it is
    // not the default.
    static const CKeyTable<CUnitSystem>& KeysOf(bool calendar);
    NetworkContext StorageContext() const;
    void DeleteIndoorSeries();
    // In the "Drawing Directly" mode a drawn indoor unit brings its own project row, whose unit
    // (a copy of the given one) the node then shows; false when no row was made.
    bool MakeRowForDrawnUnit(CInUnitMap* node, const CUnit& unit);
    // Deletes a project row: out of the project, its room and every system first. A row the
    // project does not hold is only taken out of this system.
    void DeleteProjectRow(CRowData* row);
    void RemoveTreeOf(CEquipmentMap* node);
    // Puts an empty slot where the parent holds the node.
    static void ClearParentSlotOf(CEquipmentMap* node);

    qint32 m_bCalculated = 0;
    // Units of copied indoor nodes that got no row of their own.
    std::vector<std::unique_ptr<CUnit>> m_arCopiedUnits;
};
