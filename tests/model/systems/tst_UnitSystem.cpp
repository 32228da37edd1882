/*
 * Checks how CUnitSystem and its network of nodes are set up, saved, loaded, copied and taken
 * apart. BuildThreeSystems makes the common example; the storage tests write it to a tree file, in
 * several cases alter one key, load it back and compare the nodes by position, since pointers
 * differ after a load. The removal tests look at who owns rows and nodes, using a recorder for
 * deleted nodes and a counter for deleted rows. Positions of nodes and rows in the example are
 * relied on throughout, so a change to the builder shifts the keys and figures in the tests.
 */
#include "NetworkRecorder.h"
#include "SystemTestBuilders.h"
#include "WrittenChildren.h"

#include "foundation/DiameterSign.h"
#include "model/project/Room.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/systems/DrawDirectMode.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/SystemFocus.h"
#include "support/ScriptedMessageSink.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kRing = QString(kDiameterSign);

// Rows are deleted inside the model, so the destructor is where a test can count them. The counter
// is global and init sets it back to zero for each test.
int g_rowsDeleted = 0;
struct CountedRow : CRowData {
    ~CountedRow() override { ++g_rowsDeleted; }
};

// Three systems: a three-pipe one with every kind of node, a two-pipe one with a joint, and one
// without a drawing.
QList<CUnitSystem*> BuildThreeSystems(CProject& project)
{
    // Row i of the project has model IU-i. North uses rows 0 to 2, South rows 3 and 4, and Lobby
    // row 5; the file tests name rows by these positions.
    QList<CRowData*> rows;
    for (int i = 0; i < 6; ++i)
        rows.append(AddProjectRow(project, QStringLiteral("IU-%1").arg(i), QStringLiteral("2.8")));

    auto* first = new CUnitSystem(2);
    first->m_szSystemName = QStringLiteral("North");
    first->m_szContents = QStringLiteral("HR");
    first->m_szRefrigerant = QStringLiteral("R410A");
    first->m_bIsThree = 1;
    first->m_bIsMP4 = 1;
    first->m_szEER = QStringLiteral("3.6");
    first->m_OutUnit.m_szModel = QStringLiteral("OU-280");
    first->m_OutUnit.m_nMaxInUnitCount = 16;
    // The nodes of North get these positions: outdoor unit 0, joint 1, unit of row 0 at 2, MS box
    // 3, distributor 4, units of rows 1 and 2 at 5 and 6. The file keys Equipment0 to Equipment6
    // and the casts in the tests follow them.
    COutUnitMap* outdoor = AddOutdoorNode(*first);
    auto* joint = AddLinkedNode<CMP2Map>(*first, outdoor, COutUnitMap::kNext);
    joint->m_szModel = QStringLiteral("J-01");
    joint->m_Pipe = MakePipe(kRing + "15.88", kRing + "9.52", 4.5);
    joint->m_Pipe.m_szGasPipe1 = kRing + "12.7";   // assignment keeps the target's second size
    AddIndoorNode(*first, joint, CMP2Map::kRight, rows[0]);
    auto* box = AddLinkedNode<CMSMap>(*first, joint, CMP2Map::kLeft);
    box->m_szModel = QStringLiteral("MS-1");
    auto* distributor = AddLinkedNode<CMP4Map>(*first, box, CMSMap::kNext);
    distributor->m_nCount = 3;
    AddIndoorNode(*first, distributor, 0, rows[1]);
    // Slot 1 of the distributor stays empty, so a gap between two used slots has to survive saving
    // and copying.
    CInUnitMap* far = AddIndoorNode(*first, distributor, 2, rows[2]);
    far->m_szControlModel = QStringLiteral("KJR-12");
    far->m_Pipe = MakePipe(kRing + "12.7", kRing + "6.35", 11.0);

    auto* second = new CUnitSystem(2);
    second->m_szSystemName = QStringLiteral("South");
    COutUnitMap* outdoor2 = AddOutdoorNode(*second);
    auto* joint2 = AddLinkedNode<CMP2Map>(*second, outdoor2, COutUnitMap::kNext);
    AddIndoorNode(*second, joint2, CMP2Map::kLeft, rows[3]);
    AddIndoorNode(*second, joint2, CMP2Map::kRight, rows[4]);

    auto* third = new CUnitSystem(1);
    third->m_szSystemName = QStringLiteral("Lobby");
    // The row is listed without any node, so the row list must be stored separately from the
    // network.
    third->m_RowList.append(rows[5]);
    return {first, second, third};
}

