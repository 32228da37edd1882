// The building's edits on the project, without a window: deleting rooms and floors with the
// systems they empty, the refusal while a piping drawing exists, pasting, copying onto other
// floors and rooms, and renumbering the floors with their rows.
#include "BuildingFixtures.h"

#include "building/core/BuildingEdits.h"
#include "model/project/Floor.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "support/ScriptedMessageSink.h"

#include <QTest>

namespace {
// Compared with the message letter for letter, so the wording here has to follow the program's.
const QString kRefusal = QStringLiteral("System have been piping drawed,Cannot be modified");

// Takes no project, as FindFloor does. Callers use the result unchecked, so the names they pass
// must exist.
CRoom* Room(const QString& floor, const QString& number)
{
    return FindRoomInProject(floor, number);
}

// Runs an edit named as in the tables; false when the edit refused.
bool RunEdit(CProject& project, const QString& edit)
{
    // Words are separated by single spaces: first the edit's name, then floor names and room
    // numbers, none of which may contain a space.
    const QStringList words = edit.split(' ');
    if (words[0] == "delete-rooms") {
        QList<RoomName> rooms;
        // Takes the words in pairs from index 1: "delete-rooms Floor1 1001 Floor2 2001" has five
        // words and gives the pairs at 1 and 3. The bound keeps i + 1 inside the list.
        for (int i = 1; i + 1 < words.size(); i += 2)
            rooms.append({words[i], words[i + 1]});
        return DeleteRooms(project, rooms);
    }
    if (words[0] == "delete-floor")
        return DeleteFloorNamed(project, words[1]);
    // The room pasted onto comes first and the source second, the reverse of copy-floor below,
    // which names the source first.
    if (words[0] == "paste-room")
        return PasteRoom(project, *Room(words[1], words[2]), *Room(words[3], words[4]));
    if (words[0] == "paste-floor")
        return PasteFloor(project, *FindFloor(words[1]), *FindFloor(words[2]));
    if (words[0] == "copy-floor")
        return CopyFloorInto(project, *FindFloor(words[1]), *FindFloor(words[2]));
    // Ends the whole run, so a misspelt edit in a table cannot pass as a refusal.
    qFatal("unknown edit");
}

// The values differ from those of a fresh fixture room, such as load 6000 against 2000, dry
// temperature 24 against 20 and height 4.2 against 3.0, so a test can tell a copied field from a
// kept one. The body item is added before the light, and tests check that position.
void GiveContents(CRoom& room, const QString& name)
{
    room.m_szRoomName = name;
    room.m_szArea = QStringLiteral("42");
    room.m_szEstimateArea = QStringLiteral("40");
    room.m_szIndex = QStringLiteral("150");
    room.m_szHeatIndex = QStringLiteral("90");
    room.m_szLoad = QStringLiteral("6000");
    room.m_szHeatLoad = QStringLiteral("3600");
    room.m_szDryTemp = QStringLiteral("24");
    room.m_szWetTemp = QStringLiteral("17");
    room.m_szHeight = QStringLiteral("4.2");
    auto* people = new CParameterBody;
    people->m_szBodyCount = QStringLiteral("12");
    room.AddItem(people);
    room.AddItem(CreateLoadItem(kItemLight));
}
} // namespace

// Every test fills one project of its own and reaches it both by reference and through lookups
// that take no project. The message sink is declared before the project and so outlives it; the
// tests read it to see whether an edit complained.
class BuildingEditsTest : public QObject {
    Q_OBJECT
private slots:
    void deletionsDropOnlyTheSystemsTheyEmpty_data()
    {
        QTest::addColumn<QStringList>("systems");  // each the rooms whose rows it holds
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("building");
        QTest::addColumn<QString>("remaining");
        // System1 held only 1002 and goes with it; System0 loses nothing.
        QTest::newRow("room") << QStringList{"1001 2001", "1002"} << "delete-rooms Floor1 1002"
                              << "Floor1: 1001 | Floor2: 2001" << "System0: 1001 2001";
        // System0 loses 1001 but still has 2001 from the other floor, so it stays.
        QTest::newRow("floor") << QStringList{"1001 2001", "1002"} << "delete-floor Floor1"
                               << "Floor2: 2001" << "System0: 2001";
        // Two of three systems go. The one left was added as System1 and is read back as System0,
        // so the labels are renumbered after the removal. Floor2 stays although its last room is
        // gone.
        QTest::newRow("several rooms") << QStringList{"1001", "1002", "2001"} << "delete-rooms Floor1 1001 Floor2 2001"
                                       << "Floor1: 1002 | Floor2:" << "System0: 1002";
        // System0 was without rows before the edit and must survive; System1 loses its only row to
        // the edit and goes.
        QTest::newRow("system that had no rows stays") << QStringList{"", "1001"} << "delete-rooms Floor1 1001"
                                                       << "Floor1: 1002 | Floor2: 2001" << "System0:";
        // A room that does not exist is no refusal: the edit still returns true and sends no
        // message.
        QTest::newRow("nothing found changes nothing") << QStringList{"1001", "1002"} << "delete-rooms Floor1 1009"
                                                       << "Floor1: 1001 1002 | Floor2: 2001" << "System0: 1001 | System1: 1002";
        QTest::newRow("floor not found") << QStringList{"1001"} << "delete-floor Floor9"
                                         << "Floor1: 1001 1002 | Floor2: 2001" << "System0: 1001";
    }

