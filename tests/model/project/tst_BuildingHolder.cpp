// Holders of floors and rooms hear of every deletion, whichever way it comes; copying a floor or
// a room onto itself changes nothing.
#include "model/project/BuildingHolder.h"
#include "model/project/Floor.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"

#include <QTest>

#include <functional>

namespace {
// Records what it is told, as "room 1001" and "floor Floor1" (names read before the object goes).
class RecordingHolder : public CBuildingHolder {
public:
    void ForgetRoom(const CRoom* room) override
    {
        heard << QStringLiteral("room ") + room->m_szRoomNo;
        if (onRoom)
            onRoom();
    }
    void ForgetFloor(const CFloor* floor) override { heard << QStringLiteral("floor ") + floor->m_szName; }

    QStringList heard;
    std::function<void()> onRoom;
};

// Floor1 with rooms 1001 and 1002, Floor2 with room 2001.
void BuildTwoFloors()
{
    CFloor* first = AddFloor();
    first->AddRoom();
    first->AddRoom();
    AddFloor()->AddRoom();
}
} // namespace

class BuildingHolderTest : public QObject {
    Q_OBJECT
private slots:
    void deletionsAreHeard_data()
    {
        QTest::addColumn<QString>("deletion");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("room") << "room" << QStringList{"room 1002"};
        QTest::newRow("floor, its rooms first") << "floor" << QStringList{"room 1001", "room 1002", "floor Floor1"};
        QTest::newRow("rooms replaced by a floor copy") << "copy floor" << QStringList{"room 2001"};
        QTest::newRow("new project") << "clear"
                                     << QStringList{"room 1001", "room 1002", "floor Floor1", "room 2001", "floor Floor2"};
        QTest::newRow("room number that names no room") << "no room" << QStringList{};
    }

    void deletionsAreHeard()
    {
        QFETCH(QString, deletion);
        CProject project;
        BuildTwoFloors();
        RecordingHolder holder;
        if (deletion == "room")
            FindFloor("Floor1")->DeleteRoom("1002");
        else if (deletion == "floor")
            DeleteFloor("Floor1");
        else if (deletion == "copy floor")
            FindFloor("Floor2")->CopyFloorFrom(*FindFloor("Floor1"));
        else if (deletion == "clear")
            project.Clear();
        else
            FindFloor("Floor1")->DeleteRoom("1009");
        QTEST(holder.heard, "heard");
    }

    void holderGoneWhileOthersAreToldIsNotCalled()
    {
        CProject project;
        BuildTwoFloors();
        auto first = std::make_unique<RecordingHolder>();
        auto second = std::make_unique<RecordingHolder>();
        first->onRoom = [&second] { second.reset(); };
        FindFloor("Floor2")->DeleteRoom("2001");
        QCOMPARE(first->heard, QStringList{"room 2001"});
        QVERIFY(!second);
    }

    void holderThatIsGoneHearsNothing()
    {
        CProject project;
        BuildTwoFloors();
        QStringList heard;
        {
            RecordingHolder holder;
            FindFloor("Floor1")->DeleteRoom("1001");
            heard = holder.heard;
        }
        DeleteFloor("Floor1");  // would reach a holder left registered
        QCOMPARE(heard, QStringList{"room 1001"});
    }

    void floorCopiedOntoItselfKeepsItsRooms()
    {
        CProject project;
        CFloor* floor = AddFloor();
        CRoom* room = floor->AddRoom();
        room->m_szRoomName = "Hall";
        room->AddItem(CreateLoadItem(kItemBody));
        RecordingHolder holder;
        floor->CopyFloorFrom(*floor);
        QCOMPARE(floor->m_RoomList, QList<CRoom*>{room});
        QCOMPARE(room->m_szRoomName, QString("Hall"));
        QCOMPARE(room->Items().size(), 1);
        QVERIFY(holder.heard.isEmpty());
    }

    void roomCopiedOntoItselfKeepsItsItems()
    {
        CProject project;
        CRoom* room = AddFloor()->AddRoom();
        room->m_szRoomName = "Hall";
        room->m_szDryTemp = "24";
        CParameterBase* item = CreateLoadItem(kItemLight);
        room->AddItem(item);
        room->CopyRoomFrom(*room);
        QCOMPARE(room->Items(), QList<CParameterBase*>{item});
        QCOMPARE(item->m_pRoom, room);
        QCOMPARE(room->m_szRoomName, QString("Hall"));
        QCOMPARE(room->m_szDryTemp, QString("24"));
    }
};

QTEST_GUILESS_MAIN(BuildingHolderTest)
#include "tst_BuildingHolder.moc"
