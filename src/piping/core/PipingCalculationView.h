#pragma once
// What the piping calculation asks of the windows around it. The piping editor supplies it;
// the calculation itself never touches a window.
#include <QString>

class CEquipmentMap;
class CUnitSystem;

class CPipingCalculationView {
public:
    virtual ~CPipingCalculationView() = default;
    // Marks the calculation sub-step of the piping steps' bar.
    virtual void MarkCalculationStep() = 0;
    // The system manager's indoor-unit quantity and combination-ratio texts.
    virtual void SetSystemManagerTexts(const QString& quantity, const QString& ratio) = 0;
    // A calculated flag changed; the system manager's list shows the flags.
    virtual void RefreshSystemList() = 0;
    // A stop blames this node: the user is shown where, before the stop's message.
    virtual void ShowOffendingNode(CEquipmentMap* node) = 0;
    // A complete run: lay the drawing out again, write it to the picture path (".svg"; the bitmap
    // twin beside it ends in ".bmp") at zoom 1.0 unless the pictures there are this drawing's
    // already, and show the system's result lines. False when the pictures were not written.
    virtual bool RunComplete(const CUnitSystem& system, const QString& picturePath) = 0;
};