    void deletionsDropOnlyTheSystemsTheyEmpty()
    {
        QFETCH(QStringList, systems);
        QFETCH(QString, edit);
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001 1002", "2: 2001"});
        MakeRows(project);
        // An empty text splits into no numbers at all, which makes the system without rows.
        for (const QString& rooms : systems)
            AddSystem(project, rooms.split(' ', Qt::SkipEmptyParts));
        QVERIFY(RunEdit(project, edit));
        QTEST(BuildingText(project), "building");
        QTEST(SystemsText(project), "remaining");
        QVERIFY(sink.messages.isEmpty());
        // The rows left are those of the rooms left.
        for (const CRowData* row : std::as_const(project.m_RowList))
            QVERIFY(BuildingText(project).contains(row->m_szRoomName));
    }

    void refusedWhilePipingDrawn_data()
    {
        QTest::addColumn<QString>("edit");
        // The drawn system holds only 2001, yet deleting 1001 is refused too: one drawing blocks
        // the edit for the whole project.
        QTest::newRow("delete room") << "delete-rooms Floor1 1001";
        QTest::newRow("delete floor") << "delete-floor Floor2";
        QTest::newRow("paste room") << "paste-room Floor1 1002 Floor2 2001";
        QTest::newRow("paste floor") << "paste-floor Floor2 Floor1";
        // Refused because Floor2 has a room to be replaced; a copy onto a floor without rooms goes
        // through even with a drawing.
        QTest::newRow("copy onto a floor with rooms") << "copy-floor Floor1 Floor2";
    }

    void refusedWhilePipingDrawn()
    {
        QFETCH(QString, edit);
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001 1002", "2: 2001"});
        MakeRows(project);
        AddSystem(project, {"2001"}, true);
        // Taken before the edit, so the comparisons below also catch an edit that changes
        // something first and refuses afterwards.
        const QString building = BuildingText(project);
        const QStringList rows = RowKeys(project);
        QVERIFY(!RunEdit(project, edit));
        // Comparing the whole list also proves that the refusal is told only once.
        QCOMPARE(sink.messages, QStringList{kRefusal});
        QCOMPARE(BuildingText(project), building);
        QCOMPARE(RowKeys(project), rows);
        QCOMPARE(SystemsText(project), QString("System0: 2001"));
    }

    void copyOntoAnEmptyFloorIsNotRefused()
    {
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001 1002", "3:"});
        MakeRows(project);
        // The drawn system holds a row of the source floor, which the copy only reads; Floor3 has
        // no rooms or rows to lose.
        AddSystem(project, {"1001"}, true);
        QVERIFY(CopyFloorInto(project, *FindFloor("Floor1"), *FindFloor("Floor3")));
        QCOMPARE(BuildingText(project), QString("Floor1: 1001 1002 | Floor3: 3001 3002"));
        QVERIFY(sink.messages.isEmpty());
    }

