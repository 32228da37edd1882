// A typed number of indoor units: refused for a room with a unit in a piping drawing or a row
// without room, for a text that is not a whole number, below 1 and above the limit; accepted
// otherwise.
#include "selection/core/UnitCountEdit.h"

#include "model/SystemTestBuilders.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"
#include "support/JunkNumbers.h"

#include <QTest>

// Checks how typed text becomes a number of units. JudgeUnitCount returns a verdict and hands the
// count back through its last argument, and UnitCountRefusal turns a verdict into the sentence
// shown to the user. One data table feeds typedCount with texts, each paired with its verdict and
// the count expected afterwards; count starts at -1, and a refused text must leave -1 there. A
// separate test draws one unit of a room and shows that the room's other row is then refused too,
// while a second room still takes a new count.
class UnitCountEditTest : public QObject {
    Q_OBJECT
private slots:
    void typedCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("count");
        // The verdicts travel as int so that the data column and the hash below hold a plain type;
        // typedCount casts the judged verdict in the same way.
        const int accepted = int(UnitCountVerdict::Accepted);
        const int below = int(UnitCountVerdict::BelowOne);
        const int many = int(UnitCountVerdict::TooMany);
        const int notNumber = int(UnitCountVerdict::NotANumber);
        const int notWhole = int(UnitCountVerdict::NotWhole);
        QTest::newRow("three") << "3" << accepted << 3;
        QTest::newRow("one") << "1" << accepted << 1;
        // The whole text has to be a number: the leading 2 is not picked out of it.
        QTest::newRow("leading number") << "2 units" << notNumber << -1;
        QTest::newRow("the limit") << "100" << accepted << 100;
        // The value counts and not the spelling: 1e2 is 100, which is whole and exactly at the
        // limit.
        QTest::newRow("the limit as a real") << "1e2" << accepted << 100;
        QTest::newRow("zero") << "0" << below << -1;
        QTest::newRow("text") << "abc" << notNumber << -1;
        QTest::newRow("negative") << "-4" << below << -1;
        QTest::newRow("above the limit") << "101" << many << -1;
        // This number does not fit a 32-bit int, so the limit has to be tested on the wide value.
        // Narrowed first, it could turn into some small or negative count.
        QTest::newRow("huge") << "99999999999999" << many << -1;
        // 2.5 lies between 1 and 100, so the range alone would let it pass; it is refused for not
        // being whole.
        QTest::newRow("a fraction") << "2.5" << notWhole << -1;
        // The junk every number field meets.
        const QHash<QString, int> numbers{{"largest real", many}, {"minus one", below}, {"comma for the point", notWhole},
                                          {"blanks around", accepted}, {"exponent", accepted},
                                          {"ten thousand characters of fraction", below}};
        for (const JunkNumber& junk : JunkNumbers()) {
            // Junk without a value is text that is no number. Junk with a value is looked up by
            // name, so a new entry of that kind in JunkNumbers needs its verdict in the hash
            // above, or it is expected to give -1.
            const int verdict = junk.value ? numbers.value(junk.name, -1) : notNumber;
            // The value is dereferenced for an accepted verdict only, which junk without a value
            // cannot have. The cast to int therefore never meets the largest real.
            QTest::addRow("%s", junk.name) << junk.typed << verdict
                                           << (verdict == accepted ? int(*junk.value) : -1);
        }
    }

    void refusalTexts()
    {
        QCOMPARE(UnitCountRefusal(UnitCountVerdict::NotANumber), QString("Please enter a number."));
        QCOMPARE(UnitCountRefusal(UnitCountVerdict::NotWhole), QString("Please enter a whole number between 1 and 100."));
        QCOMPARE(UnitCountRefusal(UnitCountVerdict::TooMany), QString("The value should not be over 100."));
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
        // The indexes below rely on this order: rows 0 and 1 belong to room, row 2 to other.
        project.SortRowList();
        int count = -1;
        // Accepted while nothing is drawn, so the refusals further down come from the drawing and
        // not from the room having two rows.
        QCOMPARE(JudgeUnitCount(*project.m_RowList[0], "3", count), UnitCountVerdict::Accepted);

        // The room's second unit is drawn: its first row may not change the count either.
        DrawIntoSystem(project, *project.m_RowList[1]);
        // The accepted 3 was written into count, so it goes back to -1 to show that the refused
        // calls write nothing.
        count = -1;
        // A good count, one below the range and plain text all give Piped: the drawing decides
        // before the text is looked at.
        for (const char* text : {"3", "1", "0", "abc"}) {
            QCOMPARE(JudgeUnitCount(*project.m_RowList[0], text, count), UnitCountVerdict::Piped);
            QCOMPARE(JudgeUnitCount(*project.m_RowList[1], text, count), UnitCountVerdict::Piped);
        }
        QCOMPARE(count, -1);
        QCOMPARE(JudgeUnitCount(*project.m_RowList[2], "2", count), UnitCountVerdict::Accepted);

        // A row without a room gets the same verdict as a drawn one, so the verdict alone does not
        // tell the two cases apart.
        CRowData roomless;
        QCOMPARE(JudgeUnitCount(roomless, "2", count), UnitCountVerdict::Piped);
    }

    void refusalMessages()
    {
        QCOMPARE(UnitCountRefusal(UnitCountVerdict::Piped),
                 QString("System have been piping drawed,Cannot be modified"));
        QCOMPARE(UnitCountRefusal(UnitCountVerdict::BelowOne), QString("The value should be over 1."));
        QCOMPARE(UnitCountRefusal(UnitCountVerdict::TooMany), QString("The value should not be over 100."));
        // Accepted has an empty text, so a caller can take an empty refusal to mean that there is
        // nothing to report.
        QCOMPARE(UnitCountRefusal(UnitCountVerdict::Accepted), QString());
    }
};

// Runs on a QCoreApplication without a GUI, so no test here may create a widget.
QTEST_GUILESS_MAIN(UnitCountEditTest)
#include "tst_UnitCountEdit.moc"