// Turns a link into a position, so that links of two different systems can be compared. An empty
// slot is not in the node list, so it gives the same not-found result on both sides.
int SlotIndex(const CUnitSystem& system, const CEquipmentMap* node, int slot)
{
    return system.IndexOfEquipmentMap(node->GetSlot(slot));
}

// The systems as the project file holds them, below the root of the tree in memory.
void SaveSystemsInto(CIDPEx& file, const QList<CUnitSystem*>& systems)
{
    AddWrittenChildren(file, [&](CUnorderedNode& root) {
        root.Written("UnitSystem", [&](CKeyedTreeWriter& writer) { WriteProjectSystems(writer, systems); });
    });
}
} // namespace

class UnitSystemTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultCalendar();
    void threeSystemsRoundTrip();
    void projectFileRoundTrip();
    void damagedNetworkIsToldAndChangesTheProject();
    void damagedSystemIsNamed();
    void unknownNodeInFileLeftOut();
    void rowPositionsCheckedAndGapsKept();
    void repeatedRowEntryIsLeftOut();
    void copyKeepsTreeAndAnchors();
    void drawDirectNodeBringsRow();
    void removingTreeDeletesItsRows();
    void removingTreeLeavesRowsOfLoadSteps();
    void removingOneNodeClearsItsParentSlot();
    void destructionTellsEveryNode();
    void calculatedFlagChangeIsTold();

private:
    CProject* m_project = nullptr;
};

void UnitSystemTest::init()
{
    m_project = new CProject;
    g_rowsDeleted = 0;
}

void UnitSystemTest::cleanup()
{
    // The direct mode is global. A failed QCOMPARE leaves the test function at once, so the mode
    // is switched off here and not at the end of the tests that turn it on.
    SetDrawDirectMode(false);
    delete m_project;
    m_project = nullptr;
}

void UnitSystemTest::defaultCalendar()
{
    CUnitSystem system(2);
    QCOMPARE(int(system.m_dbSchedule.size()), kHoursOfYear);
    // Hours count from 0 at midnight on Monday 1 January. Indexes 8 to 16 are on, which covers
    // 08:00 up to 17:00, and the hours next to them are off.
    for (int hour = 8; hour <= 16; ++hour)
        QCOMPARE(system.m_dbSchedule[hour], 1.0);
    QCOMPARE(system.m_dbSchedule[7], 0.0);
    QCOMPARE(system.m_dbSchedule[17], 0.0);
    // Saturday is the sixth day: 5 * 24 = 120 is its first hour and 143 its last. The working
    // hours within it must be off too.
    for (int hour = 120; hour <= 143; ++hour)   // Saturday 6 January
        QCOMPARE(system.m_dbSchedule[hour], 0.0);
    // 31 December is 364 days after the first: 364 * 24 + 8 = 8744. As 364 is exactly 52 weeks, it
    // is a Monday again.
    QCOMPARE(system.m_dbSchedule[8744], 1.0);   // Monday 31 December, 08:00
    for (double price : system.m_dbHourFactor)
        QCOMPARE(price, 0.7);
    QCOMPARE(system.m_szEER, QStringLiteral("3.2"));
}

