#pragma once
// The wizard's steps, by the number the window and the project file know them by (2 is not used).
enum class Step : int {
    Start = 0,
    Project = 1,
    Load = 3,
    Selection = 4,
    Grouping = 5,
    OutdoorUnits = 6,
    PipingDrawing = 7,
    Controllers = 8,
    Wiring = 9,
    Result = 10,
    End = 11,
};

// The steps in order, for walks over the step table.
inline constexpr Step kSteps[] = {Step::Start,        Step::Project,       Step::Load,        Step::Selection,
                                  Step::Grouping,     Step::OutdoorUnits,  Step::PipingDrawing, Step::Controllers,
                                  Step::Wiring,       Step::Result,        Step::End};
inline constexpr int kStepSlots = 12;
