// The load step's completion check on a project, without a window: every room needs a cooling
// load, then each room gets its indoor-unit row and the first row of a room is refreshed.
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RoomLoadCheck.h"
#include "model/project/RowData.h"
#include "support/ScriptedMessageSink.h"

#include <QTest>

namespace {
// A room with a typed cooling load (W), in estimate mode.
CRoom* AddRoomWithLoad(CFloor& floor, const QString& name, const QString& load)
{
    // The room comes back as a raw pointer that the helper neither deletes nor stores, so tests
    // can go on changing it after the floor has it.
    CRoom* room = floor.AddRoom();
    room->m_szRoomName = name;
    // Zero makes m_szLoad and m_szHeatLoad count as typed figures; otherwise the room would need
    // an area and load indices.
    room->m_bLoadCalculate = 0;
    room->m_szLoad = load;
    // Every room gets the same heating load, which is why each expected row in check_data carries
    // 1.8 as its heating kW.
    room->m_szHeatLoad = QStringLiteral("1800");
    return room;
}
} // namespace

class RoomLoadCheckTest : public QObject {
    Q_OBJECT
private slots:
    void check_data()
    {
        // One list entry is one floor and its words are the rooms, so "2500 3100" makes two rooms
        // and "" makes a floor with none.
        QTest::addColumn<QStringList>("loads");  // per floor, the rooms' cooling loads in W
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("rows");   // floor/room/cooling kW/heating kW/units

        // Loads go in as W and come out as kW with one decimal: 2500 gives 2.5 and 900 gives 0.9.
        // The room numbers carry the floor, so the first room of the second floor is 2001.
        QTest::newRow("positive loads") << QStringList{"2500 3100", "900"} << 1 << ""
                                        << QStringList{"Floor1/1001/2.5/1.8/1", "Floor1/1002/3.1/1.8/1",
                                                       "Floor2/2001/0.9/1.8/1"};
        // Three rooms before the failing one have good loads, yet no row is expected: all rooms
        // must pass before the first row is built.
        QTest::newRow("zero load on second floor") << QStringList{"2500", "900 1200 0"} << 0
                                                   << "2003 Room3 Load haven't been calculated Enter its area and load indices, or tick \"Input Room Load Directly\" and type its load." << QStringList{};
        QTest::newRow("no number is no load") << QStringList{"abc"} << 0 << "1001 Room1 Load haven't been calculated Enter its area and load indices, or tick \"Input Room Load Directly\" and type its load."
                                              << QStringList{};
        // Rooms have no name until one is typed: the number still tells which room it is.
        QTest::newRow("room without name") << QStringList{"2500 -"} << 0 << "1002 Load haven't been calculated Enter its area and load indices, or tick \"Input Room Load Directly\" and type its load."
                                           << QStringList{};
        // With no floor at all there is no name to put in front, so the message stands alone.
        QTest::newRow("no floor") << QStringList{} << 0
                                  << "Haven't finished load calculation,Floor quantity less than 1" << QStringList{};
        // Floor1 is complete, but the empty Floor2 still stops the check, and Floor1 gets no row
        // either.
        QTest::newRow("floor without rooms") << QStringList{"2500", ""} << 0
                                             << "Floor2 Haven't finished load calculation,Floor quantity less than 1"
                                             << QStringList{};
        // Floors are judged in order: the empty Floor1 is reported, and the zero load on Floor2 is
        // never mentioned.
        QTest::newRow("empty floor before a room without load") << QStringList{"", "0"} << 0
                                                                << "Floor1 Haven't finished load calculation,Floor quantity less than 1"
                                                                << QStringList{};
    }

    void check()
    {
        QFETCH(QStringList, loads);
        ScriptedMessageSink sink;
        CProject project;
        // "-" is a room without name or load.
        for (const QString& floorLoads : loads) {
            // AddFloor takes no project, yet the check finds the floor in the one above, so the
            // project has to be constructed first.
            CFloor* floor = AddFloor();
            int n = 0;
            // Without SkipEmptyParts an empty entry would split into one empty word and add a
            // room, and the floors without rooms could not be tested.
            for (const QString& load : floorLoads.split(' ', Qt::SkipEmptyParts)) {
                // Rooms written as "-" are counted too, so the number in the name matches the
                // position, as in Room3 with number 2003.
                ++n;
                if (load == QLatin1String("-"))
                    floor->AddRoom();
                else
                    AddRoomWithLoad(*floor, QStringLiteral("Room%1").arg(n), load);
            }
        }
        QTEST(CheckRoomLoadsAndBuildRows(project), "result");
        // value(0) yields an empty string when nothing was told, which is what the passing case
        // expects.
        QTEST(sink.messages.value(0), "message");
        QVERIFY(sink.messages.size() <= 1);
        QStringList rows;
        for (const CRowData* row : std::as_const(project.m_RowList))
            rows << row->m_szFloorName + '/' + row->m_szRoomName + '/' + row->m_szCoolLoad + '/'
                    + row->m_szHeatLoad + '/' + row->m_szNoofIU;
        QTEST(rows, "rows");
    }

