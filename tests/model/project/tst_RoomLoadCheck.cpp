// The load step's completion check on a project, without a window: every room needs a cooling
// load, then each room gets its indoor-unit row and the first row of a room is refreshed.
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RoomLoadCheck.h"
#include "model/project/RowData.h"
#include "support/ScriptedMessageSink.h"

#include <QtTest>

namespace {
// A room with a typed cooling load (W), in estimate mode.
CRoom* AddRoomWithLoad(CFloor& floor, const QString& name, const QString& load)
{
    CRoom* room = floor.AddRoom();
    room->m_szRoomName = name;
    room->m_bLoadCalculate = 0;
    room->m_szLoad = load;
    room->m_szHeatLoad = QStringLiteral("1800");
    return room;
}
} // namespace

class RoomLoadCheckTest : public QObject {
    Q_OBJECT
private slots:
    void check_data()
    {
        QTest::addColumn<QStringList>("loads");  // per floor, the rooms' cooling loads in W
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("rows");   // floor/room/cooling kW/heating kW/units

        QTest::newRow("positive loads") << QStringList{"2500 3100", "900"} << 1 << ""
                                        << QStringList{"Floor1/1001/2.5/1.8/1", "Floor1/1002/3.1/1.8/1",
                                                       "Floor2/2001/0.9/1.8/1"};
        QTest::newRow("zero load on second floor") << QStringList{"2500", "900 1200 0"} << 0
                                                   << "Room3 Load haven't been calculated" << QStringList{};
        QTest::newRow("no number is no load") << QStringList{"abc"} << 0 << "Room1 Load haven't been calculated"
                                              << QStringList{};
        QTest::newRow("no floor") << QStringList{} << 0
                                  << "Haven't finished load calculation,Floor quantity less than 1" << QStringList{};
    }

    void check()
    {
        QFETCH(QStringList, loads);
        ScriptedMessageSink sink;
        CProject project;
        for (const QString& floorLoads : loads) {
            CFloor* floor = AddFloor();
            int n = 0;
            for (const QString& load : floorLoads.split(' '))
                AddRoomWithLoad(*floor, QStringLiteral("Room%1").arg(++n), load);
        }
        QTEST(CheckRoomLoadsAndBuildRows(project), "result");
        QTEST(sink.messages.value(0), "message");
        QVERIFY(sink.messages.size() <= 1);
        QStringList rows;
        for (const CRowData* row : std::as_const(project.m_RowList))
            rows << row->m_szFloorName + '/' + row->m_szRoomName + '/' + row->m_szCoolLoad + '/'
                    + row->m_szHeatLoad + '/' + row->m_szNoofIU;
        QTEST(rows, "rows");
    }

    void refreshesOnlyTheFirstRowOfARoom()
    {
        ScriptedMessageSink sink;
        CProject project;
        CRoom* room = AddRoomWithLoad(*AddFloor(), QStringLiteral("Hall"), QStringLiteral("2000"));
        project.SetRoomRowCount(room, 2);
        for (CRowData* row : std::as_const(project.m_RowList))
            row->m_szCoolLoad = QStringLiteral("old");
        room->m_szLoad = QStringLiteral("5000");
        QCOMPARE(CheckRoomLoadsAndBuildRows(project), 1);
        QCOMPARE(project.m_RowList.size(), 2);
        QCOMPARE(project.m_RowList[0]->m_szCoolLoad, QStringLiteral("5.0"));
        QCOMPARE(project.m_RowList[1]->m_szCoolLoad, QStringLiteral("old"));
    }
};

QTEST_GUILESS_MAIN(RoomLoadCheckTest)
#include "tst_RoomLoadCheck.moc"
