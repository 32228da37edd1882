#pragma once
// What the system manager asks of the piping calculation, which lives above this subsystem: the
// piping page installs its calculation here. Until it does, no system counts as calculated.
class CUnitSystem;

class CSystemCalculation {
public:
    virtual ~CSystemCalculation() = default;
    // Calculates the system's piping with pipe sizing; true when it passed. A failure shows its
    // own message.
    virtual bool CalculateSystem(CUnitSystem& system) = 0;
    // Whether the system passed such a calculation and nothing it is made from has changed
    // since: calculating it again would give the same.
    virtual bool IsCalculatedAsItStands(const CUnitSystem& system) const { (void)system; return false; }
    // The calculation result window beside the system list: shown with its top-left corner at
    // the point (global pixels), or hidden again when it is shown.
    virtual void ToggleResultWindow(int left, int top) { (void)left; (void)top; }
};

// The calculation in force: the installed one, else one that calculates nothing.
CSystemCalculation& GetSystemCalculation();
// Installs a calculation (not owned) and returns the one it replaces; nullptr restores the one
// that calculates nothing.
CSystemCalculation* SetSystemCalculation(CSystemCalculation* calculation);
