#pragma once
// Records kept per system for as long as the system lives: a deleted system's record goes with it,
// so no record outlives its system or passes to another allocated at the same address.
#include "model/systems/SystemFocus.h"

#include <QHash>

class CUnitSystem;

template <typename Record>
class CPerSystemRecords : private CSystemFocusListener {
public:
    CPerSystemRecords() { GetSystemFocus().AddListener(this); }
    ~CPerSystemRecords() override { GetSystemFocus().RemoveListener(this); }
    CPerSystemRecords(const CPerSystemRecords&) = delete;
    CPerSystemRecords& operator=(const CPerSystemRecords&) = delete;

    QHash<const CUnitSystem*, Record> records;

private:
    void SystemDeleting(CUnitSystem* system) override { records.remove(system); }
};
