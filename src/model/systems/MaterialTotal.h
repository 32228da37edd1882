#pragma once
// The project's bill of materials: every system's list merged, pipes per size and parts and units
// per model.
#include "model/systems/MaterialLists.h"

class CUnitSystem;

class CMaterialTotal : public CMaterialLists {
public:
    // Rebuilds from the systems, in their order; the number of entries of all five lists.
    int Rebuild(const QList<CUnitSystem*>& systems);
    // The same over the current project's systems.
    int Rebuild();

    void AddPipeEntry(const CGasPipe& pipe);
    void AddPipeLength(const CGasPipe& pipe);
    void AddUnitEntry(const CMUnit& unit);
    // Counts go to the entry of the same model in the same series.
    void AddUnitCount(const CMUnit& unit);
};

// The distinct gas sizes (by diameter, ascending) and branch parts of the catalogue's pipe
// dimensions, offered by the pipe panel.
struct PipeDimensionLists {
    QList<CGasPipe*> m_arSize;
    QList<CBranch*> m_arBranchPart;
};

void LoadPipeDimensionLists(PipeDimensionLists& lists);
void FreePipeDimensionLists(PipeDimensionLists& lists);