    // Pasting replaces the room's contents but not its identity: number and height stay, while the
    // rows made from the old contents go.
    void pasteRoomTakesTheCopyAndDropsTheRows()
    {
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001 1002", "2: 2001"});
        MakeRows(project);
        // This system has the target's row as its only one, so dropping the row must remove the
        // system as well.
        AddSystem(project, {"1002"});
        CRoom* source = Room("Floor2", "2001");
        GiveContents(*source, "Meeting");
        CRoom* target = Room("Floor1", "1002");
        QVERIFY(PasteRoom(project, *target, *source));
        QCOMPARE(target->m_szRoomNo, QString("1002"));
        // The source's height is 4.2; the target keeps its own, although the temperatures below
        // are taken over.
        QCOMPARE(target->m_szHeight, QString("3.0"));
        QCOMPARE(target->m_szRoomName, QString("Meeting"));
        QCOMPARE(target->m_szLoad, QString("6000"));
        QCOMPARE(target->m_szDryTemp, QString("24"));
        QCOMPARE(target->m_szIndex, QString("150"));
        QCOMPARE(target->Items().size(), 2);
        // The items must point back to the room that now holds them, not to the source.
        QCOMPARE(target->Items()[0]->m_pRoom, target);
        // The row has to leave the room, the project's list and the system alike, or one of them
        // would still refer to a row that is gone; the next checks cover the other two.
        QVERIFY(target->m_RowList.isEmpty());
        QCOMPARE(RowKeys(project), (QStringList{"Floor1/1001", "Floor2/2001"}));
        QCOMPARE(SystemsText(project), QString());
        // The source still has both items, so they were copied, not moved.
        QCOMPARE(source->Items().size(), 2);
    }

