// The copy and delete dialogs of the building page: what they list, what their action does to
// the project, their questions and messages, and the refusal while a piping drawing exists.
#include "BuildingFixtures.h"

#include "building/CopyFloorDlg.h"
#include "building/CopyRoomDlg.h"
#include "building/DelRoomDlg.h"
#include "model/project/Floor.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "shell/widgets/ReportCtrl.h"
#include "support/ScriptedMessageSink.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {
// Compared whole with the sink's recorded messages, so spelling and punctuation must match the
// dialogs' text exactly.
const QString kRefusal = QStringLiteral("System have been piping drawed,Cannot be modified");
const QString kCover = QStringLiteral("This floor have rooms presently, Cover?");

// Joins the column texts of a list line with '/', so a room line reads "Floor2/2001" and a line of
// the one-column floor list just "Floor1". Comparing the result checks the order of the lines as
// well as their texts.
QStringList ListRows(const CReportCtrl& list)
{
    QStringList rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            texts << list.GetItemText(row, column);
        rows << texts.join('/');
    }
    return rows;
}

// Replaces the selection: what was selected before is cleared, then the lines whose joined text is
// in rows are selected. A text that matches no line is passed over silently, so a mistyped row
// leaves a smaller selection and no error here.
void Choose(CReportCtrl& list, const QStringList& rows)
{
    list.clearSelection();
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (rows.contains(ListRows(list).at(row)))
            list.topLevelItem(row)->setSelected(true);
}

