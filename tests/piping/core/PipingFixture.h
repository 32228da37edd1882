#pragma once
// A small catalogue and a project with one system, for the piping calculation's tests.
//
// Catalogue: outdoor series "P1" (product "Outdoor", table "ODU", combinations "ODUCOMBINATION",
// four-way distributors allowed, no MS boxes; product "Outdoor3" of series "P3" the other way
// round) with the 10 kW "OU-100" (4 HP, at most 8 indoor units), "OU-101" (at most 1),
// "OU-100T" (permitted lengths "TIGHT") and the combined 20 kW "OU-200" (two OU-100 modules);
// indoor table "IDU" (products "Duct" and "Fresh", the latter at most 30 % of a system) with
// "IU-28" (2.8 kW), "IU-56" (5.6 kW) and "IU-30" (3.0 kW, which no pipe rule covers); pipe rule
// "RULE", charge rule "CHARGE"; permitted lengths "RULE" (total 300 m, farthest 100/125 m, 40 m
// after the first branch, 50 m above, 40 m below, 15 m between indoor units) and "TIGHT" (20,
// 12/14, 9, 5, 4, 3 m); capacity tables of OU-100.
#include "model/SystemTestBuilders.h"
#include "piping/core/PipingCalculationView.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"

#include <memory>

class CLanguage;

// Records what the calculation asks of the windows.
struct FakePipingView : CPipingCalculationView {
    int stepMarks = 0;
    QStringList managerTexts;     // quantity and ratio, per call
    int listRefreshes = 0;
    QStringList picturePaths;     // one per complete run
    QStringList shownLines;       // the system's result lines at the last complete run
    bool picturesWritten = true;  // what RunComplete answers
    QList<int> verdictsAtPicture; // the calculated flag while the pictures are written
    QList<CEquipmentMap*> singledOut; // the nodes stops blamed, in order

    void MarkCalculationStep() override { ++stepMarks; }
    void SetSystemManagerTexts(const QString& quantity, const QString& ratio) override
    {
        managerTexts << quantity << ratio;
    }
    void RefreshSystemList() override { ++listRefreshes; }
    void ShowOffendingNode(CEquipmentMap* node) override { singledOut << node; }
    bool RunComplete(const CUnitSystem& system, const QString& picturePath) override;
};

class PipingFixture {
public:
    PipingFixture();
    ~PipingFixture();
    PipingFixture(const PipingFixture&) = delete;
    PipingFixture& operator=(const PipingFixture&) = delete;

    // An indoor unit of the catalogue below the parent, with its own row in the system.
    CInUnitMap* AddUnit(CEquipmentMap* parent, int slot, const QString& model = QStringLiteral("IU-28"),
                        double length = 3.0);
    CMP2Map* AddJoint(CEquipmentMap* parent, int slot, double length = 3.0);
    // Outdoor unit, a joint with 3 m pipes and below it IU-28 (right) and IU-56 (left): a
    // drawing that passes every check (ratio 0.84).
    void BuildTwoUnitTree();

    ScriptedMessageSink sink;
    CatalogueFixture catalogue;
    std::unique_ptr<CLanguage> language;
    CProject project;
    CUnitSystem* system = nullptr;   // owned by the project
    COutUnitMap* outdoor = nullptr;
    CMP2Map* joint = nullptr;        // set by BuildTwoUnitTree
    CInUnitMap* right = nullptr;
    CInUnitMap* left = nullptr;
};
