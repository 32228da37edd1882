// The building page: the tree of floors and rooms, NEW and DEL, the tree's menu with copying,
// pasting, sorting and deleting, what happens to the holders of a deleted floor or room, and the
// step's check.
#include "BuildingFixtures.h"
#include "TreeDriver.h"

#include "building/LoadDialog.h"
#include "building/LoadEstimateDlg.h"
#include "building/LoadListDlg.h"
#include "building/RoomSetDlg.h"
#include "model/project/Floor.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/GridCtrl.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/GridDriver.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QTest>

namespace {
// These three texts are compared whole with what the sink recorded, so they must match the page's
// wording to the character.
const QString kRefusal = QStringLiteral("System have been piping drawed,Cannot be modified");
const QString kDeleteQuestion = QStringLiteral("Delete, Confirm?");
const QString kPasteQuestion = QStringLiteral("Confirm Paste?It will cover the old data?");

// A point of the tree below every item.
QPoint EmptySpace(const CLoadDialog& page)
{
    // Viewport coordinates, five pixels above the bottom edge. This misses the items only while
    // the tree is not filled, so tests that use it need few floors and rooms.
    return QPoint(5, page.Tree().viewport()->height() - 5);
}

// A right click that picks the command from the menu it opens (0 closes it); the texts of the
// menu's entries come back, empty when no menu opened.
QStringList RightClick(CLoadDialog& page, const QPoint& point, int command = 0)
{
    // The timer fires inside the event loop of the open menu, while OnTreeRightClick has not yet
    // returned. With call as its context, the timer dies when this function ends, so the lambda
    // cannot write to entries after they are gone.
    QStringList entries;
    // The answer goes with this call: no menu opened, it is not left to answer a later one.
    QObject call;
    QTimer::singleShot(0, &call, [&entries, command] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // The entries carry their command id in data(). A command asked for must be in this menu:
        // otherwise no entry is made active and Return has nothing to trigger.
        for (QAction* action : menu->actions()) {
            entries << action->text();
            if (action->data().toInt() == command)
                menu->setActiveAction(action);
        }
        if (command)
            QTest::keyClick(menu, Qt::Key_Return);
        else
            menu->close();
    });
    page.OnTreeRightClick(point);
    return entries;
}

// QVERIFY leaves just this helper when no menu opened. The failure is recorded, but the calling
// test runs on.
void RightClickCommand(CLoadDialog& page, const QString& path, int command)
{
    QVERIFY(!RightClick(page, PointOf(page, path), command).isEmpty());
}

// Lists the tree depth first as full paths, each item before its children. The walk starts at the
// invisible root, so the project's name is the first part of each path, unlike the paths given to
// Click and ItemAt.
QStringList TreeLabels(const CLoadDialog& page)
{
    QStringList labels;
    // A std::function, because the lambda calls itself through the captured variable.
    std::function<void(const QTreeWidgetItem*, const QString&)> walk = [&](const QTreeWidgetItem* item,
                                                                          const QString& prefix) {
        for (int i = 0; i < item->childCount(); ++i) {
            labels << prefix + item->child(i)->text(0);
            walk(item->child(i), prefix + item->child(i)->text(0) + '/');
        }
    };
    walk(page.Tree().invisibleRootItem(), QString());
    return labels;
}

// The page on a project with the given floors, shown at 800 x 520.
struct PageOnProject {
    // The members already exist when the body runs. The floors are built before OnPageShown, so
    // the tree the tests click in already shows them.
    explicit PageOnProject(const QStringList& floors)
    {
        BuildFloors(floors);
        page.resize(800, 520);
        page.show();
        page.OnPageShown();
    }
    // The order matters: the page is destroyed first, then the project whose floors and rooms it
    // points to, and the sink last.
    ScriptedMessageSink sink;
    CProject project;
    CLoadDialog page;
};
} // namespace

