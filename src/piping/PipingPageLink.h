#pragma once
// What the piping editor asks of the piping page around it: the palette and its drag, the
// panels, the step bar, the wiring drawing and the calculation's windows. Every call does
// nothing until a page implements it.
class CEntity;
class CInUnitMap;
class CUnit;
class CUnitSystem;
class QString;

// Palette item types.
enum PaletteItemType {
    kPaletteNone = 0,
    kPaletteIndoorUnit = 1,
    kPaletteTwoWayJoint = 2,
    kPaletteFourWay = 3,
    kPaletteMSBox = 4,
};

class CPipingPageLink {
public:
    virtual ~CPipingPageLink() = default;

    // The drag of a palette item: its type (kPaletteNone when nothing is dragged) and, for an
    // indoor-unit item, its unit.
    virtual int GetDraggedType() const { return kPaletteNone; }
    virtual CUnit* GetDraggedUnit() const { return nullptr; }
    virtual void EndDrag() {}
    virtual void MarkDraggedPlaced() {}

    // Units leaving the drawing become available on the palette again.
    virtual void GiveBackUnit(const CUnit* unit) {}
    virtual void GiveBackAllUnits() {}
    virtual void BuildPalette() {}
    virtual void HidePopupPalette() {}

    // Marks a sub-step (0 to 2) of the piping steps' bar.
    virtual void SetActiveStep(int subStep) {}
    // The controller, wiring and result steps must be reached again.
    virtual void ClearLaterSteps() {}
    // An edit of the drawing (a drop, paste or delete) may have changed the current system's
    // units: the system manager's readouts follow.
    virtual void NetworkEdited() {}

    // The editor's selection changed (null: none); the page shows its property panel.
    virtual void SelectionChanged(CEntity* entity) {}

    // The indoor-unit panel for a unit just drawn, run modally; false when it was cancelled.
    virtual bool RunIndoorUnitPanel(CInUnitMap* node) { return true; }

    // The wiring drawing starts over; an indoor unit's wiring box goes.
    virtual void ResetWiringDrawing() {}
    virtual void RemoveWiringBox(CInUnitMap* node) {}

    virtual void ToggleCalculationResult() {}
    virtual void ToggleSystemManager() {}
    virtual void SetSystemManagerTexts(const QString& quantity, const QString& ratio) {}
    virtual void RefreshSystemList() {}
    virtual void ShowResultLines(const CUnitSystem& system) {}
};