void UnitSystemTest::threeSystemsRoundTrip()
{
    m_project->m_arSystem = BuildThreeSystems(*m_project);
    QTemporaryDir dir;
    const QString path = dir.filePath("systems.csp");
    {
        CIDPEx file;
        SaveSystemsInto(file, m_project->m_arSystem);
        QVERIFY(file.Save(path));
    }
    // A new file object is used, so what is compared has really come from the disk.
    CIDPEx file;
    QVERIFY(file.Load(path));
    int count = 0;
    // The key UnitSystem holds the number of systems itself, while the systems lie below it as
    // System0, System1 and so on.
    QVERIFY(file.GetInt(QStringLiteral("UnitSystem"), count));
    QCOMPARE(count, 3);

    QList<CUnitSystem*> loaded;
    QVERIFY(LoadProjectSystems(ImageOf(file).Root(), loaded));
    QCOMPARE(loaded.size(), 3);
    for (int s = 0; s < 3; ++s) {
        const CUnitSystem& before = *m_project->m_arSystem[s];
        const CUnitSystem& after = *loaded[s];
        QCOMPARE(after.m_szSystemName, before.m_szSystemName);
        QCOMPARE(after.m_nSystemStyle, before.m_nSystemStyle);
        // The label is made from the position in the list and differs from the name the user sees.
        QCOMPARE(after.m_szSystemLabel, QStringLiteral("System%1").arg(s));
        // The file refers to rows by position, and these lead back to the row objects of
        // m_project. So the lists match pointer by pointer, unlike in projectFileRoundTrip.
        QCOMPARE(after.m_RowList, before.m_RowList);
        QCOMPARE(after.m_arEquipment.size(), before.m_arEquipment.size());
        for (int n = 0; n < before.m_arEquipment.size(); ++n) {
            const CEquipmentMap* a = before.m_arEquipment[n];
            const CEquipmentMap* b = after.m_arEquipment[n];
            QCOMPARE(b->m_nStyle, a->m_nStyle);
            QCOMPARE(b->m_nTemp, a->m_nTemp);
            QCOMPARE(b->SlotCount(), a->SlotCount());
            for (int slot = 0; slot < a->SlotCount(); ++slot)
                QCOMPARE(SlotIndex(after, b, slot), SlotIndex(before, a, slot));
            // Slots and parent pointers are compared separately, as a node could be linked
            // downwards correctly and still have the wrong parent.
            QCOMPARE(after.IndexOfEquipmentMap(b->m_pParent), before.IndexOfEquipmentMap(a->m_pParent));
            QCOMPARE(b->m_Pipe.m_szGasPipe, a->m_Pipe.m_szGasPipe);
            QCOMPARE(b->m_Pipe.m_szGasPipe1, a->m_Pipe.m_szGasPipe1);
            QCOMPARE(b->m_Pipe.m_szLiquitPipe, a->m_Pipe.m_szLiquitPipe);
            QCOMPARE(b->m_Pipe.m_dbLength, a->m_Pipe.m_dbLength);
            QCOMPARE(b->m_pSystem, &after);
            if (auto* indoor = dynamic_cast<const CInUnitMap*>(a)) {
                auto* back = dynamic_cast<const CInUnitMap*>(b);
                QCOMPARE(back->m_pUnit, indoor->m_pUnit);   // the same row's unit
                QCOMPARE(back->m_szControlModel, indoor->m_szControlModel);
            }
        }
    }
    const CUnitSystem& north = *loaded[0];
    QCOMPARE(north.m_bIsThree, 1);
    QCOMPARE(north.m_bIsMP4, 1);
    QCOMPARE(north.m_szEER, QStringLiteral("3.6"));
    QCOMPARE(north.m_OutUnit.m_szModel, QStringLiteral("OU-280"));
    QCOMPARE(north.m_OutUnit.m_nMaxInUnitCount, 16);
    // The outdoor node must show the unit inside the loaded system, not that of the system it was
    // saved from.
    QCOMPARE(static_cast<COutUnitMap*>(north.m_arEquipment[0])->m_pUnit, &north.m_OutUnit);
    QCOMPARE(static_cast<CMP4Map*>(north.m_arEquipment[4])->m_nCount, 3);
    QCOMPARE(static_cast<CMSMap*>(north.m_arEquipment[3])->m_szModel, QStringLiteral("MS-1"));
    QCOMPARE(north.CountIndoorUnits(), 3);
    QCOMPARE(loaded[2]->m_arEquipment.size(), 0);
    // These systems were never added to a project, so the test has to delete them.
    qDeleteAll(loaded);
}