// Tests name tree items by their path below the project: "Floor1/1001" for a room, "Floor1" for a
// floor, "" for the project itself. Answers are queued in the sink before the command that asks,
// and questions and messages are read back from it afterwards.
class LoadDialogTest : public QObject {
    Q_OBJECT
private slots:
    void treeShowsProjectFloorsAndRooms()
    {
        // Floor 3 is given before floor 1, yet the tree must show Floor1 first.
        PageOnProject p({"3: 3001", "1: 1001 1002"});
        p.project.m_szProjectName = QStringLiteral("Harbour Office");
        p.page.RebuildTree();
        QCOMPARE(p.page.Tree().topLevelItem(0)->text(0), QString("Harbour Office"));
        QCOMPARE(TreeLabels(p.page), (QStringList{"Harbour Office", "Harbour Office/Floor1", "Harbour Office/Floor1/1001",
                                                  "Harbour Office/Floor1/1002", "Harbour Office/Floor3",
                                                  "Harbour Office/Floor3/3001"}));
        // A rebuilt tree starts with the project item as the current one.
        QCOMPARE(p.page.Tree().currentItem(), p.page.Tree().topLevelItem(0));
        QVERIFY(ItemAt(p.page, "Floor1")->isExpanded());
    }

    // What NEW adds depends on the selection: a floor when the project is selected, a room when a
    // floor or one of its rooms is.
    void newNumbersFloorsAndRooms_data()
    {
        QTest::addColumn<QStringList>("floors");
        QTest::addColumn<QString>("selected");  // path in the tree; "-" for nothing selected
        QTest::addColumn<QString>("building");
        QTest::addColumn<QString>("newItem");   // path of the item NEW added; "" for none
        QTest::newRow("root of an empty project") << QStringList{} << "" << "Floor1:" << "Floor1";
        // The lowest free number is taken, here 2, but the new floor goes to the end of the
        // project and not between 1 and 3.
        QTest::newRow("root after floors 1 and 3") << QStringList{"1:", "3:"} << "" << "Floor1: | Floor3: | Floor2:"
                                                   << "Floor2";
        QTest::newRow("room after 1001 and 1002") << QStringList{"1: 1001 1002"} << "Floor1/1002"
                                                  << "Floor1: 1001 1002 1003" << "Floor1/1003";
        // 3001 and 3003 exist, so the first gap is 3002, again added at the end.
        QTest::newRow("floor 3 fills its gap") << QStringList{"3: 3001 3003"} << "Floor3"
                                               << "Floor3: 3001 3003 3002" << "Floor3/3002";
        QTest::newRow("nothing selected") << QStringList{"1: 1001"} << "-" << "Floor1: 1001" << "";
    }

    void newNumbersFloorsAndRooms()
    {
        QFETCH(QStringList, floors);
        QFETCH(QString, selected);
        QFETCH(QString, newItem);
        PageOnProject p(floors);
        // A shown page has the project item selected, and NEW would add a floor there. The right
        // click on empty space is what takes the selection away.
        if (selected == "-")
            RightClick(p.page, EmptySpace(p.page));
        else
            Click(p.page, selected);
        QTreeWidgetItem* before = p.page.Tree().currentItem();
        p.page.NewButton().click();
        QTEST(BuildingText(p.project), "building");
        if (!newItem.isEmpty()) {
            QTreeWidgetItem* item = ItemAt(p.page, newItem);
            QVERIFY(item);
            // The new item is the last child even when its number is lower than its neighbour's,
            // matching the order in the project.
            QCOMPARE(item->parent()->indexOfChild(item), item->parent()->childCount() - 1);
            QVERIFY(item->parent()->isExpanded());
            // The same item stays current, so NEW can be clicked repeatedly at one level.
            // Rebuilding the tree would replace this item and fail here.
            QCOMPARE(p.page.Tree().currentItem(), before);
        }
        QVERIFY(p.sink.questions.isEmpty());
    }

