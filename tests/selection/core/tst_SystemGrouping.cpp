// The grouping rules: the four ways of grouping every row, the systems following the groups,
// the check before the outdoor units, typed groups and new groups.
#include "selection/core/SystemGrouping.h"

#include "GroupingProject.h"
#include "SelectionHome.h"
#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "model/project/RowData.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "support/ScriptedMessageSink.h"

#include <QTest>

namespace {
// The room names in the order in which the system holds its rows, which also shows where a joining
// row was put.
QStringList RowNames(const CUnitSystem& system)
{
    QStringList names;
    for (const CRowData* row : system.m_RowList)
        names << row->m_szRoomName;
    return names;
}

QStringList Labels(const CProject& project)
{
    QStringList labels;
    for (const CUnitSystem* system : project.m_arSystem)
        labels << system->m_szSystemLabel;
    return labels;
}
} // namespace

// The fixture's rows are 1001 and 1002 on one floor and 2001 on another. The grouping functions
// take no project as argument but work on the one the fixture sets up, so each test has its own
// home and fixture.
class SystemGroupingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<SelectionHome>(); }
    void cleanup() { m_home.reset(); }

    // The groups column has one name per row, the systems column one per system. The rule is
    // stored as int and turned back into GroupBy in the test. Grouping all rows names the group
    // "Group1", while rooms and floors give "GROUP" in capitals; no grouping empties the names and
    // leaves no system.
    void groupEveryRow_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("systems");
        QTest::newRow("by room") << int(GroupBy::Room) << QStringList{"GROUP1", "GROUP2", "GROUP3"}
                                 << QStringList{"GROUP1", "GROUP2", "GROUP3"};
        QTest::newRow("by floor") << int(GroupBy::Floor) << QStringList{"GROUP1", "GROUP1", "GROUP2"}
                                  << QStringList{"GROUP1", "GROUP2"};
        QTest::newRow("all") << int(GroupBy::All) << QStringList{"Group1", "Group1", "Group1"}
                             << QStringList{"Group1"};
        QTest::newRow("none") << int(GroupBy::None) << QStringList{"", "", ""} << QStringList();
    }

    void groupEveryRow()
    {
        QFETCH(int, rule);
        GroupingProject fixture;
        RegroupRows(GroupBy(rule));
        QTEST(fixture.Groups(), "groups");
        QTEST(fixture.SystemNames(), "systems");
        QStringList listed;
        for (const CUnitSystem* system : fixture.Project().m_arSystem)
            listed << RowNames(*system).join('+');
        QFETCH(QStringList, systems);
        // The number of systems tells which rows each should hold: three systems have one room
        // each, two follow the floors, one has all rows.
        const QStringList expected = systems.size() == 3 ? QStringList{"1001", "1002", "2001"}
                                     : systems.size() == 2 ? QStringList{"1001+1002", "2001"}
                                     : systems.size() == 1 ? QStringList{"1001+1002+2001"}
                                                           : QStringList();
        QCOMPARE(listed, expected);
        // Labels count from 0 in list order, whereas group names count from 1: GROUP1 is System0.
        QStringList labels;
        for (int i = 0; i < systems.size(); ++i)
            labels << QStringLiteral("System%1").arg(i);
        QCOMPARE(Labels(fixture.Project()), labels);
    }

    void groupAllTakesTheTranslatedGroupAndTheFirstRowsRefrigerant()
    {
        // The old home must be gone before the new one is made. The assignment alone would build
        // the German home while the first still exists, since its right side is evaluated first.
        m_home.reset();
        m_home = std::make_unique<SelectionHome>(QStringLiteral("German"));
        GroupingProject fixture;
        // Only the first row gets R22, so the system's refrigerant shows which row it was taken
        // from. Grouping does not refuse the mixture; that is left to the check.
        SetRowUnit(fixture.Row(0), "LUMRA VX", "R22", "LVSD-028");
        RegroupRows(GroupBy::All);
        QCOMPARE(fixture.Groups(), QStringList({"Gruppe1", "Gruppe1", "Gruppe1"}));
        QCOMPARE(fixture.SystemNames(), QStringList{"Gruppe1"});
        QCOMPARE(fixture.System(0)->m_szRefrigerant, QString("R22"));
        QCOMPARE(fixture.System(0)->m_szContents, QString("LUMRA VX"));
        QCOMPARE(fixture.System(0)->m_nSystemStyle, 2);
    }

    void aRowWithoutRoomIsGroupZero_data()
    {
        QTest::addColumn<int>("rule");
        QTest::newRow("by room") << int(GroupBy::Room);
        QTest::newRow("by floor") << int(GroupBy::Floor);
    }

    // The row has a room name but no room. The name does not count for the grouping: the row gets
    // number 0, and a system GROUP0 is made for it.
    void aRowWithoutRoomIsGroupZero()
    {
        QFETCH(int, rule);
        GroupingProject fixture;
        auto* drawn = new CRowData;
        drawn->m_szRoomName = "Room1";
        fixture.Project().m_RowList.append(drawn);
        RegroupRows(GroupBy(rule));
        QCOMPARE(drawn->m_szSystemName, QString("GROUP0"));
        QVERIFY(fixture.SystemNames().contains("GROUP0"));
    }

    void ungroupedRowsFailTheCheck()
    {
        ScriptedMessageSink sink;
        GroupingProject fixture;
        // Grouped by room first, so that there are systems which the second call has to remove.
        RegroupRows(GroupBy::Room);
        RegroupRows(GroupBy::None);
        QVERIFY(fixture.Project().m_arSystem.isEmpty());
        QCOMPARE(ValidateSystemGrouping(), 0);
        QCOMPARE(sink.messages, QStringList{Translate("System distribution unsucessfully")});
    }

    // The check returns 0 and names the rooms of the mixed group, joined by commas. Series and
    // model agree here, so the refrigerant alone is enough to fail.
    void aGroupOfTwoRefrigerantsFailsTheCheck()
    {
        ScriptedMessageSink sink;
        GroupingProject fixture;
        SetRowUnit(fixture.Row(1), "LUMRA VX", "R22", "LVSD-028");
        RegroupRows(GroupBy::Floor);
        QCOMPARE(ValidateSystemGrouping(), 0);
        QCOMPARE(sink.messages, QStringList{"1001,1002." + Translate("The IU series are different.")});
        // Emptied so that the second check is judged by its own messages. With the refrigerant
        // matched again it returns 1 without a new grouping.
        sink.messages.clear();
        SetRowUnit(fixture.Row(1), "LUMRA VX", "R410A", "LVSD-028");
        QCOMPARE(ValidateSystemGrouping(), 1);
        QVERIFY(sink.messages.isEmpty());
    }

    void theCheckSeesGroupsRenamedWithoutASync()
    {
        // Row 2001 joins GROUP1 by its name only and then gets another series: the check builds
        // the systems first, so it sees the mixed group.
        ScriptedMessageSink sink;
        GroupingProject fixture;
        RegroupRows(GroupBy::Room);
        fixture.Row(2).m_szSystemName = "GROUP1";
        SetRowUnit(fixture.Row(2), "LUMRA VR", "R410A", "LVSD-028");
        QCOMPARE(ValidateSystemGrouping(), 0);
        QCOMPARE(sink.messages, QStringList{"1001,2001." + Translate("The IU series are different.")});
        // GROUP3 is gone, as no row names it any more: the check has really changed the systems
        // and not just looked at the names.
        QCOMPARE(fixture.SystemNames(), QStringList({"GROUP1", "GROUP2"}));
        QCOMPARE(RowNames(*fixture.System(0)), QStringList({"1001", "2001"}));
    }

    void aSystemTakesTheNewSeriesOfItsUnits()
    {
        // A room grouped alone, then given a unit of another series on the selection step.
        ScriptedMessageSink sink;
        GroupingProject fixture;
        RegroupRows(GroupBy::Room);
        CUnitSystem& system = *fixture.System(0);
        QCOMPARE(system.m_szContents, QString("LUMRA VX"));
        // An outdoor unit and the calculated mark are set so that their loss can be seen. Both
        // were found for the old series and do not hold for the new one.
        system.m_OutUnit.m_szModel = "LVX-224H";
        system.SetCalculated(true);
        SetRowUnit(fixture.Row(0), "LUMRA VR", "R32", "LVSD-028");
        // A changed series is no failure while the units of the group agree: the check returns 1
        // and brings the system up to date.
        QCOMPARE(ValidateSystemGrouping(), 1);
        QCOMPARE(system.m_szContents, QString("LUMRA VR"));
        QCOMPARE(system.m_szRefrigerant, QString("R32"));
        QCOMPARE(system.m_OutUnit.m_szModel, QString());
        QVERIFY(!system.IsCalculated());
        // A system whose units kept their series keeps its outdoor unit.
        CUnitSystem& kept = *fixture.System(1);
        kept.m_OutUnit.m_szModel = "LVX-224H";
        QCOMPARE(ValidateSystemGrouping(), 1);
        QCOMPARE(kept.m_OutUnit.m_szModel, QString("LVX-224H"));
        QVERIFY(sink.messages.isEmpty());
    }

    // The sync keeps the system object of a group that still exists, hence the comparison of
    // pointers. Row 1002 stands before 2001 in the project but joins GROUP2 later, so it is listed
    // last.
    void syncDropsRowsThatNameAnotherSystem()
    {
        GroupingProject fixture;
        RegroupRows(GroupBy::Floor);
        CUnitSystem* first = fixture.System(0);
        fixture.Row(1).m_szSystemName = "GROUP2";
        SyncSystemsWithGroups();
        QCOMPARE(fixture.System(0), first);
        QCOMPARE(RowNames(*first), QStringList{"1001"});
        // A row joining a system comes after the rows it has.
        QCOMPARE(RowNames(*fixture.System(1)), QStringList({"2001", "1002"}));
    }

    // Row 2001 has the series LUMRA VR while GROUP1 holds LUMRA VX. The refusal comes before
    // anything changes: the row keeps its group and all three systems stay.
    void aTypedGroupOfAnotherSeriesIsRefused()
    {
        ScriptedMessageSink sink;
        GroupingProject fixture;
        RegroupRows(GroupBy::Room);
        SetRowUnit(fixture.Row(2), "LUMRA VR", "R410A", "LVSD-028");
        QCOMPARE(RenameRowGroup(fixture.Row(2), "GROUP1"), GroupChange::Refused);
        QCOMPARE(sink.messages, QStringList{Translate("This IU is different from IU in ") + " GROUP1"});
        QCOMPARE(fixture.Groups(), QStringList({"GROUP1", "GROUP2", "GROUP3"}));
        QCOMPARE(fixture.SystemNames().size(), 3);
    }

    // One node is enough for the system to count as drawn. Typing a group and moving to a new one
    // are both refused, each with the same message, which therefore appears twice.
    void aTypedGroupIsRefusedOnceTheSystemIsDrawn()
    {
        ScriptedMessageSink sink;
        GroupingProject fixture;
        RegroupRows(GroupBy::Floor);
        fixture.System(0)->AddEquipmentMap(new COutUnitMap);
        QCOMPARE(RenameRowGroup(fixture.Row(1), "GROUP2"), GroupChange::Refused);
        QCOMPARE(MoveRowToNewGroup(fixture.Row(1)), GroupChange::Refused);
        QCOMPARE(sink.messages, QStringList(2, Translate("System have been piping drawed,Cannot be modified")));
        QCOMPARE(fixture.Groups(), QStringList({"GROUP1", "GROUP1", "GROUP2"}));
    }

    // The group's only row leaves, so its system is deleted and a new one is added at the end of
    // the list, with the typed name trimmed. The labels are numbered again without a gap. The
    // pointer kept in "second" must not be used after the renaming.
    void renamingASystemsOnlyRowReplacesTheSystem()
    {
        GroupingProject fixture;
        RegroupRows(GroupBy::Room);
        CUnitSystem* second = fixture.System(1);
        GetSystemFocus().MakeCurrent(second);
        GetSystemFocus().SetCopied(second);
        QCOMPARE(RenameRowGroup(fixture.Row(1), "  Lobby "), GroupChange::LeftSystem);
        QCOMPARE(fixture.SystemNames(), QStringList({"GROUP1", "GROUP3", "Lobby"}));
        QCOMPARE(RowNames(*fixture.System(2)), QStringList{"1002"});
        QCOMPARE(Labels(fixture.Project()), QStringList({"System0", "System1", "System2"}));
        // The deleted system is nobody's any more.
        QCOMPARE(GetSystemFocus().Current(), nullptr);
        QCOMPARE(GetSystemFocus().Copied(), nullptr);
    }

    // The row was in no system, so the result is Changed and not LeftSystem. The first call makes
    // system A, and the second adds its row to it.
    void aRowWithoutGroupTakesATypedGroup()
    {
        GroupingProject fixture;
        RegroupRows(GroupBy::None);
        QCOMPARE(RenameRowGroup(fixture.Row(0), "A"), GroupChange::Changed);
        QCOMPARE(RenameRowGroup(fixture.Row(1), "A"), GroupChange::Changed);
        QCOMPARE(fixture.SystemNames(), QStringList{"A"});
        QCOMPARE(RowNames(*fixture.System(0)), QStringList({"1001", "1002"}));
    }

    // The names are set on the rows alone and no system is made for them, yet they count as taken.
    // With 1 and 3 in use the gap is Group2; once the third row has it, the next free name is
    // Group4.
    void newGroupNameFillsTheFirstGap()
    {
        GroupingProject fixture;
        fixture.Row(0).m_szSystemName = "Group1";
        fixture.Row(1).m_szSystemName = "Group3";
        QCOMPARE(NewGroupName(), QString("Group2"));
        QCOMPARE(MoveRowToNewGroup(fixture.Row(2)), GroupChange::Changed);
        QCOMPARE(fixture.Row(2).m_szSystemName, QString("Group2"));
        QCOMPARE(NewGroupName(), QString("Group4"));
    }

    // The row leaves a system that keeps other rows, so that system stays with 1002 and 2001, and
    // the new one comes after it.
    void aNewGroupTakesTheRowOutOfItsSystem()
    {
        GroupingProject fixture;
        RegroupRows(GroupBy::All);
        QCOMPARE(MoveRowToNewGroup(fixture.Row(0)), GroupChange::LeftSystem);
        QCOMPARE(fixture.Groups(), QStringList({"Group2", "Group1", "Group1"}));
        QCOMPARE(fixture.SystemNames(), QStringList({"Group1", "Group2"}));
        QCOMPARE(RowNames(*fixture.System(0)), QStringList({"1002", "2001"}));
    }

    void regroupingForgetsTheCurrentSystem()
    {
        GroupingProject fixture;
        RegroupRows(GroupBy::Room);
        GetSystemFocus().MakeCurrent(fixture.System(2));
        // The copied system is GROUP1, and grouping by floor makes a GROUP1 again. The pointer is
        // cleared all the same: unlike a sync, a regrouping does not carry the copied system over
        // to the group of the same name.
        GetSystemFocus().SetCopied(fixture.System(0));
        RegroupRows(GroupBy::Floor);
        QCOMPARE(GetSystemFocus().Current(), nullptr);
        QCOMPARE(GetSystemFocus().Copied(), nullptr);
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_GUILESS_MAIN(SystemGroupingTest)
#include "tst_SystemGrouping.moc"
