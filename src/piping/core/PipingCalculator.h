#pragma once
// The piping calculation of one refrigerant system: the checks that judge the drawing complete
// and within the series' limits, the pipe sizes and branch parts, the additional refrigerant
// charge, the available capacities and the result lines. The piping editor runs it on its
// current system and supplies the windows it refreshes; without a view it runs alone.
#include "piping/core/PipingChecks.h"

#include <QString>

class CEquipmentMap;
class CPipingCalculationView;
class CUnitSystem;
struct PermittedLimits;

class CPipingCalculator {
public:
    // Neither is owned; both may be null.
    explicit CPipingCalculator(CUnitSystem* system = nullptr, CPipingCalculationView* view = nullptr)
        : m_pSystem(system), m_pView(view) {}

    void SetSystem(CUnitSystem* system) { m_pSystem = system; }
    CUnitSystem* GetSystem() const { return m_pSystem; }

    // The calculation the pages and panels ask for: 1 when every check passed and the results
    // and pictures were written, else 0 after one message (none for a missing system or one without nodes).
    // With sizePipes 1 every pipe is sized first; with 0 only pipes without sizes are. Every run
    // that reaches a check sets the system's calculated flag to its verdict.
    int CalculateSystem(int sizePipes);
    // The editor's "Calculate" command: numbers the nodes, tests the series first and always
    // sizes; reminds once of a four-way distributor with unused slots.
    void OnCalculate();
    // The node the last stop singled out (the one to select in the drawing); null when none.
    CEquipmentMap* GetOffendingNode() const { return m_pOffendingNode; }

    // Sizes of every pipe and the parts of every joint and MS box, from the outdoor unit's
    // pipe rules read anew.
    void SizePipes();
    // Kilograms of refrigerant charged on site; 0 after a message when the drawing is not
    // complete.
    double CalculateAdditionalCharge();
    // Metres of liquid pipe of the size (whatever its diameter sign), the outdoor unit's
    // connection pipes included.
    double GetLiquidPipeLength(const QString& size) const;
    int CountBranchParts(const QString& name) const;

    // The outdoor unit's available capacities and each indoor unit's share, corrected for its
    // pipe run.
    void CorrectCapacities();
    void ComputeIndoorFactors();

private:
    enum class Sizing { All, Unsized };
    enum class Entry { Calculation, Command };

    // Shows the stop's message, keeps its node and records the verdict 0.
    int Refuse(const PipingStop& stop);
    // Keeps the stop's node, shows it in the view and then the stop's message.
    void Report(const PipingStop& stop);
    void SetVerdict(int calculated);
    void SizePipes(Sizing sizing);
    // Everything after the checks: sizes, charge, capacities, result lines, pictures. The verdict
    // it records and returns is 0 when the view could not write the pictures.
    int Produce(Sizing sizing, Entry entry, int maxUnits, const PermittedLimits& limits);

    CUnitSystem* m_pSystem;
    CPipingCalculationView* m_pView;
    CEquipmentMap* m_pOffendingNode = nullptr;
};

// Where a complete run writes the system's drawing: "result/image/<label>.svg" in the folder the
// program writes to, every "/" of the label turned into "_".
QString GetSystemPicturePath(const CUnitSystem& system);
// Deletes the system's pictures (".svg" and its ".bmp" twin): a refused run leaves none that
// could pass for its drawing.
void RemoveSystemPictures(const CUnitSystem& system);