    void menuOfEachLevel_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("project") << "" << QStringList{"New Floor", "Sort Floor"};
        QTest::newRow("floor") << "Floor1"
                               << QStringList{"New Floor", "Delete Floor", "New Room", "Copy Floor", "Copy Floor To",
                                              "Paste Floor"};
        QTest::newRow("room") << "Floor1/1001"
                              << QStringList{"New Room", "Delete Room", "Delete Multi Room", "Copy Room", "Copy Room To",
                                             "Paste Room"};
    }

    void menuOfEachLevel()
    {
        QFETCH(QString, path);
        PageOnProject p({"1: 1001"});
        // No command is passed, so the menu is read and closed without running anything. Nothing
        // was copied either: the paste entries are listed regardless.
        QTEST(RightClick(p.page, PointOf(p.page, path)), "entries");
    }

    void rightClickOnEmptySpaceClearsTheCurrentRoomAndFloor()
    {
        PageOnProject p({"1: 1001 1002"});
        QSignalSpy steps(&p.page, &CLoadDialog::subStepChanged);
        Click(p.page, "Floor1");
        Click(p.page, "Floor1/1002");
        QCOMPARE(p.page.m_pCurFloor, FindFloor("Floor1"));
        // Choosing a room keeps its floor as the current floor, so both pointers are set at once.
        QCOMPARE(p.page.m_pCurRoom, FindRoomInProject("Floor1", "1002"));
        QCOMPARE(RightClick(p.page, EmptySpace(p.page)), QStringList());
        QVERIFY(!p.page.m_pCurRoom);
        QVERIFY(!p.page.m_pCurFloor);
        QVERIFY(p.page.Tree().selectedItems().isEmpty());
        QList<int> marked;
        for (const QList<QVariant>& signal : std::as_const(steps))
            marked << signal.value(0).toInt();
        // The signal's value follows the level: 1 for the floor, 2 for the room and 0 once nothing
        // is selected.
        QCOMPARE(marked, (QList<int>{1, 2, 0}));
        // With nothing selected, DEL asks nothing and deletes nothing.
        QVERIFY(!p.page.OnDelete());
        QVERIFY(p.sink.questions.isEmpty());
    }

    void pasteWithNothingCopied_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("command");
        QTest::newRow("room") << "Floor1/1001" << int(CLoadDialog::ID_PASTE_ROOM);
        QTest::newRow("floor") << "Floor1" << int(CLoadDialog::ID_PASTE_FLOOR);
    }

    void pasteWithNothingCopied()
    {
        QFETCH(QString, path);
        QFETCH(int, command);
        PageOnProject p({"1: 1001"});
        Click(p.page, path);
        // Built directly, without opening it and without a parent, so the unique_ptr is what
        // deletes it.
        const std::unique_ptr<QMenu> menu(p.page.CreateContextMenu(CLoadDialog::Level(ItemAt(p.page, path)), nullptr));
        // Reads the middle pixel of the entry's 12 x 12 icon. A disabled or absent entry gives an
        // invalid colour, so a match also proves that the entry is there and enabled.
        const auto colourOf = [&menu](int id) {
            for (QAction* action : menu->actions())
                if (action->data().toInt() == id)
                    return action->isEnabled() ? action->icon().pixmap(12, 12).toImage().pixelColor(6, 6) : QColor();
            return QColor();
        };
        // With nothing copied the paste entry stays enabled, and its mark has the dialog's
        // background colour. Choosing it below must therefore be harmless: no question and no
        // change.
        QCOMPARE(colourOf(command), kDialogBackground);
        QCOMPARE(colourOf(CLoadDialog::ID_NEW_ROOM), kTitleCellBackground);
        RightClickCommand(p.page, path, command);
        QVERIFY(p.sink.questions.isEmpty());
        QCOMPARE(BuildingText(p.project), QString("Floor1: 1001"));
    }

    void copiedEntryGetsItsMark()
    {
        PageOnProject p({"1: 1001 1002"});
        RightClickCommand(p.page, "Floor1/1001", CLoadDialog::ID_COPY_ROOM);
        const std::unique_ptr<QMenu> menu(p.page.CreateContextMenu(CLoadDialog::kRoomLevel, nullptr));
        // The last entry of the room menu is Paste Room. Its mark takes the title cell colour once
        // a room has been copied.
        QCOMPARE(menu->actions().last()->icon().pixmap(12, 12).toImage().pixelColor(6, 6), kTitleCellBackground);
    }

    void pasteRoomAfterQuestion_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void pasteRoomAfterQuestion()
    {
        QFETCH(bool, ok);
        PageOnProject p({"1: 1001 1002"});
        MakeRows(p.project);
        CRoom* source = FindRoomInProject("Floor1", "1001");
        source->m_szRoomName = QStringLiteral("Lobby");
        source->AddItem(CreateLoadItem(kItemLight));
        RightClickCommand(p.page, "Floor1/1001", CLoadDialog::ID_COPY_ROOM);
        p.sink.okAnswers << ok;
        RightClickCommand(p.page, "Floor1/1002", CLoadDialog::ID_PASTE_ROOM);
        QCOMPARE(p.sink.questions, QStringList{kPasteQuestion});
        // Looked up after the paste, so the check does not depend on the old room object having
        // survived.
        const CRoom* target = FindRoomInProject("Floor1", "1002");
        QCOMPARE(target->m_szRoomName, ok ? QString("Lobby") : QString());
        QCOMPARE(target->Items().size(), ok ? 1 : 0);
        // A confirmed paste drops the target's row, while Cancel keeps it. The room itself stays
        // either way.
        QCOMPARE(RowKeys(p.project), (ok ? QStringList{"Floor1/1001"} : QStringList{"Floor1/1001", "Floor1/1002"}));
    }

    void pasteFloorCopiesItsRooms()
    {
        PageOnProject p({"1: 1001 1002", "2: 2001 2002 2003"});
        RightClickCommand(p.page, "Floor1", CLoadDialog::ID_COPY_FLOOR);
        p.sink.okAnswers << true;
        RightClickCommand(p.page, "Floor2", CLoadDialog::ID_PASTE_FLOOR);
        // The target ends up with as many rooms as the source, numbered for its own floor: 1001
        // and 1002 become 2001 and 2002, and the third room 2003 is gone.
        QCOMPARE(BuildingText(p.project), QString("Floor1: 1001 1002 | Floor2: 2001 2002"));
        // "New Project" is the name of a project that has not been given one.
        QVERIFY(TreeLabels(p.page).contains("New Project/Floor2/2002"));
        QVERIFY(!TreeLabels(p.page).contains("New Project/Floor2/2003"));
    }

    void sortFloorRenumbersAndRenamesRows()
    {
        PageOnProject p({"3: 3001", "1: 1001", "7: 7001 7002"});
        MakeRows(p.project);
        // Names given by hand, to show that sorting overwrites them: floors and row keys come out
        // as Floor2 and Floor3.
        FindFloor("Floor3")->m_szName = QStringLiteral("Ground");
        FindFloor("Floor7")->m_szName = QStringLiteral("Roof");
        p.page.RebuildTree();
        RightClickCommand(p.page, "", CLoadDialog::ID_SORT_FLOOR);
        // Floors are ordered by number and then numbered without gaps: 1 stays 1, 3 becomes 2 and
        // 7 becomes 3. Rooms keep their numbers, so 3001 now stands under Floor2.
        QCOMPARE(BuildingText(p.project), QString("Floor1: 1001 | Floor2: 3001 | Floor3: 7001 7002"));
        QCOMPARE(RowKeys(p.project), (QStringList{"Floor1/1001", "Floor2/3001", "Floor3/7001", "Floor3/7002"}));
        QCOMPARE(TreeLabels(p.page), (QStringList{"New Project", "New Project/Floor1", "New Project/Floor1/1001",
                                                  "New Project/Floor2", "New Project/Floor2/3001", "New Project/Floor3",
                                                  "New Project/Floor3/7001", "New Project/Floor3/7002"}));
    }

    void refusedWhilePipingDrawn_data()
    {
        // The text selects the branch in the test, where anything unknown falls into the last one,
        // Paste Floor. A new action needs a branch of its own.
        QTest::addColumn<QString>("action");
        QTest::newRow("DEL on a room") << "delete room";
        QTest::newRow("Delete Floor") << "delete floor";
        QTest::newRow("Paste Room") << "paste room";
        QTest::newRow("Paste Floor") << "paste floor";
    }

    void refusedWhilePipingDrawn()
    {
        QFETCH(QString, action);
        PageOnProject p({"1: 1001 1002", "2: 2001"});
        MakeRows(p.project);
        // One drawn system across both floors. The delete and paste targets below, 1002 and
        // Floor2, each hold a room of it.
        AddSystem(p.project, {"1002", "2001"}, true);
        // The paste actions need something copied first, or they would end silently without
        // reaching the refusal.
        if (action.startsWith("paste")) {
            RightClickCommand(p.page, "Floor1/1001", CLoadDialog::ID_COPY_ROOM);
            RightClickCommand(p.page, "Floor1", CLoadDialog::ID_COPY_FLOOR);
        }
        // The OK is ready in case the page asks, so an unchanged project is due to the refusal and
        // not to an unanswered question.
        p.sink.okAnswers << true;
        if (action == "delete room") {
            Click(p.page, "Floor1/1002");
            p.page.DeleteButton().click();
        } else if (action == "delete floor") {
            RightClickCommand(p.page, "Floor2", CLoadDialog::ID_DELETE_FLOOR);
        } else if (action == "paste room") {
            RightClickCommand(p.page, "Floor1/1002", CLoadDialog::ID_PASTE_ROOM);
        } else {
            RightClickCommand(p.page, "Floor2", CLoadDialog::ID_PASTE_FLOOR);
        }
        QCOMPARE(p.sink.messages, QStringList{kRefusal});
        QCOMPARE(BuildingText(p.project), QString("Floor1: 1001 1002 | Floor2: 2001"));
        // All three rows survive, one for each room.
        QCOMPARE(RowKeys(p.project).size(), 3);
        QCOMPARE(SystemsText(p.project), QString("System0: 1002 2001"));
        // A refused delete keeps the clipboards.
        if (action.startsWith("paste"))
            QVERIFY(p.page.m_pCopyRoom && p.page.m_pCopyFloor);
    }

    void deleteRoomKeepsOtherSystems()
    {
        PageOnProject p({"1: 1001 1002"});
        MakeRows(p.project);
        AddSystem(p.project, {"1001"});
        AddSystem(p.project, {"1002"});
        Click(p.page, "Floor1/1002");
        p.sink.okAnswers << true;
        p.page.DeleteButton().click();
        QCOMPARE(p.sink.questions, QStringList{kDeleteQuestion});
        QCOMPARE(BuildingText(p.project), QString("Floor1: 1001"));
        // The system whose single room was deleted disappears with it, while the other keeps its
        // room.
        QCOMPARE(SystemsText(p.project), QString("System0: 1001"));
        QVERIFY(!ItemAt(p.page, "Floor1/1002"));
    }

    void deleteThatDeletesNothingChangesNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        // Even an OK deletes nothing when the project item is selected.
        QTest::newRow("root, confirmed") << "" << true;
        QTest::newRow("room, cancelled") << "Floor1/1001" << false;
        QTest::newRow("floor, cancelled") << "Floor1" << false;
    }

    void deleteThatDeletesNothingChangesNothing()
    {
        QFETCH(QString, path);
        QFETCH(bool, ok);
        PageOnProject p({"1: 1001 1002"});
        MakeRows(p.project);
        AddSystem(p.project, {"1001", "1002"});
        // Both clipboards are filled so that the end of the test can show them untouched.
        RightClickCommand(p.page, "Floor1/1002", CLoadDialog::ID_COPY_ROOM);
        RightClickCommand(p.page, "Floor1", CLoadDialog::ID_COPY_FLOOR);
        p.sink.okAnswers << ok;
        // Rooms have a delete command of their own; the project item goes through the floor's
        // command.
        const int command = CLoadDialog::Level(ItemAt(p.page, path)) == CLoadDialog::kRoomLevel
                                ? CLoadDialog::ID_DELETE_ROOM
                                : CLoadDialog::ID_DELETE_FLOOR;
        // OnCommand works on the selected item, and the copies above left Floor1 selected, so the
        // path has to be clicked again.
        Click(p.page, path);
        p.page.OnCommand(command);
        QCOMPARE(BuildingText(p.project), QString("Floor1: 1001 1002"));
        QCOMPARE(SystemsText(p.project), QString("System0: 1001 1002"));
        QCOMPARE(RowKeys(p.project).size(), 2);
        // The clipboards point to the project's own room and floor, not to duplicates. That is why
        // a real deletion has to reset them, and why one that deletes nothing must not.
        QCOMPARE(p.page.m_pCopyRoom, FindRoomInProject("Floor1", "1002"));
        QCOMPARE(p.page.m_pCopyFloor, FindFloor("Floor1"));
    }

    void deleteMenuCommandClearsBothClipboards()
    {
        PageOnProject p({"1: 1001 1002", "2: 2001"});
        RightClickCommand(p.page, "Floor1/1001", CLoadDialog::ID_COPY_ROOM);
        RightClickCommand(p.page, "Floor1", CLoadDialog::ID_COPY_FLOOR);
        p.sink.okAnswers << true;
        // The deleted room is neither the copied one nor on the copied floor, yet both clipboards
        // are emptied below.
        RightClickCommand(p.page, "Floor2/2001", CLoadDialog::ID_DELETE_ROOM);
        QCOMPARE(BuildingText(p.project), QString("Floor1: 1001 1002 | Floor2:"));
        QVERIFY(!p.page.m_pCopyRoom);
        QVERIFY(!p.page.m_pCopyFloor);
    }

    // Each holder of a deleted floor or room lets go of it, so later commands reach nothing
    // deleted (run under AddressSanitizer too).
    void copiedRoomDeletedThenPasted()
    {
        PageOnProject p({"1: 1001 1002"});
        RightClickCommand(p.page, "Floor1/1001", CLoadDialog::ID_COPY_ROOM);
        p.sink.okAnswers << true;
        RightClickCommand(p.page, "Floor1/1001", CLoadDialog::ID_DELETE_ROOM);
        QVERIFY(!p.page.m_pCopyRoom);
        QVERIFY(!p.page.m_pCurRoom);
        RightClickCommand(p.page, "Floor1/1002", CLoadDialog::ID_PASTE_ROOM);
        // The delete question is the single one: the paste finds an empty clipboard and ends
        // before asking.
        QCOMPARE(p.sink.questions, QStringList{kDeleteQuestion});
        QCOMPARE(BuildingText(p.project), QString("Floor1: 1002"));
    }

    void shownRoomDeletedThenNew()
    {
        PageOnProject p({"1: 1001 1002"});
        p.project.m_nLoadCalculation = 0;
        // Shown again because the page chooses its pane here; the constructor had shown it before
        // the method was set.
        p.page.OnPageShown();
        Click(p.page, "Floor1/1002");
        QCOMPARE(p.page.RoomEditor().CurrentRoom(), FindRoomInProject("Floor1", "1002"));
        p.sink.okAnswers << true;
        p.page.DeleteButton().click();
        QVERIFY(!p.page.RoomEditor().CurrentRoom());
        QVERIFY(!p.page.m_pCurRoom);
        p.page.NewButton().click();
        // Refreshing the editor must work without a room, and must not reach the one just deleted.
        p.page.RoomEditor().RefreshLoadTree();
        // NEW added a floor and not a room, so the project item was selected again after the
        // deletion.
        QCOMPARE(BuildingText(p.project), QString("Floor1: 1001 | Floor2:"));
    }

    void floorHoldingTheCopiedRoomDeleted_data()
    {
        QTest::addColumn<bool>("severalRooms");  // through Delete Multi Room's rooms instead
        QTest::newRow("Delete Floor") << false;
        QTest::newRow("Paste Floor over it") << true;
    }

    void floorHoldingTheCopiedRoomDeleted()
    {
        QFETCH(bool, severalRooms);
        PageOnProject p({"1: 1001", "2: 2001 2002"});
        // Makes Floor2 the current floor, so deleting it has to clear that pointer as well as the
        // copied and the current room.
        Click(p.page, "Floor2");
        RightClickCommand(p.page, "Floor2/2002", CLoadDialog::ID_COPY_ROOM);
        p.sink.okAnswers << true;
        if (severalRooms) {
            RightClickCommand(p.page, "Floor1", CLoadDialog::ID_COPY_FLOOR);
            // Covering Floor2 deletes its old rooms, among them the copied 2002. The 2001 seen
            // afterwards is made from 1001.
            RightClickCommand(p.page, "Floor2", CLoadDialog::ID_PASTE_FLOOR);
            QCOMPARE(BuildingText(p.project), QString("Floor1: 1001 | Floor2: 2001"));
        } else {
            RightClickCommand(p.page, "Floor2", CLoadDialog::ID_DELETE_FLOOR);
            QCOMPARE(BuildingText(p.project), QString("Floor1: 1001"));
            QVERIFY(!p.page.m_pCurFloor);
        }
        QVERIFY(!p.page.m_pCopyRoom);
        QVERIFY(!p.page.m_pCurRoom);
        // A leftover room pointer would make this paste ask and then read a deleted room.
        RightClickCommand(p.page, "Floor1/1001", CLoadDialog::ID_PASTE_ROOM);
        RightClickCommand(p.page, "Floor1", CLoadDialog::ID_PASTE_FLOOR);
        // Still the one question from the deletion or the cover. If Floor1 is still copied,
        // pasting it onto itself asks nothing.
        QCOMPARE(p.sink.questions.size(), 1);
    }

    void pasteOntoItself_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("copy");
        QTest::addColumn<int>("paste");
        QTest::newRow("room") << "Floor1/1001" << int(CLoadDialog::ID_COPY_ROOM) << int(CLoadDialog::ID_PASTE_ROOM);
        QTest::newRow("floor") << "Floor1" << int(CLoadDialog::ID_COPY_FLOOR) << int(CLoadDialog::ID_PASTE_FLOOR);
    }

    void pasteOntoItself()
    {
        QFETCH(QString, path);
        QFETCH(int, copy);
        QFETCH(int, paste);
        PageOnProject p({"1: 1001 1002"});
        MakeRows(p.project);
        CRoom* room = FindRoomInProject("Floor1", "1001");
        room->AddItem(CreateLoadItem(kItemBody));
        room->m_szRoomName = QStringLiteral("Hall");
        RightClickCommand(p.page, path, copy);
        // This answer stays unused: the page notices that source and target are the same before it
        // asks.
        p.sink.okAnswers << true;
        RightClickCommand(p.page, path, paste);
        QVERIFY(p.sink.questions.isEmpty());
        // The same object, not a new room with the same number: a cover would have deleted the
        // source it copies from.
        QCOMPARE(FindRoomInProject("Floor1", "1001"), room);
        // Emptying the target before copying would leave no items here, since the target is also
        // the source.
        QCOMPARE(room->Items().size(), 1);
        QCOMPARE(room->m_szRoomName, QString("Hall"));
        QCOMPARE(BuildingText(p.project), QString("Floor1: 1001 1002"));
        QCOMPARE(RowKeys(p.project).size(), 2);
    }

    void paneFollowsTheCalculationMethod_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QString>("help");
        QTest::newRow("detailed") << 0 << true << "Xiangxi Calculation.html";
        // The estimate pane has the step's own help page.
        QTest::newRow("estimate") << 1 << false << "";
    }

    void paneFollowsTheCalculationMethod()
    {
        QFETCH(int, method);
        QFETCH(bool, editor);
        PageOnProject p({"1: 1001"});
        p.project.m_nLoadCalculation = method;
        // The constructor showed the page with the project's initial method, so it has to be shown
        // again to follow the new one.
        p.page.OnPageShown();
        QCOMPARE(p.page.RoomEditor().isVisible(), editor);
        // Exactly one of the two panes is visible.
        QCOMPARE(p.page.EstimatePane().isVisible(), !editor);
        QTEST(p.page.HelpFileName(), "help");
    }

    void layoutSharesThePageWithThePane()
    {
        PageOnProject p({"1: 1001"});
        p.page.resize(1000, 600);
        // On a page of 1000 x 600 the tree is 200 wide and ends 40 above the bottom edge. The
        // buttons below it fill the same width, 95 + 10 + 95 = 200, and end at 570 + 25 = 595.
        QCOMPARE(p.page.Tree().geometry(), QRect(0, 0, 200, 560));
        QCOMPARE(p.page.NewButton().geometry(), QRect(0, 570, 95, 25));
        QCOMPARE(p.page.DeleteButton().geometry(), QRect(105, 570, 95, 25));
        // The pane reaches the right edge, 207 + 793 = 1000, and ends level with the tree, 2 + 558
        // = 560.
        QCOMPARE(p.page.EstimatePane().geometry(), QRect(207, 2, 793, 558));
        // Both panes take the same rectangle, since one replaces the other.
        QCOMPARE(p.page.RoomEditor().geometry(), p.page.EstimatePane().geometry());
    }

    void roomChosenInTheTreeShowsInThePane()
    {
        PageOnProject p({"1: 1001 1002"});
        FindRoomInProject("Floor1", "1002")->m_szRoomName = QStringLiteral("Lobby");
        // With the project item selected, the pane has no room yet.
        QVERIFY(!p.page.EstimatePane().m_pRoom);
        Click(p.page, "Floor1/1002");
        QCOMPARE(p.page.EstimatePane().m_pRoom, FindRoomInProject("Floor1", "1002"));
        QCOMPARE(p.page.EstimatePane().Grid().GetItemText(1, 1), QString("Lobby"));
        // A right click shows the room too.
        RightClick(p.page, PointOf(p.page, "Floor1/1001"));
        QCOMPARE(p.page.EstimatePane().m_pRoom, FindRoomInProject("Floor1", "1001"));
    }

    void paneLetsGoOfADeletedRoom_data()
    {
        QTest::addColumn<QString>("deletion");
        QTest::newRow("another project") << "new project";
        QTest::newRow("the room deleted") << "DEL";
        QTest::newRow("its floor covered by a copy") << "copy floor";
    }

    void paneLetsGoOfADeletedRoom()
    {
        QFETCH(QString, deletion);
        PageOnProject p({"1: 1001", "2: 2001"});
        Click(p.page, "Floor2/2001");
        QVERIFY(p.page.EstimatePane().m_pRoom);
        p.sink.okAnswers << true;
        if (deletion == "new project") {
            // This deletes the rooms behind the page's back, without a page command that could
            // tell the pane first.
            p.project.Clear();
        } else if (deletion == "DEL") {
            p.page.DeleteButton().click();
        } else {
            RightClickCommand(p.page, "Floor1", CLoadDialog::ID_COPY_FLOOR);
            RightClickCommand(p.page, "Floor2", CLoadDialog::ID_PASTE_FLOOR);
        }
        QVERIFY(!p.page.EstimatePane().m_pRoom);
        // One row is left, the heading; the room's row goes with the room.
        QCOMPARE(p.page.EstimatePane().Grid().GetRowCount(), 1);
        // The page is used again after the deletion, so that a pointer kept by mistake would be
        // reached here.
        p.page.OnPageShown();
        Click(p.page, "Floor2");
        p.page.NewButton().click();
        // A room added by NEW is not selected, so the pane stays empty.
        QVERIFY(!p.page.EstimatePane().m_pRoom);
    }

    void projectStepLetsTheRoomGo()
    {
        PageOnProject p({"1: 1001"});
        Click(p.page, "Floor1/1001");
        // Showing the load step keeps the room; going back to the project step lets go of it and
        // clears the grid to its heading.
        p.page.OnStepShown(Step::Load);
        QVERIFY(p.page.EstimatePane().m_pRoom);
        p.page.OnStepShown(Step::Project);
        QVERIFY(!p.page.EstimatePane().m_pRoom);
        QCOMPARE(p.page.EstimatePane().Grid().GetRowCount(), 1);
    }

    void indexListClosesOnNextPreviousAndTheTree_data()
    {
        QTest::addColumn<QString>("closer");
        QTest::newRow("NEXT or PREVIOUS") << "next";
        QTest::newRow("the tree takes the keyboard") << "tree";
        QTest::newRow("page hidden") << "hidden";
    }

    void indexListClosesOnNextPreviousAndTheTree()
    {
        QFETCH(QString, closer);
        PageOnProject p({"1: 1001"});
        // The click in the grid and the visibility checks need a page that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        // The indexes show for a room estimated by area.
        FindRoomInProject("Floor1", "1001")->m_bLoadCalculate = 1;
        Click(p.page, "Floor1/1001");
        // A right click in the index column of the room's row opens the list that the closers
        // below must hide.
        ClickGridCell(p.page.EstimatePane().Grid(), 1, 3, Qt::RightButton);
        QVERIFY(p.page.EstimatePane().LoadList().isVisible());
        if (closer == "next")
            p.page.OnNextOrPrevious();
        else if (closer == "tree")
            Click(p.page, "Floor1");
        else
            p.page.OnPageHidden();
        QVERIFY(!p.page.EstimatePane().LoadList().isVisible());
    }

    void loadsTypedInThePaneLetNextPass()
    {
        PageOnProject p({"1: 1001"});
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        CRoom* room = FindRoomInProject("Floor1", "1001");
        room->m_bLoadCalculate = 1;
        Click(p.page, "Floor1/1001");
        // The room is estimated by area but has neither area nor index yet, so the step is held
        // back with one message.
        QVERIFY(!p.page.CheckStepComplete());
        QCOMPARE(p.sink.messages.size(), 1);
        QVERIFY(TypeIntoGridCell(p.page.EstimatePane().Grid(), 1, 2, "40"));
        QVERIFY(TypeIntoGridCell(p.page.EstimatePane().Grid(), 1, 3, "0.15"));
        QVERIFY(p.page.CheckStepComplete());
        // The count is unchanged, so the second check passed without a message.
        QCOMPARE(p.sink.messages.size(), 1);
        QCOMPARE(RowKeys(p.project), QStringList{"Floor1/1001"});
    }

    void nextMakesOneRowPerRoom()
    {
        PageOnProject p({"1: 1001 1002", "2: 2001"});
        // Rooms pass as BuildFloors makes them. The check also creates the rows, as no test code
        // has made any here.
        QVERIFY(p.page.CheckStepComplete());
        QCOMPARE(RowKeys(p.project), (QStringList{"Floor1/1001", "Floor1/1002", "Floor2/2001"}));
        QVERIFY(p.page.CheckStepComplete());
        // Checking again keeps the three rows and does not add another set.
        QCOMPARE(RowKeys(p.project).size(), 3);
        // A load of "0" counts as not calculated, even though the room already has a row.
        FindRoomInProject("Floor2", "2001")->m_szLoad = QStringLiteral("0");
        QVERIFY(!p.page.CheckStepComplete());
        // The message begins with the number of the room that held the step back.
        QCOMPARE(p.sink.messages, QStringList{"2001 Load haven't been calculated Enter its area and load indices, or "
                                              "tick \"Input Room Load Directly\" and type its load."});
    }
};

QTEST_MAIN(LoadDialogTest)
#include "tst_LoadDialog.moc"
