#pragma once
// What the step machine asks of the pages and windows that later work builds (selection,
// piping, wiring, results, the load page's panes). The defaults answer for pages that do not
// exist yet: nothing to check, nothing to hide. A page installs its own answers when it exists.
class StepServices {
public:
    virtual ~StepServices() = default;

    // Load step: every room has a cooling load and its indoor-unit row; 0 after a message. The
    // default runs the check on the current project.
    virtual int CheckRoomLoadsAndBuildRows();
    // Selection steps.
    virtual int FindRowWithoutModel() { return -1; }
    virtual int CheckAllRowsAgainstLoad() { return 1; }
    virtual int ValidateSystemGrouping() { return 1; }
    virtual int CheckCombinationRatio() { return 1; }
    // Piping step.
    virtual int CalculateAllSystems() { return 1; }
    virtual void HideSymbolPicker() {}
    virtual void HideCalculationResult() {}
    virtual void ShowSystemManager(bool show) { (void)show; }
    virtual void CalculateAllInSystemManager() {}
    // The piping editor's current system, calculated (with pipe sizing on 1) or printed; nothing
    // while the editor does not exist.
    virtual void CalculateCurrentSystem(int sizePipes) { (void)sizePipes; }
    virtual void PrintPipingDrawing() {}
    // Wiring step.
    virtual int CheckWiringDrawingsSaved() { return 1; }
    virtual void LayoutWiring() {}
    // Result step.
    virtual void WriteResultReport() {}
    // Load page's estimate pane.
    virtual void HideLoadIndexList() {}
    virtual void ResetEstimatePane() {}
};

StepServices& GetStepServices();
// Installs services (not owned) and returns the ones replaced; nullptr restores the defaults.
StepServices* SetStepServices(StepServices* services);