void UnitSystemTest::projectFileRoundTrip()
{
    m_project->m_arSystem = BuildThreeSystems(*m_project);
    QTemporaryDir dir;
    const QString path = dir.filePath("project.csp");
    QVERIFY(m_project->SaveProject(path));

    // A whole project brings rows of its own, so neither rows nor units can match by pointer here.
    // The loops compare positions in the row lists instead.
    CProject loaded;
    QVERIFY(loaded.LoadProject(path));
    QCOMPARE(loaded.m_arSystem.size(), 3);
    QCOMPARE(loaded.m_RowList.size(), m_project->m_RowList.size());
    for (int s = 0; s < 3; ++s) {
        const CUnitSystem& before = *m_project->m_arSystem[s];
        const CUnitSystem& after = *loaded.m_arSystem[s];
        QCOMPARE(after.m_szSystemName, before.m_szSystemName);
        QCOMPARE(after.m_RowList.size(), before.m_RowList.size());
        for (int r = 0; r < before.m_RowList.size(); ++r)
            QCOMPARE(loaded.m_RowList.indexOf(after.m_RowList[r]), m_project->m_RowList.indexOf(before.m_RowList[r]));
        QCOMPARE(after.m_arEquipment.size(), before.m_arEquipment.size());
        for (int n = 0; n < before.m_arEquipment.size(); ++n) {
            const CEquipmentMap* a = before.m_arEquipment[n];
            const CEquipmentMap* b = after.m_arEquipment[n];
            QCOMPARE(b->m_nStyle, a->m_nStyle);
            for (int slot = 0; slot < a->SlotCount(); ++slot)
                QCOMPARE(SlotIndex(after, b, slot), SlotIndex(before, a, slot));
            QCOMPARE(b->m_Pipe.m_szGasPipe, a->m_Pipe.m_szGasPipe);
            QCOMPARE(b->m_Pipe.m_dbLength, a->m_Pipe.m_dbLength);
            if (auto* indoor = dynamic_cast<const CInUnitMap*>(b)) {
                // Each unit is the embedded unit of the row at the same place.
                const int row = after.IndexOfRowByUnit(indoor->m_pUnit);
                // A result of -1 would mean that the node shows a unit outside the rows of its
                // system.
                QVERIFY(row >= 0);
                QCOMPARE(row, before.IndexOfRowByUnit(static_cast<const CInUnitMap*>(a)->m_pUnit));
                QCOMPARE(indoor->m_pUnit->m_szModel, static_cast<const CInUnitMap*>(a)->m_pUnit->m_szModel);
            }
        }
    }
    QCOMPARE(loaded.m_arSystem[0]->m_arEquipment[1]->m_Pipe.m_szGasPipe1, kRing + "12.7");
    QCOMPARE(loaded.m_arSystem[2]->m_szSystemLabel, QStringLiteral("System2"));
}

void UnitSystemTest::damagedNetworkIsToldAndChangesTheProject()
{
    m_project->m_arSystem = BuildThreeSystems(*m_project);
    QTemporaryDir dir;
    const QString path = dir.filePath("cycle.csp");
    QVERIFY(m_project->SaveProject(path));
    {
        CIDPEx file;
        QVERIFY(file.Load(path));
        // Equipment4 is the distributor. Its third link led to node 6 and now names position 3,
        // the MS box above it, which closes a loop.
        file.SetInt(QStringLiteral("UnitSystem\\System0\\EquipmentAr\\Equipment4\\NEXTEQUIPMENT3"), 3);
        QVERIFY(file.Save(path));
    }
    ScriptedMessageSink sink;
    CProject loaded;
    // Damage inside a network does not make the load fail: the rest of the project is kept.
    QVERIFY(loaded.LoadProject(path));
    // The distributor's second link to a unit is dropped and the unit its slot held hangs
    // nowhere now; the user is told, and the project differs from its file until it is saved.
    QCOMPARE(sink.messages, QStringList{"Damaged parts of the refrigerant systems in the file have been left out or "
                                        "replaced:\nNorth: Damaged links dropped at nodes: 5\n"
                                        "North: Nodes not connected to the outdoor unit, left out: 7"});
    QCOMPARE(loaded.m_arSystem.size(), 3);
    // Only the unlinked node is missing, six of seven. Its row stays in the project, so the row
    // count is unchanged.
    QCOMPARE(loaded.m_arSystem[0]->m_arEquipment.size(), m_project->m_arSystem[0]->m_arEquipment.size() - 1);
    QCOMPARE(loaded.m_RowList.size(), m_project->m_RowList.size());
    QVERIFY(loaded.ProjectImage() != loaded.FileImage());
}

void UnitSystemTest::damagedSystemIsNamed()
{
    m_project->m_arSystem = BuildThreeSystems(*m_project);
    CIDPEx file;
    SaveSystemsInto(file, m_project->m_arSystem);
    // The second system's joint points back at itself through its left slot.
    file.SetInt(QStringLiteral("UnitSystem\\System1\\EquipmentAr\\Equipment1\\LEFT_EQUIPMENT"), 1);
    // The list is not empty on purpose of this check: loading replaces its contents, so three
    // systems are expected afterwards and not four.
    QList<CUnitSystem*> loaded{new CUnitSystem(2)};
    QStringList damage;
    QVERIFY(LoadProjectSystems(ImageOf(file).Root(), loaded, &damage));
    QCOMPARE(loaded.size(), 3);
    // Counted from one again: 2 is the joint at position 1, and 3 is the unit at position 2 that
    // its left slot used to hold. The system name in front tells which network is meant.
    QCOMPARE(damage, QStringList({"South: Damaged links dropped at nodes: 2",
                                  "South: Nodes not connected to the outdoor unit, left out: 3"}));
    qDeleteAll(loaded);
    loaded = {new CUnitSystem(2)};

    // A count no file can hold refuses the file.
    file.SetInt(QStringLiteral("UnitSystem"), -3);
    QVERIFY(!LoadProjectSystems(ImageOf(file).Root(), loaded));
}

