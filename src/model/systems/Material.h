#pragma once
// The bill of materials of one refrigerant system, rebuilt from its pipe network and outdoor unit
// before every use; never saved.
#include "model/systems/MaterialLists.h"

class CUnit;
class CUnitSystem;
struct PIPE;

class CMaterial : public CMaterialLists {
public:
    CMaterial() = default;
    virtual ~CMaterial() = default;

    // Rebuilds every list; the number of lines: pipes with a length, parts with a count, and all
    // units. 0, changing nothing, without an owner.
    int BuildMaterialList();

    // Adds the pipe's length to its gas, second gas and liquid sizes; sizes met for the first
    // time get a line only when the length is above 0.
    void AddPipe(const PIPE& pipe);
    void AddPipeSizes(const QString& first, const QString& second, double length);
    void AddBranchJoint(const QString& name, int count);
    void AddMSBox(const QString& name, int count);
    void AddDistributor(const QString& name, int count);
    int ContainsUnit(const CUnit& unit) const;
    void AddUnit(const CUnit& unit, const QString& kind);
    void CountUnit(const CUnit& unit);

    CUnitSystem* m_pSystem = nullptr;   // not owned
};