QStringList ComboTexts(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot named like a test with _data appended fills
// that test's table. The tests declare the sink, then the project, then the dialog. Destruction
// runs backwards, so a dialog goes before the project whose floors and rooms it lists, and the
// sink goes last.
class CopyDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // The floor given to the constructor becomes the combo's choice and is missing from the
    // targets, so a floor cannot be picked as its own target.
    void copyFloorListsTheOtherFloors()
    {
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001", "2:", "3:"});
        CCopyFloorDlg dialog(FindFloor("Floor2"));
        QCOMPARE(ComboTexts(dialog.SourceCombo()), (QStringList{"Floor1", "Floor2", "Floor3"}));
        QCOMPARE(dialog.SourceCombo().currentText(), QString("Floor2"));
        QCOMPARE(ListRows(dialog.TargetList()), (QStringList{"Floor1", "Floor3"}));
        QCOMPARE(dialog.TargetList().headerItem()->text(0), QString("Floor"));
        QCOMPARE(dialog.TargetList().GetColumnWidth(0), 90);
        // The user picks another source: the list follows.
        dialog.SourceCombo().setCurrentIndex(0);
        // QComboBox emits activated for a user's pick but not for setCurrentIndex, so the test
        // calls the slot itself instead of relying on the signal.
        dialog.OnSourceChanged(0);
        QCOMPARE(ListRows(dialog.TargetList()), (QStringList{"Floor2", "Floor3"}));
    }

    // One answer is enough for two targets, because an empty floor is filled without a question.
    void copyFloorCoversAfterTheQuestion_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QString>("building");
        QTest::addColumn<QStringList>("messages");
        // Copied rooms are renumbered for their new floor: 1001 and 1002 become 2001 and 2002 on
        // floor 2, and 3001 and 3002 on floor 3, where the old 3007 is gone.
        QTest::newRow("OK") << QList<bool>{true} << "Floor1: 1001 1002 | Floor2: 2001 2002 | Floor3: 3001 3002"
                            << QStringList{"Floor copy finished"};
        // The empty floor 2 is done before floor 3's question stops the copy.
        QTest::newRow("Cancel") << QList<bool>{false} << "Floor1: 1001 1002 | Floor2: 2001 2002 | Floor3: 3007"
                                << QStringList{};
    }

    void copyFloorCoversAfterTheQuestion()
    {
        QFETCH(QList<bool>, answers);
        ScriptedMessageSink sink;
        sink.okAnswers.append(answers);
        CProject project;
        BuildFloors({"1: 1001 1002", "2:", "3: 3007"});
        // Without rows the last check of this test would have no row of 3007 to find or to miss.
        MakeRows(project);
        CCopyFloorDlg dialog(FindFloor("Floor1"));
        Choose(dialog.TargetList(), {"Floor2", "Floor3"});
        dialog.CopyButton().click();
        // Exactly one question for two targets: floor 2 has no rooms to cover, floor 3 has one.
        QCOMPARE(sink.questions, QStringList{kCover});
        // QTEST compares with the named column of the current data row, so "building" and
        // "messages" need no QFETCH.
        QTEST(BuildingText(project), "building");
        QTEST(sink.messages, "messages");
        // The row of 3007 must go together with its room: gone after OK, still there after Cancel.
        QCOMPARE(RowKeys(project).contains("Floor3/3007"), !answers.first());
    }

    void copyFloorRefusedWhenCoveringADrawnProject()
    {
        ScriptedMessageSink sink;
        // Both answers would let a cover through, so an unchanged building shows that the refusal
        // comes before the questions.
        sink.okAnswers << true << true;
        CProject project;
        BuildFloors({"1: 1001", "2:", "3: 3001"});
        MakeRows(project);
        // The system is drawn and holds 3001, a room on one of the target floors.
        AddSystem(project, {"3001"}, true);
        CCopyFloorDlg dialog(FindFloor("Floor1"));
        Choose(dialog.TargetList(), {"Floor2", "Floor3"});
        dialog.CopyButton().click();
        QCOMPARE(sink.messages, QStringList{kRefusal});
        QVERIFY(sink.questions.isEmpty());
        // Floor 2 stays empty too. Unlike Cancel, which keeps what was copied before the question,
        // the refusal stops the whole copy before its first floor.
        QCOMPARE(BuildingText(project), QString("Floor1: 1001 | Floor2: | Floor3: 3001"));
        QCOMPARE(RowKeys(project), (QStringList{"Floor1/1001", "Floor3/3001"}));
    }

    void copyFloorWithoutSourceOrTarget()
    {
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001", "2:"});
        // A null source is allowed: the dialog opens, and the missing floor is reported when the
        // button is clicked.
        CCopyFloorDlg noSource(nullptr);
        noSource.CopyButton().click();
        QCOMPARE(sink.messages, QStringList{"Pls choose the floor which will be copied"});
        CCopyFloorDlg noTarget(FindFloor("Floor1"));
        noTarget.CopyButton().click();
        // Still the one message from the dialog without a source: a click with no target chosen is
        // silent.
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(BuildingText(project), QString("Floor1: 1001 | Floor2:"));
    }

    void copyRoomListsTheOtherRoomsLastFirst()
    {
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001 1002", "2: 2001"});
        CCopyRoomDlg dialog(FindRoomInProject("Floor1", "1002"));
        QCOMPARE(ComboTexts(dialog.FloorCombo()), (QStringList{"Floor1", "Floor2"}));
        QCOMPARE(dialog.FloorCombo().currentText(), QString("Floor1"));
        QCOMPARE(ComboTexts(dialog.RoomCombo()), (QStringList{"1001", "1002"}));
        QCOMPARE(dialog.RoomCombo().currentText(), QString("1002"));
        // The project's order is 1001, 1002, 2001. Read from the end and without the source 1002,
        // that leaves 2001, then 1001.
        QCOMPARE(ListRows(dialog.TargetList()), (QStringList{"Floor2/2001", "Floor1/1001"}));
        // Another floor: its rooms, none of them chosen, so there is nothing to copy.
        dialog.FloorCombo().setCurrentIndex(1);
        dialog.OnFloorChanged(1);
        QCOMPARE(ComboTexts(dialog.RoomCombo()), QStringList{"2001"});
        // Changing the floor leaves the room combo without a choice, so there is no source until a
        // room is picked.
        QCOMPARE(dialog.RoomCombo().currentIndex(), -1);
        // A target is chosen here so that the missing source is the one thing left to complain
        // about.
        Choose(dialog.TargetList(), {"Floor1/1001"});
        dialog.CopyButton().click();
        QCOMPARE(sink.messages, QStringList{"Pls choose the room which will be copied"});
        dialog.RoomCombo().setCurrentIndex(0);
        dialog.OnRoomChanged(0);
        QCOMPARE(ListRows(dialog.TargetList()), (QStringList{"Floor1/1002", "Floor1/1001"}));
    }

    void copyRoomOntoTwoRooms()
    {
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001 1002", "2: 2001"});
        MakeRows(project);
        CRoom* source = FindRoomInProject("Floor1", "1001");
        source->m_szRoomName = QStringLiteral("Classroom");
        source->m_szHeight = QStringLiteral("3.6");
        source->AddItem(CreateLoadItem(kItemBody));
        source->AddItem(CreateLoadItem(kItemLight));
        CRoom* target = FindRoomInProject("Floor2", "2001");
        // The target gets an item of its own to show that copying replaces the items: two
        // afterwards, not three.
        target->AddItem(CreateLoadItem(kItemWall));
        CCopyRoomDlg dialog(source);
        Choose(dialog.TargetList(), {"Floor1/1002", "Floor2/2001"});
        dialog.CopyButton().click();
        QCOMPARE(sink.messages, QStringList{"Room copy finished"});
        for (const QString& path : {QStringLiteral("Floor1/1002"), QStringLiteral("Floor2/2001")}) {
            // The path is cut at the slash: the first section is the floor's name, the rest the
            // room's.
            const CRoom* room = FindRoomInProject(path.section('/', 0, 0), path.section('/', 1));
            QCOMPARE(room->m_szRoomName, QString("Classroom"));
            QCOMPARE(room->m_szHeight, QString("3.6"));
            QCOMPARE(room->Items().size(), 2);
            // Items keep the source's order, in which the body item was added first.
            QCOMPARE(room->Items()[0]->m_nStyle, int(kItemBody));
            // The target still has one row after the copy, neither lost nor doubled.
            QCOMPARE(room->m_RowList.size(), 1);
        }
        QCOMPARE(RowKeys(project), (QStringList{"Floor1/1001", "Floor1/1002", "Floor2/2001"}));
    }

    void deleteRoomsListsEveryRoomLastFirst()
    {
        ScriptedMessageSink sink;
        CProject project;
        BuildFloors({"1: 1001 1002", "2: 2001"});
        CDelRoomDlg dialog;
        QCOMPARE(ListRows(dialog.RoomList()), (QStringList{"Floor2/2001", "Floor1/1002", "Floor1/1001"}));
        QCOMPARE(dialog.RoomList().headerItem()->text(1), QString("Room"));
        QCOMPARE(dialog.windowTitle(), QString("Del Room"));
    }

    // The number of answers is also the number of questions the test expects, so a row must list
    // one answer for each question asked.
    void deleteRooms_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QString>("building");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("two rooms") << QStringList{"Floor1/1001", "Floor2/2001"} << QList<bool>{true} << false
                                   << "Floor1: 1002 | Floor2:" << QStringList{"Room delete finished"};
        QTest::newRow("cancelled") << QStringList{"Floor1/1001"} << QList<bool>{false} << false
                                   << "Floor1: 1001 1002 | Floor2: 2001" << QStringList{};
        // The answer is used here: this dialog asks first and refuses after the OK, whereas the
        // floor copy refuses without asking.
        QTest::newRow("piping drawn") << QStringList{"Floor1/1001"} << QList<bool>{true} << true
                                      << "Floor1: 1001 1002 | Floor2: 2001" << QStringList{kRefusal};
        QTest::newRow("nothing chosen") << QStringList{} << QList<bool>{} << false
                                        << "Floor1: 1001 1002 | Floor2: 2001" << QStringList{};
    }

    void deleteRooms()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, drawn);
        ScriptedMessageSink sink;
        sink.okAnswers.append(answers);
        CProject project;
        BuildFloors({"1: 1001 1002", "2: 2001"});
        MakeRows(project);
        AddSystem(project, {"1001", "1002"}, drawn);
        // A second system with 2001 as its single room. Once that room is deleted, the system must
        // be missing from SystemsText.
        AddSystem(project, {"2001"});
        CDelRoomDlg dialog;
        Choose(dialog.RoomList(), chosen);
        dialog.DeleteButton().click();
        QCOMPARE(sink.questions.size(), answers.size());
        QTEST(BuildingText(project), "building");
        QTEST(sink.messages, "messages");
        // Deleted rooms stay listed; deleting them again changes nothing.
        QCOMPARE(dialog.RoomList().GetItemCount(), 3);
        // value(0) gives false for an empty list, so the "nothing chosen" row skips this block
        // instead of reading past the end.
        if (answers.value(0) && !drawn) {
            QCOMPARE(SystemsText(project), QString("System0: 1002"));
            sink.okAnswers << true;
            // The selection still names the two rooms just deleted, so this click must cope with
            // rooms that no longer exist.
            dialog.DeleteButton().click();
            QCOMPARE(BuildingText(project), QString("Floor1: 1002 | Floor2:"));
        }
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included below or
// the test will not link.
QTEST_MAIN(CopyDialogsTest)
#include "tst_CopyDialogs.moc"