void UnitSystemTest::unknownNodeInFileLeftOut()
{
    m_project->m_arSystem = BuildThreeSystems(*m_project);
    CIDPEx file;
    SaveSystemsInto(file, m_project->m_arSystem);
    // The MS box of the first system becomes a kind nobody knows: what hung below it goes too,
    // and the indoor unit after it in the file still finds its own row.
    file.SetInt(QStringLiteral("UnitSystem\\System0\\EquipmentAr\\Equipment3\\m_nStyle"), 8);
    QList<CUnitSystem*> loaded;
    QVERIFY(LoadProjectSystems(ImageOf(file).Root(), loaded));
    const CUnitSystem& north = *loaded[0];
    // Positions 3 to 6 are gone: the box, the distributor and its two units. The outdoor unit, the
    // joint and the unit on its right remain.
    QCOMPARE(north.m_arEquipment.size(), 3);
    // The slot that held the box gets an empty-slot node rather than a null pointer.
    QCOMPARE(north.m_arEquipment[1]->GetSlot(CMP2Map::kLeft)->m_nStyle, int(kEmptySlotNode));
    QCOMPARE(static_cast<CInUnitMap*>(north.m_arEquipment[2])->m_pUnit, &m_project->m_RowList[0]->m_Unit);
    // Damage in one system leaves the next one whole, with all four of its nodes.
    QCOMPARE(loaded[1]->m_arEquipment.size(), 4);
    qDeleteAll(loaded);
}

void UnitSystemTest::rowPositionsCheckedAndGapsKept()
{
    m_project->m_arSystem = BuildThreeSystems(*m_project);
    CIDPEx file;
    SaveSystemsInto(file, m_project->m_arSystem);
    // South lists rows 3 and 4; its first row position now points past the project's rows.
    file.SetInt(QStringLiteral("UnitSystem\\System1\\RowList\\RowIndex0"), 40);
    QList<CUnitSystem*> loaded;
    QStringList damage;
    QVERIFY(LoadProjectSystems(ImageOf(file).Root(), loaded, &damage));
    // Entry 1 is RowIndex0, and unit 3 is the node at position 2, which showed that row. Both are
    // counted from one.
    QCOMPARE(damage, QStringList({"South: Row entries naming no indoor-unit row, left out: 1",
                                  "South: Indoor units without their row, left out: 3"}));
    const CUnitSystem& south = *loaded[1];
    // With the first entry dropped, row 4 moves from place 1 to place 0 of the list. A unit that
    // stored entry 1 must therefore be matched by its entry in the file and not by its place in
    // the shortened list.
    QCOMPARE(south.m_RowList.size(), 1);
    QCOMPARE(south.m_RowList[0], m_project->m_RowList[4]);
    // The unit of the lost row is left out; the other still shows row 4, not a neighbour.
    QCOMPARE(south.CountIndoorUnits(), 1);
    QCOMPARE(south.HasIndoorUnit(&m_project->m_RowList[4]->m_Unit), 1);
    qDeleteAll(loaded);
}

// A row listed twice would give two nodes one unit and lose the row it replaced: the second entry
// is left out, and so is the unit that named it.
void UnitSystemTest::repeatedRowEntryIsLeftOut()
{
    m_project->m_arSystem = BuildThreeSystems(*m_project);
    CIDPEx file;
    SaveSystemsInto(file, m_project->m_arSystem);
    // South lists rows 3 and 4; its second entry now names row 3 again.
    file.SetInt(QStringLiteral("UnitSystem\\System1\\RowList\\RowIndex1"), 3);
    QList<CUnitSystem*> loaded;
    QStringList damage;
    QVERIFY(LoadProjectSystems(ImageOf(file).Root(), loaded, &damage));
    // Entry 2 is RowIndex1 and unit 4 is the node at position 3. The first mention of row 3 wins
    // and keeps its unit.
    QCOMPARE(damage, QStringList({"South: Row entries naming a row listed before, left out: 2",
                                  "South: Indoor units without their row, left out: 4"}));
    const CUnitSystem& south = *loaded[1];
    QCOMPARE(south.m_RowList, QList<CRowData*>{m_project->m_RowList[3]});
    QCOMPARE(south.CountIndoorUnits(), 1);
    QCOMPARE(south.HasIndoorUnit(&m_project->m_RowList[3]->m_Unit), 1);
    qDeleteAll(loaded);
}

