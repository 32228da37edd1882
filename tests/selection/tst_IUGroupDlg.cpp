// The grouping page alone: its grid, "GROUP BY" with its question, typed groups that are taken
// or refused (the cell shows the row's group again), and a row moved into a new group.
#include "selection/IUGroupDlg.h"

#include "GroupingProject.h"
#include "SelectionHome.h"
#include "foundation/AppFolder.h"
#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"
#include "shell/pages/PagesHost.h"
#include "shell/widgets/GridCtrl.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/GridDriver.h"
#include "support/window/WhenOpened.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {
// Takes the main window's place for the page. It writes down the steps that each call wants
// cleared and clears nothing, so a test can see how often the page asked and for what.
class Host : public CPagesHost {
public:
    QList<QList<Step>> cleared;
    void ClearReachedSteps(const QList<Step>& steps) override { cleared << steps; }
};

// Cleared after GROUP BY, which makes all the systems anew, so the outdoor units chosen for the
// old ones go as well.
const QList<Step> kAfterGrouping = {Step::OutdoorUnits, Step::PipingDrawing, Step::Controllers, Step::Wiring,
                                    Step::Result};
// Cleared after a single row changes its group. The outdoor units step is not in the list and
// stays reached.
const QList<Step> kAfterSystems = {Step::PipingDrawing, Step::Controllers, Step::Wiring, Step::Result};

