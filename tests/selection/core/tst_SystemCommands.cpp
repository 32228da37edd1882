// What the system manager does to the systems: default names, renaming, pasting equipment and
// deleting, with the current and copied systems forgetting every system that goes.
#include "selection/core/SystemCommands.h"

#include "GroupingProject.h"
#include "SelectionHome.h"
#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/network/NetworkNotices.h"
#include "model/systems/DrawDirectMode.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "support/ScriptedMessageSink.h"

#include <QTest>

namespace {
// The models in the order of the system's rows, so comparing them also checks which row got which
// unit.
QStringList Models(const CUnitSystem& system)
{
    QStringList models;
    for (const CRowData* row : system.m_RowList)
        models << row->m_Unit.m_szModel;
    return models;
}

// Tells what happened when, in one list: what a drawing editor hears of systems and nodes.
class Recorder : public CSystemFocusListener, public CNetworkListener {
public:
    Recorder()
    {
        GetSystemFocus().AddListener(this);
        AddNetworkListener(this);
    }
    // Both listener lists hold a plain pointer to this object, so it must leave them before it
    // goes; otherwise the next notice would reach a destroyed recorder.
    ~Recorder() override
    {
        GetSystemFocus().RemoveListener(this);
        RemoveNetworkListener(this);
    }
    // A null system means that none is current any more, which is logged as a step of its own.
    void CurrentSystemChanged(CUnitSystem* system) override
    {
        log << (system ? "current " + system->m_szSystemName : QStringLiteral("current none"));
    }
    void SystemDeleting(CUnitSystem* system) override { log << "deleting " + system->m_szSystemName; }
    void NodeDeleting(const CEquipmentMap* node) override
    {
        // Empty slots are passed over, so the log tells of drawn equipment alone.
        if (node->m_nStyle != kEmptySlotNode)
            log << QStringLiteral("node deleted");
    }
    QStringList log;
};

// Gives the system a drawing of one node. The node points at the system's own outdoor unit, not at
// a copy, so it may not be used after the system is gone.
COutUnitMap* DrawOutdoorUnit(CUnitSystem& system)
{
    auto* node = new COutUnitMap;
    node->m_pUnit = &system.m_OutUnit;
    system.AddEquipmentMap(node);
    return node;
}
} // namespace