void UnitSystemTest::copyKeepsTreeAndAnchors()
{
    m_project->m_arSystem = BuildThreeSystems(*m_project);
    const CUnitSystem& north = *m_project->m_arSystem[0];
    static_cast<CInUnitMap*>(north.m_arEquipment[5])->m_ElePoint = QPoint(120, 340);
    auto* series = new CUnit;
    series->m_szProductName = QStringLiteral("CASSETTE");
    // North is a const reference to a system that is itself not const, so casting the const away
    // to change it is allowed.
    const_cast<CUnitSystem&>(north).m_arIndoorSeries.append(series);

    CUnitSystem copy(2);
    copy.m_szSystemName = QStringLiteral("Copy");
    // The copy keeps its own name, and the three-pipe flag stays 0 although North has 1. Contents,
    // outdoor unit, palette and network are taken over.
    copy.CopyFrom(north);
    QCOMPARE(copy.m_szSystemName, QStringLiteral("Copy"));
    QCOMPARE(copy.m_bIsThree, 0);
    QCOMPARE(copy.m_szContents, QStringLiteral("HR"));
    QCOMPARE(copy.m_OutUnit.m_szModel, QStringLiteral("OU-280"));
    QCOMPARE(copy.m_arIndoorSeries.size(), 1);
    // The palette is copied deeply: both systems hold a series of their own, so deleting one
    // leaves the other intact.
    QVERIFY(copy.m_arIndoorSeries[0] != series);
    QCOMPARE(copy.m_arEquipment.size(), north.m_arEquipment.size());
    for (int n = 0; n < north.m_arEquipment.size(); ++n)
        for (int slot = 0; slot < north.m_arEquipment[n]->SlotCount(); ++slot)
            QCOMPARE(SlotIndex(copy, copy.m_arEquipment[n], slot), SlotIndex(north, north.m_arEquipment[n], slot));
    auto* distributor = static_cast<CMP4Map*>(copy.m_arEquipment[4]);
    QCOMPARE(distributor->GetSlot(0), copy.m_arEquipment[4 + 1]);
    QCOMPARE(distributor->GetSlot(2)->m_pParent, distributor);
    auto* far = static_cast<CInUnitMap*>(copy.m_arEquipment[6]);
    QCOMPARE(static_cast<CInUnitMap*>(copy.m_arEquipment[5])->m_ElePoint, QPoint(120, 340));
    // The copied node has a unit of its own with the same model, not the one in the row of the
    // project. Changing the copy must not alter the original.
    QVERIFY(far->m_pUnit && far->m_pUnit != static_cast<CInUnitMap*>(north.m_arEquipment[6])->m_pUnit);
    QCOMPARE(far->m_pUnit->m_szModel, QStringLiteral("IU-2"));
    // A plain copy of the pointer would leave the node showing the outdoor unit of North.
    QCOMPARE(static_cast<COutUnitMap*>(copy.m_arEquipment[0])->m_pUnit, &copy.m_OutUnit);
    // The second gas size belongs to one pipe only: the joint has it, while the unit at position 2
    // never had one and must not pick one up.
    QCOMPARE(copy.m_arEquipment[2]->m_Pipe.m_szGasPipe1, QString());
    QCOMPARE(copy.m_arEquipment[1]->m_Pipe.m_szGasPipe1, kRing + "12.7");
    // Not drawn directly: no rows made.
    QCOMPARE(copy.m_RowList.size(), 0);
    QCOMPARE(m_project->m_RowList.size(), 6);
}

