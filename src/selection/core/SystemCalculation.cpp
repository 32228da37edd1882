#include "selection/core/SystemCalculation.h"

namespace {
class CNoCalculation : public CSystemCalculation {
public:
    bool CalculateSystem(CUnitSystem&) override { return false; }
};

CNoCalculation g_none;
CSystemCalculation* g_installed = nullptr;
} // namespace

CSystemCalculation& GetSystemCalculation()
{
    return g_installed ? *g_installed : g_none;
}

CSystemCalculation* SetSystemCalculation(CSystemCalculation* calculation)
{
    CSystemCalculation* previous = g_installed;
    g_installed = calculation;
    return previous;
}