// Picks the item with the command from the next pop-up menu; its items' texts go to seen.
void ChooseFromNextMenu(int command, QStringList* seen = nullptr)
{
    // Has to be arranged before the menu opens, because the menu holds up its caller until it is
    // closed. seen is kept as a pointer, so the caller's list must still exist at that time.
    WhenOpened([command, seen](QWidget* window) {
        auto* menu = qobject_cast<QMenu*>(window);
        // Inside the callback a failure leaves only the callback; the test is still recorded as
        // failed.
        QVERIFY(menu);
        for (QAction* action : menu->actions()) {
            if (seen)
                seen->append(action->text());
            if (action->data().toInt() == command)
                menu->setActiveAction(action);
        }
        // Return triggers the active item and closes the menu, which lets the waiting click go on.
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// The page on its own, without the main window. The order of the members matters: the project and
// the host exist before the dialog that uses them, and the dialog is destroyed first.
struct Page {
    GroupingProject fixture;
    Host host;
    std::unique_ptr<CIUGroupDlg> dlg = std::make_unique<CIUGroupDlg>(host, nullptr);
    Page()
    {
        dlg->resize(1000, 400);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            qWarning("page not exposed");
        // No main window is there to tell the page that it is shown, so the test does it.
        dlg->OnPageShown();
    }
    CGridCtrl& Grid() const { return dlg->Grid(); }
    QStringList GroupCells() const
    {
        QStringList cells;
        // Starts below the title row, so entry 0 of the result belongs to project row 0.
        for (int row = 1; row < Grid().GetRowCount(); ++row)
            cells << Grid().GetItemText(row, kGroupColumn);
        return cells;
    }
};
} // namespace

// Most tests set up groups in the project or by OnGroupBy, then act through the grid, the button
// or a menu as a user would. They compare three things that have to agree: the group cells, the
// group names of the rows and the list of systems. The recorded host shows which later steps were
// given up.
class IUGroupDlgTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<SelectionHome>(); }
    void cleanup() { m_home.reset(); }

    void gridShowsEveryRowWithItsGroup()
    {
        Page page;
        page.fixture.Row(0).m_szSystemName = "A";
        page.fixture.Row(0).m_szCoolLoad = "2.50";
        // The rows were changed behind the page's back, so the grid has to be filled again to show
        // it.
        page.dlg->FillGrid();
        const CGridCtrl& grid = page.Grid();
        QCOMPARE(grid.GetRowCount(), 4);
        QCOMPARE(grid.GetItemText(0, kGroupColumn), Translate("Group"));
        QCOMPARE(grid.GetItemText(0, kGroupRoomNoColumn), Translate("No."));
        QCOMPARE(grid.GetItemText(0, kGroupCoolLoadColumn), Translate("Cooling Load") + " kW");
        QCOMPARE(grid.GetItemText(1, kGroupColumn), QString("A"));
        QCOMPARE(grid.GetItemText(1, kGroupRoomNoColumn), QString("1001"));
        QCOMPARE(grid.GetItemText(1, kGroupRoomNameColumn), QString("Room 1001"));
        // The load is typed text, "2.50", and is shown without its last zero.
        QCOMPARE(grid.GetItemText(1, kGroupCoolLoadColumn), QString("2.5"));
        QCOMPARE(grid.GetItemText(1, kGroupModelColumn), QString("LVSD-028"));
        QCOMPARE(grid.GetItemText(1, kGroupCoolCapacityColumn), QString("2.8"));
        QCOMPARE(grid.GetItemPicture(1, kGroupTypeColumn), GetAppFolder() + "/bmp/iu_slim_duct.bmp");
        QVERIFY(grid.IsCellEditable(1, kGroupColumn));
        QVERIFY(!grid.IsCellEditable(1, kGroupModelColumn));
        QCOMPARE(grid.GetRowHeight(1), 40);
        QCOMPARE(page.dlg->GroupByButton().text(), Translate("GROUP BY"));
        QCOMPARE(page.dlg->Hint().text(), Translate("Use right click to open a menu to create IU groupings."));
    }

    void aProjectWithoutRowsShowsAnEmptyGrid()
    {
        Page page;
        page.fixture.Project().DeleteRows();
        page.dlg->FillGrid();
        // Only the title row is left.
        QCOMPARE(page.Grid().GetRowCount(), 1);
        // A line without a row gives nullptr, so callers have to check before using the result.
        QCOMPARE(page.dlg->RowOfLine(1), nullptr);
    }

    void groupByAsksThenRegroups_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("by room") << int(CIUGroupDlg::ID_BY_ROOM) << true << QStringList{"GROUP1", "GROUP2", "GROUP3"};
        // Rooms 1001 and 1002 share a floor, so their rows share a group.
        QTest::newRow("by floor") << int(CIUGroupDlg::ID_BY_FLOOR) << true << QStringList{"GROUP1", "GROUP1", "GROUP2"};
        QTest::newRow("all") << int(CIUGroupDlg::ID_GROUP_ALL) << true << QStringList{"Group1", "Group1", "Group1"};
        QTest::newRow("none") << int(CIUGroupDlg::ID_UNGROUP_ALL) << true << QStringList{"", "", ""};
        // The answer is no, so the groups set before the click have to remain.
        QTest::newRow("cancelled") << int(CIUGroupDlg::ID_BY_ROOM) << false << QStringList{"X", "X", "Y"};
    }

    void groupByAsksThenRegroups()
    {
        QFETCH(int, command);
        QFETCH(bool, ok);
        QFETCH(QStringList, groups);
        ScriptedMessageSink sink;
        sink.okAnswers << ok;
        Page page;
        // X and Y are names that no grouping produces, so a result left over from the start cannot
        // pass for a new one.
        page.fixture.Row(0).m_szSystemName = page.fixture.Row(1).m_szSystemName = "X";
        page.fixture.Row(2).m_szSystemName = "Y";
        page.dlg->FillGrid();
        QStringList items;
        // Arranged before the click, since the button opens the menu and waits for it.
        ChooseFromNextMenu(command, &items);
        page.dlg->GroupByButton().click();
        QCOMPARE(items, QStringList({Translate("By Room"), Translate("By Floor"), Translate("Group All"),
                                     Translate("UnGroup All")}));
        QCOMPARE(sink.questions, QStringList{Translate("Warining! Your group will be changed.Do you want to continue?")});
        QCOMPARE(page.GroupCells(), groups);
        QCOMPARE(page.fixture.Groups(), groups);
        // One call that names all the later steps, or no call at all when the question is refused.
        QCOMPARE(page.host.cleared, ok ? QList<QList<Step>>{kAfterGrouping} : QList<QList<Step>>());
        // The systems follow from the groups: each name once and no system for an empty one.
        // GROUP1, GROUP1, GROUP2 becomes GROUP1, GROUP2, and ungrouping leaves no system.
        QStringList systems = groups;
        systems.removeDuplicates();
        systems.removeAll(QString());
        // Skipped when cancelled: X and Y were written into the rows only, and no systems were
        // made for them.
        if (ok)
            QCOMPARE(page.fixture.SystemNames(), systems);
    }

    void anIncompatibleTypedGroupRestoresTheCell()
    {
        ScriptedMessageSink sink;
        sink.okAnswers << true;
        Page page;
        page.dlg->OnGroupBy(GroupBy::Room);
        // Only the series differs from the other rows; refrigerant and model are the same, so the
        // series alone makes the unit incompatible.
        SetRowUnit(page.fixture.Row(2), "LUMRA VR", "R410A", "LVSD-028");
        // The regrouping above has already been recorded; without this the check at the end could
        // not show that a refused group clears nothing.
        page.host.cleared.clear();
        QVERIFY(TypeIntoGridCell(page.Grid(), 3, kGroupColumn, "GROUP1"));
        QCOMPARE(sink.messages, QStringList{Translate("This IU is different from IU in ") + " GROUP1"});
        QCOMPARE(page.Grid().GetItemText(3, kGroupColumn), QString("GROUP3"));
        QCOMPARE(page.fixture.Row(2).m_szSystemName, QString("GROUP3"));
        QCOMPARE(page.fixture.SystemNames(), QStringList({"GROUP1", "GROUP2", "GROUP3"}));
        QVERIFY(page.host.cleared.isEmpty());
    }

    void aGroupRefusedForADrawnSystemRestoresTheCell()
    {
        ScriptedMessageSink sink;
        sink.okAnswers << true;
        Page page;
        page.dlg->OnGroupBy(GroupBy::Floor);
        page.fixture.System(0)->AddEquipmentMap(new COutUnitMap);
        QVERIFY(TypeIntoGridCell(page.Grid(), 1, kGroupColumn, "GROUP2"));
        QCOMPARE(sink.messages, QStringList{Translate("System have been piping drawed,Cannot be modified")});
        QCOMPARE(page.GroupCells(), QStringList({"GROUP1", "GROUP1", "GROUP2"}));
    }

    void aTypedGroupMovesTheRowAndUndoesTheLaterSteps()
    {
        ScriptedMessageSink sink;
        sink.okAnswers << true;
        Page page;
        page.dlg->OnGroupBy(GroupBy::Room);
        page.host.cleared.clear();
        QVERIFY(TypeIntoGridCell(page.Grid(), 2, kGroupColumn, "GROUP1"));
        QCOMPARE(page.GroupCells(), QStringList({"GROUP1", "GROUP1", "GROUP3"}));
        // GROUP2 lost its only row, so its system is gone as well.
        QCOMPARE(page.fixture.SystemNames(), QStringList({"GROUP1", "GROUP3"}));
        QCOMPARE(page.fixture.System(0)->m_RowList.size(), 2);
        // Moving one row asks for the shorter list, without the outdoor units step.
        QCOMPARE(page.host.cleared, QList<QList<Step>>{kAfterSystems});
        QVERIFY(sink.messages.isEmpty());
    }

    void newGroupingFromTheRightButton()
    {
        ScriptedMessageSink sink;
        sink.okAnswers << true;
        Page page;
        page.dlg->OnGroupBy(GroupBy::All);
        page.host.cleared.clear();
        QStringList items;
        ChooseFromNextMenu(CIUGroupDlg::ID_NEW_GROUPING, &items);
        // The click is on the model cell: the menu belongs to the whole line and not just to the
        // group column.
        ClickGridCell(page.Grid(), 3, kGroupModelColumn, Qt::RightButton);
        QCOMPARE(items, QStringList{Translate("New Grouping")});
        // Group1 is taken, so the new group gets the next number, and only the clicked row moves.
        QCOMPARE(page.GroupCells(), QStringList({"Group1", "Group1", "Group2"}));
        QCOMPARE(page.fixture.SystemNames(), QStringList({"Group1", "Group2"}));
        QCOMPARE(page.host.cleared, QList<QList<Step>>{kAfterSystems});
    }

    void aRowGoneFromTheProjectIsNotRegrouped()
    {
        Page page;
        page.fixture.Project().DeleteRow(&page.fixture.Row(0));
        QCOMPARE(page.dlg->RowOfLine(1), nullptr);
        // Does nothing for such a line; a remembered row pointer used here would point to freed
        // memory.
        page.dlg->OnNewGrouping(1);
        // The two rows that remain are still without a group.
        QCOMPARE(page.fixture.Groups(), QStringList({"", ""}));
    }

    void longRoomNamesShowWhole()
    {
        // Every title and text has its room: a title its longest word on a line and all its lines.
        Page page;
        page.fixture.Row(0).m_pRoom->m_szRoomName = "Open-plan office, west wing";
        page.fixture.Row(1).m_pRoom->m_szRoomName = "Reception";
        page.dlg->FillGrid();
        const CGridCtrl& grid = page.Grid();
        QCOMPARE(grid.GetItemText(1, kGroupRoomNameColumn), QString("Open-plan office, west wing"));
        // Row 0 is included, so the titles have to fit as well as the texts.
        for (int row = 0; row < grid.GetRowCount(); ++row)
            for (int column = 0; column < grid.GetColumnCount(); ++column) {
                const QSize needed = grid.NeededCellSize(row, column);
                // A column of width 0 is hidden and has no text to show whole.
                if (grid.GetColumnWidth(column) > 0)
                    QVERIFY2(grid.GetColumnWidth(column) >= needed.width() && grid.GetRowHeight(row) >= needed.height(),
                             qPrintable(grid.GetItemText(row, column)));
            }
    }

    void germanTitlesAndGroups()
    {
        // The home made by init is released first, so the two do not exist side by side and the
        // German one is in force when the page is made.
        m_home.reset();
        m_home = std::make_unique<SelectionHome>(QStringLiteral("German"));
        ScriptedMessageSink sink;
        sink.okAnswers << true;
        Page page;
        QCOMPARE(page.Grid().GetItemText(0, kGroupColumn), QString("Gruppe"));
        QCOMPARE(page.Grid().GetItemText(0, kGroupRoomNoColumn), QString("Nr."));
        QCOMPARE(page.dlg->GroupByButton().text(), QString("GRUPPIEREN NACH"));
        page.dlg->OnGroupBy(GroupBy::All);
        // The name of a new group is translated too, and not only the titles.
        QCOMPARE(page.GroupCells(), QStringList(3, "Gruppe1"));
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_MAIN(IUGroupDlgTest)
#include "tst_IUGroupDlg.moc"