void UnitSystemTest::drawDirectNodeBringsRow()
{
    // The mode has to be on before the units are added, because AddEquipmentMap makes the row at
    // that moment.
    SetDrawDirectMode(true);
    auto* system = new CUnitSystem(2);
    system->m_szSystemName = QStringLiteral("Direct");
    m_project->m_arSystem.append(system);
    COutUnitMap* outdoor = AddOutdoorNode(*system);
    auto* joint = AddLinkedNode<CMP2Map>(*system, outdoor, COutUnitMap::kNext);
    CUnit palette;
    palette.m_szModel = QStringLiteral("WALL-22");
    palette.m_szCapacityCoolLoad = QStringLiteral("2.2");
    palette.m_szCapacityHeatLoad = QStringLiteral("2.4");
    for (int slot : {CMP2Map::kRight, CMP2Map::kLeft}) {
        auto* indoor = new CInUnitMap;
        // All the nodes start out on one shared palette unit, which is a local object here. Adding
        // a node to the system gives it a row and moves its pointer to the unit in that row.
        indoor->m_pUnit = &palette;
        joint->SetSlot(slot, indoor);
        system->AddEquipmentMap(indoor);
    }
    QCOMPARE(system->m_RowList.size(), 2);
    auto* third = new CInUnitMap;
    third->m_pUnit = &palette;
    // This unit is linked to no slot, so the row comes from adding the node and not from its place
    // in the tree.
    system->AddEquipmentMap(third);
    QCOMPARE(third->m_nTemp, 4);
    QCOMPARE(system->m_RowList.size(), 3);
    const CRowData* row = system->m_RowList[2];
    // The number in the room name is that of the new row: two rows were there, so the third gets
    // Room3.
    QCOMPARE(row->m_szRoomName, QStringLiteral("Room3"));
    QCOMPARE(row->m_szFloorName, QStringLiteral("1"));
    QCOMPARE(row->m_szSystemName, QStringLiteral("Direct"));
    QCOMPARE(row->m_szUnitCoolLoad, QStringLiteral("2.2"));
    QCOMPARE(row->m_szUnitHeatLoad, QStringLiteral("2.4"));
    // The node shows the unit embedded in the row, which is a copy of the palette unit. The row is
    // listed both in the system and in the project.
    QCOMPARE(third->m_pUnit, &row->m_Unit);
    QCOMPARE(row->m_Unit.m_szModel, QStringLiteral("WALL-22"));
    QCOMPARE(m_project->m_RowList.last(), row);
}

void UnitSystemTest::removingTreeDeletesItsRows()
{
    NetworkRecorder editor;
    auto* system = new CUnitSystem(2);
    auto* other = new CUnitSystem(2);
    m_project->m_arSystem = {system, other};
    CRoom room;
    QList<CRowData*> rows;
    for (int i = 0; i < 2; ++i) {
        // Each row is entered in the room and in the project by hand, and later in the system by
        // AddIndoorNode. Deleting it has to clear all these lists.
        auto* row = new CountedRow;
        row->m_pRoom = &room;
        room.m_RowList.append(row);
        m_project->m_RowList.append(row);
        rows.append(row);
    }
    other->m_RowList.append(rows[1]);   // listed twice by mistake: must not dangle there either
    COutUnitMap* outdoor = AddOutdoorNode(*system);
    auto* joint = AddLinkedNode<CMP2Map>(*system, outdoor, COutUnitMap::kNext);
    AddIndoorNode(*system, joint, CMP2Map::kRight, rows[0]);
    CInUnitMap* left = AddIndoorNode(*system, joint, CMP2Map::kLeft, rows[1]);

    // Switched on only now: the network is built from rows that exist already, and in direct mode
    // adding the units would make further rows.
    SetDrawDirectMode(true);
    // The joint goes with both units below it, and the result is the number of nodes left, here
    // the outdoor unit alone.
    QCOMPARE(system->RemoveEquipmentTree(joint), 1);
    // Each row is deleted exactly once, although the second one was listed in two systems.
    QCOMPARE(g_rowsDeleted, 2);
    QVERIFY(m_project->m_RowList.isEmpty());
    QVERIFY(room.m_RowList.isEmpty());
    QVERIFY(system->m_RowList.isEmpty());
    QVERIFY(other->m_RowList.isEmpty());
    QVERIFY(editor.deleted.contains(joint));
    QVERIFY(editor.deleted.contains(left));
    // The outdoor unit's slot holds a new empty slot, not the deleted joint.
    QCOMPARE(outdoor->GetSlot(COutUnitMap::kNext)->m_nStyle, int(kEmptySlotNode));
    QCOMPARE(outdoor->GetSlot(COutUnitMap::kNext)->m_pParent, outdoor);

    // The outdoor unit stays, and a node of no system of this one changes nothing.
    editor.deleted.clear();
    QCOMPARE(system->RemoveEquipmentTree(outdoor), 1);
    // This node lives on the stack and belongs to no system, so the call must leave it undeleted.
    CMP2Map stranger;
    QCOMPARE(system->RemoveEquipmentTree(&stranger), 1);
    QCOMPARE(system->RemoveEquipmentTree(nullptr), 1);
    QVERIFY(editor.deleted.isEmpty());
}