    void pasteOntoItselfChangesNothing_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("room") << "paste-room Floor1 1001 Floor1 1001";
        QTest::newRow("floor") << "paste-floor Floor1 Floor1";
        QTest::newRow("copy floor") << "copy-floor Floor1 Floor1";
    }

    // An edit that cleared its target before reading the source would lose everything when both
    // are the same, so this case has to be caught first.
    void pasteOntoItselfChangesNothing()
    {
        QFETCH(QString, edit);
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001 1002"});
        MakeRows(project);
        CRoom* room = Room("Floor1", "1001");
        GiveContents(*room, "Hall");
        // A list of pointers: items replaced by equal copies would fail the comparison below.
        const QList<CParameterBase*> items = room->Items();
        // Nothing changes, so a drawing does not stand in the way either.
        AddSystem(project, {"1001"}, true);
        QVERIFY(RunEdit(project, edit));
        // The same room object, not a new one with the same number.
        QCOMPARE(Room("Floor1", "1001"), room);
        QCOMPARE(room->Items(), items);
        QCOMPARE(room->m_szRoomName, QString("Hall"));
        QCOMPARE(BuildingText(project), QString("Floor1: 1001 1002"));
        QCOMPARE(RowKeys(project), (QStringList{"Floor1/1001", "Floor1/1002"}));
        QVERIFY(sink.messages.isEmpty());
    }

    // Both targets must end with the same rooms, whether or not the floor had some before.
    void copyFloorIntoNumbersFromTheTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("empty floor") << "3:";
        QTest::newRow("floor with rooms") << "3: 3001 3005";
    }

    void copyFloorIntoNumbersFromTheTarget()
    {
        QFETCH(QString, target);
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001 1002", target});
        MakeRows(project);
        // With the empty target no row has 3005, so the number is passed over; with the other one
        // the system loses that row to the copy. Either way it ends with 1001 alone.
        AddSystem(project, {"1001", "3005"});
        GiveContents(*Room("Floor1", "1001"), "Office");
        // Another name for the second room shows that each copy takes its contents from its own
        // source room.
        Room("Floor1", "1002")->m_szRoomName = QStringLiteral("Store");
        QVERIFY(CopyFloorInto(project, *FindFloor("Floor1"), *FindFloor("Floor3")));
        // Numbers follow the target floor: 1001 becomes 3001 and 1002 becomes 3002. The old 3005
        // is gone, so the target's rooms are replaced, not added to.
        QCOMPARE(BuildingText(project), QString("Floor1: 1001 1002 | Floor3: 3001 3002"));
        const CRoom* copy = Room("Floor3", "3001");
        QCOMPARE(copy->m_pFloor, FindFloor("Floor3"));
        QCOMPARE(copy->m_szRoomName, QString("Office"));
        QCOMPARE(copy->m_szArea, QString("42"));
        QCOMPARE(copy->m_szEstimateArea, QString("40"));
        QCOMPARE(copy->m_szIndex, QString("150"));
        QCOMPARE(copy->m_szHeatIndex, QString("90"));
        QCOMPARE(copy->m_szLoad, QString("6000"));
        QCOMPARE(copy->m_szHeatLoad, QString("3600"));
        // Design temperatures and height stay at a new room's.
        QCOMPARE(copy->m_szDryTemp, QString("20"));
        QCOMPARE(copy->m_szWetTemp, QString("18"));
        QCOMPARE(copy->m_szHeight, QString("3.0"));
        QCOMPARE(copy->Items().size(), 2);
        // Checked on the second item here, as the paste test checks the first.
        QCOMPARE(copy->Items()[1]->m_pRoom, copy);
        QCOMPARE(Room("Floor3", "3002")->m_szRoomName, QString("Store"));
        // The covered rooms' rows went; the copies have none yet.
        QCOMPARE(RowKeys(project), (QStringList{"Floor1/1001", "Floor1/1002"}));
        QCOMPARE(SystemsText(project), QString("System0: 1001"));
    }

    // Unlike PasteRoom, this copy leaves the target's rows in place and takes over the height as
    // well.
    void copyRoomOntoKeepsTheTargetsPlaceAndRows()
    {
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001", "2: 2001"});
        MakeRows(project);
        CRoom* source = Room("Floor1", "1001");
        GiveContents(*source, "Lab");
        CRoom* target = Room("Floor2", "2001");
        CRowData* row = target->m_RowList.value(0);
        QVERIFY(row);
        // An item the target had before: if the copy added to the list instead of replacing it,
        // there would be three items below.
        target->AddItem(CreateLoadItem(kItemWall));
        // The source comes first here, while PasteRoom takes the target first.
        CopyRoomOnto(*source, *target);
        QCOMPARE(target->m_szRoomNo, QString("2001"));
        QCOMPARE(target->m_pFloor, FindFloor("Floor2"));
        // The very same row object, neither dropped nor made anew.
        QCOMPARE(target->m_RowList, QList<CRowData*>{row});
        QCOMPARE(target->m_szRoomName, QString("Lab"));
        QCOMPARE(target->m_szHeight, QString("4.2"));
        QCOMPARE(target->m_szDryTemp, QString("24"));
        QCOMPARE(target->m_szWetTemp, QString("17"));
        QCOMPARE(target->Items().size(), 2);
        // The source's body item is first, so the wall is gone and the source's order is kept.
        QCOMPARE(target->Items()[0]->m_nStyle, int(kItemBody));
    }

    void renumberFloorsRenamesTheirRows_data()
    {
        QTest::addColumn<QStringList>("floors");
        QTest::addColumn<bool>("sortedFirst");  // as the tree shows them
        QTest::addColumn<QString>("building");
        QTest::addColumn<QStringList>("rows");
        // Sorted, the floors stand as 1, 3, 7 and become 1, 2, 3. Only floors are renumbered: room
        // 3001 keeps its number on Floor2.
        QTest::newRow("3, 1, 7 as the tree shows them")
            << QStringList{"3: 3001", "1: 1001", "7: 7001 7002"} << true
            << "Floor1: 1001 | Floor2: 3001 | Floor3: 7001 7002"
            << QStringList{"Floor1/1001", "Floor2/3001", "Floor3/7001", "Floor3/7002"};
        // Unsorted, the place in the list decides: 2 becomes 1, 3 becomes 2 and 1 becomes 3. Old
        // and new names overlap, so renaming rows floor by floor by name alone could take the rows
        // just renamed to Floor1 for those of the old Floor1. The rows keep the order MakeRows
        // gave them, 1001, 2001, 3001, so Floor3 comes first.
        QTest::newRow("a new floor at the end keeps its place")
            << QStringList{"2: 2001", "3: 3001", "1: 1001"} << false
            << "Floor1: 2001 | Floor2: 3001 | Floor3: 1001"
            << QStringList{"Floor3/1001", "Floor1/2001", "Floor2/3001"};
    }

    void renumberFloorsRenamesTheirRows()
    {
        QFETCH(QStringList, floors);
        QFETCH(bool, sortedFirst);
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors(floors);
        // Made before the renumbering, so the rows carry the old floor names and have something to
        // be renamed.
        MakeRows(project);
        if (sortedFirst)
            SortFloors();
        RenumberFloors(project);
        QTEST(BuildingText(project), "building");
        // The number is a field of its own beside the name, so it is checked separately.
        for (int i = 0; i < project.m_arFloor.size(); ++i)
            QCOMPARE(project.m_arFloor[i]->m_nFloorNo, i + 1);
        QTEST(RowKeys(project), "rows");

        // A reopened project finds every row's room again by the floor's new name.
        QTemporaryDir dir;
        const QString path = dir.filePath("renumbered.csp");
        QVERIFY(project.SaveProject(path));
        // Loads into the same project. A row whose stored floor name was not renamed would find no
        // room here and end with a null m_pRoom.
        QVERIFY(project.LoadProject(path));
        for (const CRowData* row : std::as_const(project.m_RowList))
            QVERIFY2(row->m_pRoom, qPrintable(row->m_szFloorName + '/' + row->m_szRoomName));
    }
};

QTEST_GUILESS_MAIN(BuildingEditsTest)
#include "tst_BuildingEdits.moc"
