#pragma once
// A project with loads estimated by area, one floor and the system "S1", and load sources that
// answer with fixed hours, for the tests of the yearly calculation and its report.
#include "economics/core/HourlyLoadSource.h"
#include "model/project/Project.h"
#include "support/ScriptedMessageSink.h"

class CFloor;
class CRoom;
class CRowData;
class CUnitSystem;

// Gives the same 8760 loads every time (or fails), and keeps what it was asked.
struct FixedLoadSource : HourlyLoadSource {
    explicit FixedLoadSource(double load = 1000.0) : loads(8760, load) {}
    bool GetHourlyLoads(const HourlyLoadInputs& inputs, QList<double>& out) override;

    QList<double> loads;
    bool fails = false;
    int calls = 0;
    HourlyLoadInputs asked;
};

class EconomicsFixture {
public:
    EconomicsFixture();
    EconomicsFixture(const EconomicsFixture&) = delete;
    EconomicsFixture& operator=(const EconomicsFixture&) = delete;

    // A room of the floor with its cooling and heating loads typed in W.
    CRoom* AddRoom(const QString& coolLoad, const QString& heatLoad, const QString& dryTemp = QStringLiteral("20"));
    // A project row serving the room, listed by the room and the system; capacities in kW.
    CRowData* AddRow(CUnitSystem& system, CRoom* room, const QString& coolCapacity = QStringLiteral("2.8"),
                     const QString& heatCapacity = QStringLiteral("3.2"));
    CUnitSystem* AddSystem(const QString& name);
    // Runs 1.0 in the first hours of the year and 0 after them, at one price.
    static void SetSchedule(CUnitSystem& system, int runningHours, double price);
    static void SetTotals(CUnitSystem& system, const QString& text);

    ScriptedMessageSink sink;
    CProject project;
    CFloor* floor = nullptr;     // owned by the project
    CUnitSystem* system = nullptr;
};