// QtTest runs init and cleanup around each test and each data row, so the current and copied
// systems set by one start afresh in the next.
class SystemCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<SelectionHome>(); }
    void cleanup() { m_home.reset(); }

    // The lowest free number is taken and case does not count: "group1" and "GROUP3" leave GROUP2
    // free, and once "Group2" exists the next is GROUP4.
    void defaultNameIgnoresCase()
    {
        GroupingProject fixture;
        QCOMPARE(DefaultSystemName(), QString("GROUP1"));
        fixture.AddSystem("group1", 0);
        fixture.AddSystem("GROUP3", 0);
        QCOMPARE(DefaultSystemName(), QString("GROUP2"));
        fixture.AddSystem("Group2", 0);
        QCOMPARE(DefaultSystemName(), QString("GROUP4"));
    }

    // An empty message stands for an accepted name; the last column is the name the system has
    // afterwards. Blanks around a name are cut off, and a system may be given its own name again.
    // Unlike the default name, a typed name is compared with its case, so "b" is free although "B"
    // exists.
    void renameRefusesBlankAndTakenNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");
        QTest::newRow("blank") << "" << "System name cannot be blank" << "A";
        QTest::newRow("spaces") << "   " << "System name cannot be blank" << "A";
        QTest::newRow("another system's") << "B" << "System existed" << "A";
        QTest::newRow("its own") << "A" << "" << "A";
        QTest::newRow("new") << " Lobby " << "" << "Lobby";
        QTest::newRow("another case") << "b" << "" << "b";
    }

    void renameRefusesBlankAndTakenNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, name);
        ScriptedMessageSink sink;
        GroupingProject fixture;
        CUnitSystem* a = fixture.AddSystem("A", 2);
        CUnitSystem* b = fixture.AddSystem("B", 1);
        // The message column also gives the expected result: a refusal returns false and tells
        // why, a success returns true and says nothing.
        QCOMPARE(RenameSystem(*a, typed), message.isEmpty());
        QCOMPARE(sink.messages, message.isEmpty() ? QStringList() : QStringList{Translate(message)});
        QCOMPARE(a->m_szSystemName, name);
        // Its rows carry the name, so a sync keeps the system.
        for (const CRowData* row : a->m_RowList)
            QCOMPARE(row->m_szSystemName, name);
        // The other system's rows must keep their name, also when the new one differs from it in
        // case only.
        QCOMPARE(b->m_RowList.first()->m_szSystemName, QString("B"));
    }

    void pasteTakesTheUnitsRowByRow_data()
    {
        QTest::addColumn<int>("targetRows");
        QTest::newRow("5 onto 3") << 3;
        QTest::newRow("5 onto 7") << 7;
    }

    // Units go over by index as far as both systems have rows. With 3 target rows the last two
    // copied units are left out; with 7 the last two rows keep the unit they had.
    void pasteTakesTheUnitsRowByRow()
    {
        QFETCH(int, targetRows);
        GroupingProject fixture(targetRows);
        CUnitSystem* target = fixture.AddSystem("T", 0);
        // The target's rows are those of room 1001, which has targetRows rows.
        for (int i = 0; i < targetRows; ++i) {
            // A row and its system know each other from both sides, by the name in the row and by
            // the system's list, so both are set.
            fixture.Row(i).m_szSystemName = "T";
            target->m_RowList.append(&fixture.Row(i));
        }
        CUnitSystem* copied = fixture.AddSystem("C", 5);
        for (int i = 0; i < 5; ++i) {
            // The copied models run from LVSD-036 to LVSD-040, all different, so a unit that lands
            // on the wrong row shows.
            SetRowUnit(*copied->m_RowList[i], "LUMRA VR", "R410A", QStringLiteral("LVSD-0%1").arg(36 + i), "3.6");
            copied->m_RowList[i]->m_szTemperature = "27";
            // A row number that fits no target row: it would show up below if the paste took it
            // along.
            copied->m_RowList[i]->m_nRowNo = 9;
        }
        copied->m_OutUnit.m_szModel = "LVR-224R";
        copied->m_OutUnit.m_nMaxInUnitCount = 13;
        // Marked as calculated beforehand, so that the check below can see the paste take the mark
        // away.
        target->SetCalculated(true);
        CRoom* room = fixture.Row(0).m_pRoom;
        // The unit has a room pointer of its own. Set here, it shows whether the paste puts the
        // copied row's room in its place.
        for (int i = 0; i < targetRows; ++i)
            fixture.Row(i).m_Unit.m_pRoom = room;

        QVERIFY(PasteSystem(*copied, *target, false));
        QStringList models;
        for (int i = 0; i < targetRows; ++i)
            models << (i < 5 ? QStringLiteral("LVSD-0%1").arg(36 + i) : QStringLiteral("LVSD-028"));
        QCOMPARE(Models(*target), models);
        for (int i = 0; i < targetRows; ++i) {
            const CRowData& row = *target->m_RowList[i];
            // Each row keeps its room, its place in the room and the room's count.
            QCOMPARE(row.m_pRoom, room);
            QCOMPARE(row.m_Unit.m_pRoom, room);
            QCOMPARE(row.m_nRowNo, i + 1);
            QCOMPARE(row.m_szNoofIU, QString::number(targetRows));
            QCOMPARE(row.m_szRoomName, QString("1001"));
            QCOMPARE(row.m_szSystemName, QString("T"));
            // The temperature goes along with the unit, so rows past the fifth still have none.
            QCOMPARE(row.m_szTemperature, i < 5 ? QString("27") : QString());
        }
        QCOMPARE(target->m_OutUnit.m_szModel, QString("LVR-224R"));
        QCOMPARE(target->m_OutUnit.m_nMaxInUnitCount, 13);
        QCOMPARE(target->m_szSystemName, QString("T"));
        QVERIFY(!target->IsCalculated());
        QCOMPARE(Models(*copied).size(), 5);
    }

    // Two systems of different pipe kinds can be pasted while neither is drawn. One drawing is
    // enough to refuse, on whichever side it is.
    void pasteOfAnotherPipeKind_data()
    {
        QTest::addColumn<bool>("copiedDrawn");
        QTest::addColumn<bool>("targetDrawn");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("neither drawn") << false << false << true;
        QTest::newRow("copied drawn") << true << false << false;
        QTest::newRow("target drawn") << false << true << false;
    }

    void pasteOfAnotherPipeKind()
    {
        QFETCH(bool, copiedDrawn);
        QFETCH(bool, targetDrawn);
        QFETCH(bool, pasted);
        ScriptedMessageSink sink;
        GroupingProject fixture;
        CUnitSystem* copied = fixture.AddSystem("C", 1);
        CUnitSystem* target = fixture.AddSystem("T", 1);
        // One flag on each side makes the kinds differ. A paste takes both flags from the copied
        // system, so the target's m_bIsMP4 falls back to 0; a refusal leaves the target's flags
        // and outdoor unit as they were.
        copied->m_bIsThree = 1;
        copied->m_OutUnit.m_szModel = "LVR-224R";
        target->m_bIsMP4 = 1;
        target->m_OutUnit.m_szModel = "LVX-224H";
        if (copiedDrawn)
            DrawOutdoorUnit(*copied);
        if (targetDrawn)
            DrawOutdoorUnit(*target);
        QCOMPARE(PasteSystem(*copied, *target, false), pasted);
        QCOMPARE(sink.messages, pasted ? QStringList() : QStringList{Translate("Can't copy!")});
        QCOMPARE(target->m_OutUnit.m_szModel, pasted ? QString("LVR-224R") : QString("LVX-224H"));
        QCOMPARE(target->m_bIsThree, pasted ? 1 : 0);
        QCOMPARE(target->m_bIsMP4, pasted ? 0 : 1);
    }

    void pasteOntoTheCurrentSystemDropsItsDrawingFirst_data()
    {
        QTest::addColumn<bool>("drawDirect");
        QTest::newRow("load and selection") << false;
        QTest::newRow("drawing directly") << true;
    }

    void pasteOntoTheCurrentSystemDropsItsDrawingFirst()
    {
        QFETCH(bool, drawDirect);
        GroupingProject fixture;
        SetDrawDirectMode(drawDirect);
        // Declared after the fixture, so it is destroyed first and hears nothing of the fixture's
        // systems going.
        Recorder recorder;
        CUnitSystem* copied = fixture.AddSystem("C", 1);
        CUnitSystem* target = fixture.AddSystem("T", 1);
        DrawOutdoorUnit(*copied);
        DrawOutdoorUnit(*target);
        GetSystemFocus().MakeCurrent(target);
        // Making the target current is logged too; clearing here leaves just what the paste itself
        // causes.
        recorder.log.clear();
        QVERIFY(PasteSystem(*copied, *target, drawDirect));
        // The editor lets go of the target before its nodes change, hears of the nodes that go
        // (drawing directly the copy replaces them) and lays the target out again last.
        const QStringList expected = drawDirect ? QStringList{"current none", "node deleted", "current T"}
                                                : QStringList{"current none", "current T"};
        QCOMPARE(recorder.log, expected);
        QCOMPARE(GetSystemFocus().Current(), target);
        // The mode is set through a free function and not held by the fixture, so it is put back
        // by hand.
        SetDrawDirectMode(false);
    }

    // The project starts with 3 rows and system A adds 2, which makes 5. Drawing directly, A's two
    // rows go with it and 3 are left; otherwise they stay.
    void deletingSystemsMakesEveryHolderForget_data()
    {
        QTest::addColumn<bool>("drawDirect");
        QTest::addColumn<int>("rowsLeft");
        QTest::newRow("load and selection: the rows stay") << false << 5;
        QTest::newRow("drawing directly: its drawn rows go") << true << 3;
    }

    void deletingSystemsMakesEveryHolderForget()
    {
        QFETCH(bool, drawDirect);
        GroupingProject fixture;
        CUnitSystem* a = fixture.AddSystem("A", 2);
        CUnitSystem* b = fixture.AddSystem("B", 0);
        GetSystemFocus().MakeCurrent(a);
        // The system is both current and copied, so the test sees both pointers being cleared.
        GetSystemFocus().SetCopied(a);
        DeleteSystemOfProject(a, drawDirect);
        QCOMPARE(GetSystemFocus().Current(), nullptr);
        QCOMPARE(GetSystemFocus().Copied(), nullptr);
        QCOMPARE(fixture.SystemNames(), QStringList{"B"});
        // Labels follow the place in the project's list: B was second and moves up to System0 when
        // A goes.
        QCOMPARE(b->m_szSystemLabel, QString("System0"));
        QTEST(int(fixture.Project().m_RowList.size()), "rowsLeft");
        // A system the project does not hold is left alone.
        DeleteSystemOfProject(a, drawDirect);
        QCOMPARE(fixture.SystemNames(), QStringList{"B"});
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_GUILESS_MAIN(SystemCommandsTest)
#include "tst_SystemCommands.moc"