    void detailedRoomWithoutItemsSaysHowToGoOn()
    {
        ScriptedMessageSink sink;
        CProject project;
        // Zero selects the detailed method, where a room's load comes from its items; this room
        // has none, so the hint differs from the estimate's.
        project.m_nLoadCalculation = 0;
        CRoom* room = AddFloor()->AddRoom();
        room->m_szRoomName = QStringLiteral("Reception");
        QCOMPARE(CheckRoomLoadsAndBuildRows(project), 0);
        QCOMPARE(sink.messages,
                 QStringList{"1001 Reception Load haven't been calculated Add load items to the room, or choose the rough "
                             "calculation by estimate on the project page and type its load directly."});
    }

    void refreshesOnlyTheFirstRowOfARoom()
    {
        ScriptedMessageSink sink;
        CProject project;
        CRoom* room = AddRoomWithLoad(*AddFloor(), QStringLiteral("Hall"), QStringLiteral("2000"));
        // The rows exist before the check, so it has to refresh what it finds instead of building
        // a row.
        project.SetRoomRowCount(room, 2);
        for (CRowData* row : std::as_const(project.m_RowList))
            row->m_szCoolLoad = QStringLiteral("old");
        // The new load shows which rows were refreshed: 5000 W becomes "5.0" in the first row,
        // undivided although the room has two rows, while the second keeps its marker.
        room->m_szLoad = QStringLiteral("5000");
        QCOMPARE(CheckRoomLoadsAndBuildRows(project), 1);
        QCOMPARE(project.m_RowList.size(), 2);
        QCOMPARE(project.m_RowList[0]->m_szCoolLoad, QStringLiteral("5.0"));
        QCOMPARE(project.m_RowList[1]->m_szCoolLoad, QStringLiteral("old"));
    }

    // One row per room, keyed by the room's number; a reopened project finds its rows' rooms
    // again, so a second check makes no new rows.
    void rowsSurviveSaveAndReopen()
    {
        ScriptedMessageSink sink;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rows.csp"));
        CProject project;
        for (const QString& floorLoads : {QStringLiteral("2500 3100 1200"), QStringLiteral("900 1400")}) {
            CFloor* floor = AddFloor();
            // All rooms share one name, so the distinct keys below can only come from the room
            // numbers.
            for (const QString& load : floorLoads.split(' '))
                AddRoomWithLoad(*floor, QStringLiteral("Office"), load);
        }
        QCOMPARE(CheckRoomLoadsAndBuildRows(project), 1);
        const QStringList keys = RowKeys(project);
        QCOMPARE(keys, (QStringList{"Floor1/1001", "Floor1/1002", "Floor1/1003", "Floor2/2001", "Floor2/2002"}));
        QVERIFY(project.SaveProject(path));

        // The project is emptied first, so that whatever rows appear after loading were read from
        // the file.
        project.Clear();
        QVERIFY(project.m_RowList.isEmpty());
        QVERIFY(project.LoadProject(path));
        QCOMPARE(RowKeys(project), keys);
        for (const CRowData* row : std::as_const(project.m_RowList)) {
            QVERIFY(row->m_pRoom);
            // The link must hold both ways: the row points to its room, and that room lists this
            // row and no other. The cast is needed because the loop sees const rows while the
            // room's list holds plain pointers.
            QCOMPARE(row->m_pRoom->m_RowList, QList<CRowData*>{const_cast<CRowData*>(row)});
        }
        QCOMPARE(CheckRoomLoadsAndBuildRows(project), 1);
        QCOMPARE(RowKeys(project), keys);
        QVERIFY(sink.messages.isEmpty());
    }

private:
    // Keys follow the order of the row list, so comparing them also checks the order. The row's
    // m_szRoomName holds the room number, such as 1001, not the typed name.
    static QStringList RowKeys(const CProject& project)
    {
        QStringList keys;
        for (const CRowData* row : project.m_RowList)
            keys << row->m_szFloorName + '/' + row->m_szRoomName;
        return keys;
    }
};

QTEST_GUILESS_MAIN(RoomLoadCheckTest)
#include "tst_RoomLoadCheck.moc"