void UnitSystemTest::removingTreeLeavesRowsOfLoadSteps()
{
    auto* system = new CUnitSystem(2);
    m_project->m_arSystem = {system};
    CRowData* row = AddProjectRow(*m_project, QStringLiteral("IU"), QStringLiteral("2.8"));
    COutUnitMap* outdoor = AddOutdoorNode(*system);
    CInUnitMap* indoor = AddIndoorNode(*system, outdoor, COutUnitMap::kNext, row);
    // The direct mode is off, so the same call that deletes rows in the test above takes only the
    // node. The row stays in both the system and the project.
    QCOMPARE(system->RemoveEquipmentTree(indoor), 1);
    QCOMPARE(m_project->m_RowList.size(), 1);
    QCOMPARE(system->m_RowList.size(), 1);
}

// A joint taken out alone, after its one child took its place: the child stays where the caller
// put it, and a parent still holding the joint gets an empty slot instead.
void UnitSystemTest::removingOneNodeClearsItsParentSlot()
{
    auto* system = new CUnitSystem(2);
    m_project->m_arSystem = {system};
    CRowData* row = AddProjectRow(*m_project, QStringLiteral("IU"), QStringLiteral("2.8"));
    COutUnitMap* outdoor = AddOutdoorNode(*system);
    auto* joint = AddLinkedNode<CMP2Map>(*system, outdoor, COutUnitMap::kNext);
    CInUnitMap* indoor = AddIndoorNode(*system, joint, CMP2Map::kRight, row);
    // The unit moves into the slot of the outdoor unit, while the joint is still in the node list.
    // Removing the joint then leaves two of three nodes and must not touch the slot, which no
    // longer holds it.
    outdoor->SetSlot(COutUnitMap::kNext, indoor);
    QCOMPARE(system->RemoveEquipmentMap(joint), 2);
    QCOMPARE(outdoor->GetSlot(COutUnitMap::kNext), indoor);

    // The second joint takes the slot over from the unit. The unit stays in the node list without
    // a place, so two nodes are left again after the removal.
    auto* second = AddLinkedNode<CMP2Map>(*system, outdoor, COutUnitMap::kNext);
    QCOMPARE(system->RemoveEquipmentMap(second), 2);
    QCOMPARE(outdoor->GetSlot(COutUnitMap::kNext)->m_nStyle, int(kEmptySlotNode));
}

// Every node goes with its system, empty slots too, each told before its slots.
void UnitSystemTest::destructionTellsEveryNode()
{
    NetworkRecorder editor;
    auto* system = new CUnitSystem(2);
    COutUnitMap* outdoor = AddOutdoorNode(*system);
    auto* box = AddLinkedNode<CMSMap>(*system, outdoor, COutUnitMap::kNext);
    // Kept for its address alone: after the system is deleted it is compared with the record and
    // never followed.
    const CEquipmentMap* slot = box->GetSlot(CMSMap::kNext);
    QCOMPARE(editor.deleted.size(), 1);  // the empty slot the box replaced
    editor.deleted.clear();
    delete system;
    // The three are the outdoor unit, the box and the empty slot below the box.
    QCOMPARE(editor.deleted.size(), 3);
    QVERIFY(editor.deleted.contains(outdoor));
    QVERIFY(editor.deleted.indexOf(box) < editor.deleted.indexOf(slot));
}

void UnitSystemTest::calculatedFlagChangeIsTold()
{
    struct Listener : CSystemFocusListener {
        QList<CUnitSystem*> changed;
        void CalculatedChanged(CUnitSystem* system) override { changed.append(system); }
    } listener;
    GetSystemFocus().AddListener(&listener);
    CUnitSystem system(2);
    // A new system is not calculated yet, so setting false changes nothing and is not told.
    system.SetCalculated(false);
    system.SetCalculated(true);
    // Setting the same value again is silent. Of the four calls only the switch to true and the
    // one back to false are told, which makes two entries.
    system.SetCalculated(true);
    QVERIFY(system.IsCalculated());
    system.SetCalculated(false);
    // The listener is a local object and has to leave the shared focus before the function
    // returns.
    GetSystemFocus().RemoveListener(&listener);
    QCOMPARE(listener.changed, (QList<CUnitSystem*>{&system, &system}));
}

QTEST_GUILESS_MAIN(UnitSystemTest)
#include "tst_UnitSystem.moc"
