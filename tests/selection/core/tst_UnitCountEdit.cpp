// A typed number of indoor units: refused for a room with a unit in a piping drawing or a row
// without room, below 1 (text counts as 0) and above the limit; accepted otherwise.
#include "selection/core/UnitCountEdit.h"

#include "model/SystemTestBuilders.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"

#include <QTest>

class UnitCountEditTest : public QObject {
    Q_OBJECT
private slots:
    void typedCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("count");
        const int accepted = int(UnitCountVerdict::Accepted);
        const int below = int(UnitCountVerdict::BelowOne);
        const int many = int(UnitCountVerdict::TooMany);
        QTest::newRow("three") << "3" << accepted << 3;
        QTest::newRow("one") << "1" << accepted << 1;
        QTest::newRow("leading number") << "2 units" << accepted << 2;
        QTest::newRow("the limit") << "100" << accepted << 100;
        QTest::newRow("zero") << "0" << below << -1;
        QTest::newRow("text") << "abc" << below << -1;
        QTest::newRow("empty") << "" << below << -1;
        QTest::newRow("negative") << "-4" << below << -1;
        QTest::newRow("above the limit") << "101" << many << -1;
        QTest::newRow("huge") << "99999999999999" << many << -1;
    }

    void typedCount()
    {
        QFETCH(QString, text);
        CProject project;
        CRoom* room = AddFloor()->AddRoom();
        project.SetRoomRowCount(room, 1);
        int count = -1;
        QFETCH(int, verdict);
        QCOMPARE(int(JudgeUnitCount(*project.m_RowList[0], text, count)), verdict);
        QTEST(count, "count");
    }

    void pipedRoomRefusesAnyCount()
    {
        CProject project;
        CFloor* floor = AddFloor();
        CRoom* room = floor->AddRoom();
        CRoom* other = floor->AddRoom();
        project.SetRoomRowCount(room, 2);
        project.SetRoomRowCount(other, 1);
        project.SortRowList();
        int count = -1;
        QCOMPARE(JudgeUnitCount(*project.m_RowList[0], "3", count), UnitCountVerdict::Accepted);

        // The room's second unit is drawn: its first row may not change the count either.
        DrawIntoSystem(project, *project.m_RowList[1]);
        count = -1;
        for (const char* text : {"3", "1", "0", "abc"}) {
            QCOMPARE(JudgeUnitCount(*project.m_RowList[0], text, count), UnitCountVerdict::Piped);
            QCOMPARE(JudgeUnitCount(*project.m_RowList[1], text, count), UnitCountVerdict::Piped);
        }
        QCOMPARE(count, -1);
        QCOMPARE(JudgeUnitCount(*project.m_RowList[2], "2", count), UnitCountVerdict::Accepted);

        CRowData roomless;
        QCOMPARE(JudgeUnitCount(roomless, "2", count), UnitCountVerdict::Piped);
    }

    void refusalMessages()
    {
        QCOMPARE(UnitCountRefusal(UnitCountVerdict::Piped),
                 QString("System have been piping drawed,Cannot be modified"));
        QCOMPARE(UnitCountRefusal(UnitCountVerdict::BelowOne), QString("The value should be over 1."));
        QCOMPARE(UnitCountRefusal(UnitCountVerdict::TooMany), QString("The value should not be over 100."));
        QCOMPARE(UnitCountRefusal(UnitCountVerdict::Accepted), QString());
    }
};

QTEST_GUILESS_MAIN(UnitCountEditTest)
#include "tst_UnitCountEdit.moc"
