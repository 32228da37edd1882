/*
 * Drives the room load estimate pane through its real widgets and checks both the grid's texts and
 * the strings stored in the room. Before each test init() shows the pane for one office, so the
 * grid has titles in row 0 and the room in row 1, with loads worked out as area times index. The
 * tests then type and click as a user would, or change the room or the project's unit directly,
 * followed by RefreshGrid() where the grid is to show it. The roomEdited signal tells whether an
 * edit was taken.
 */
#include "building/LoadEstimateDlg.h"
#include "building/LoadListDlg.h"
#include "building/core/EstimateEntry.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/IconCheckButton.h"
#include "support/JunkNumbers.h"
#include "support/window/CatalogueHome.h"
#include "support/window/GridColumns.h"
#include "support/window/GridDriver.h"
#include "support/ScriptedMessageSink.h"

#include <QSignalSpy>
#include <QTreeWidget>
#include <QTest>

class LoadEstimateDlgTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init() and cleanup() around each test function and again for each of its data
    // rows, so no row sees what an earlier one did to the room or the unit.
    void init();
    void cleanup();
    void gridLayout();
    void longRoomNameShowsWhole();
    void columnsInSightAt1024_data();
    void columnsInSightAt1024();
    void figuresInTheLoadUnit_data();
    void figuresInTheLoadUnit();
    void directEntryHidesAreaAndIndex();
    void typedLoadsKeptWhileTicked();
    void loadLeftAsShownKeepsItsWatts_data();
    void loadLeftAsShownKeepsItsWatts();
    void rightClickOpensTheList();
    void rightClickWhileTickedOpensNothing();
    void typedAreaSetsBothAreas();
    void refusedTexts_data();
    void refusedTexts();
    void listedIndexTypedInAnyUnit();
    void typedNameShownAndTold();
    void programRefreshTellsNothing();
    void clearedPaneShowsTitlesOnly();

private:
    // The pane holds a bare pointer to m_room, so it must go first. Members are destroyed in
    // reverse order of declaration, which gives the same order as cleanup().
    std::unique_ptr<CProject> m_project;
    std::unique_ptr<CRoom> m_room;
    std::unique_ptr<CLoadEstimateDlg> m_pane;
};

namespace {
// Reads row 1, which exists only while the pane has a room. Hidden columns are included, as the
// loop goes by column count and not by width.
QStringList RowTexts(const CGridCtrl& grid)
{
    QStringList texts;
    for (int column = 0; column < grid.GetColumnCount(); ++column)
        texts << grid.GetItemText(1, column);
    return texts;
}
} // namespace

void LoadEstimateDlgTest::init()
{
    // The project is not passed to the pane, yet the pane's figures follow its m_nUnitIndex, so it
    // is set up before the pane is made.
    m_project = std::make_unique<CProject>();
    m_project->m_nUnitIndex = 1;  // W
    m_room = std::make_unique<CRoom>();
    m_room->m_szRoomName = "Office";
    // Both areas start equal. The loads the tests expect come from these texts: 50 x 120 = 6000 W
    // cooling and 50 x 80 = 4000 W heating.
    m_room->m_szArea = m_room->m_szEstimateArea = "50";
    m_room->m_szIndex = "120";
    m_room->m_szHeatIndex = "80";
    m_pane = std::make_unique<CLoadEstimateDlg>();
    m_pane->resize(800, 300);
    m_pane->show();
    // If the window does not show, init() returns here and QtTest skips the test function, so no
    // test runs on a pane without its room.
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
    // RefreshGrid() reads the room through this pointer, fills row 1 and stores the estimated
    // loads back in m_szLoad and m_szHeatLoad.
    m_pane->m_pRoom = m_room.get();
    m_pane->RefreshGrid();
}

void LoadEstimateDlgTest::cleanup()
{
    // The pane goes before the room it points to.
    m_pane.reset();
    m_room.reset();
    m_project.reset();
}

// Columns run: 0 row number, 1 name, 2 area, 3 and 4 cooling and heating index, 5 and 6 cooling
// and heating load. The other tests address cells by these numbers.
void LoadEstimateDlgTest::gridLayout()
{
    const CGridCtrl& grid = m_pane->Grid();
    QCOMPARE(grid.GetRowCount(), 2);
    QCOMPARE(grid.GetColumnCount(), 7);
    QCOMPARE(grid.GetFixedRowCount(), 1);
    QCOMPARE(grid.GetFixedColumnCount(), 1);
    // Every column shown, as wide as its title's longest word and its texts need, side by side.
    for (int column = 0; column < 7; ++column)
        QVERIFY(grid.GetColumnWidth(column) > 0);
    QCOMPARE(ColumnsOutOfSight(grid), QString());
    // The room's row has a set height, while the title row may grow past 40 when titles wrap onto
    // more lines.
    QCOMPARE(grid.GetRowHeight(1), 40);
    QVERIFY(grid.GetRowHeight(0) >= 40);
    QCOMPARE(grid.GetFixedBkColor(), QColor(52, 174, 204));
    QCOMPARE(grid.GetGridBkColor(), QColor(230, 235, 238));
    QCOMPARE(grid.GetGridLineColor(), QColor(Qt::black));
    QCOMPARE(grid.GetItemText(0, 3), QString("Estimated Cooling Load Index W/m^2"));
    QCOMPARE(grid.GetItemText(0, 6), QString("Heating Load W"));
    QCOMPARE(m_pane->DirectEntryBox().text(), QString("Input Room Load Directly"));
    // The whole title row shows: the grid is as high as its two rows.
    QVERIFY(grid.height() >= grid.GetRowHeight(0) + grid.GetRowHeight(1));
}

void LoadEstimateDlgTest::longRoomNameShowsWhole()
{
    // Its column widens to the name; every title keeps its words whole.
    m_room->m_szRoomName = "1001 Reception and waiting area";
    m_pane->RefreshGrid();
    const CGridCtrl& grid = m_pane->Grid();
    // Both rows are measured, since a column must hold its title's words as well as the room's
    // text. Columns of zero width are hidden and have no size to meet.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            if (grid.GetColumnWidth(column) > 0)
                QVERIFY2(grid.GetColumnWidth(column) >= grid.NeededCellSize(row, column).width()
                             && grid.GetRowHeight(row) >= grid.NeededCellSize(row, column).height(),
                         qPrintable(grid.GetItemText(row, column)));
}

void LoadEstimateDlgTest::columnsInSightAt1024_data()
{
    // One row a language, because translated titles differ in the width their longest word needs.
    QTest::addColumn<QString>("language");
    for (const char* language : {"English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                 "Polish", "Chinese", "Portuguese"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The pane as the load page leaves it in a 1024 x 768 window, after it was wider: every column
// as wide as its title's longest word and its texts need, all side by side, without a room and
// with one; and so when the pane was given that width while hidden.
void LoadEstimateDlgTest::columnsInSightAt1024()
{
    QFETCH(QString, language);
    // Made before the captions are applied and alive to the end of the test, so that the titles
    // are set while the language is in place.
    CatalogueHome home(language);
    m_pane->ClearRoom();
    m_pane->ApplyLanguageCaptions();
    m_pane->resize(619, 300);
    QCOMPARE(ColumnsOutOfSight(m_pane->Grid()), QString());
    m_pane->m_pRoom = m_room.get();
    m_pane->RefreshGrid();
    QCOMPARE(ColumnsOutOfSight(m_pane->Grid()), QString());

    // Going back to 800 makes the later 619 a real change of size. Qt holds back a hidden widget's
    // resize event until it is shown, so the columns have to come out right after show() and not
    // just after resize().
    m_pane->resize(800, 300);
    m_pane->hide();
    m_pane->resize(619, 300);
    m_pane->ClearRoom();
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
    QCOMPARE(ColumnsOutOfSight(m_pane->Grid()), QString());
}

void LoadEstimateDlgTest::figuresInTheLoadUnit_data()
{
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("title");
    // The unit index stands for 0 kW, 1 W, 2 Btu/h and 3 kcal/h. It changes the two load columns,
    // while the indexes and their titles stay in W/m^2.
    QTest::newRow("W") << 1 << QStringList({"1", "Office", "50", "120", "80", "6000", "4000"})
                       << "Estimated Cooling Load Index W/m^2";
    QTest::newRow("kW") << 0 << QStringList({"1", "Office", "50", "120", "80", "6", "4"})
                        << "Estimated Cooling Load Index W/m^2";
    // loads as every grid shows a room's: Btu/h in whole hundreds, kcal/h whole, one format a column
    QTest::newRow("Btu/h") << 2 << QStringList({"1", "Office", "50", "120", "80", "20500", "13600"})
                           << "Estimated Cooling Load Index W/m^2";
    // 6000 W is about 5159.1 kcal/h and 4000 W about 3439.4, shown whole. In the row above, 6000 W
    // is about 20473 Btu/h, which goes to 20500.
    QTest::newRow("kcal/h") << 3 << QStringList({"1", "Office", "50", "120", "80", "5159", "3439"})
                            << "Estimated Cooling Load Index W/m^2";
}

void LoadEstimateDlgTest::figuresInTheLoadUnit()
{
    QFETCH(int, unitIndex);
    QFETCH(QStringList, row);
    QFETCH(QString, title);
    m_project->m_nUnitIndex = unitIndex;
    // The load titles name the unit, so captions and figures both have to be renewed after it
    // changes.
    m_pane->ApplyLanguageCaptions();
    m_pane->RefreshGrid();
    QCOMPARE(RowTexts(m_pane->Grid()), row);
    QCOMPARE(m_pane->Grid().GetItemText(0, 3), title);
    // The unit affects the display alone: the room keeps its loads in watts.
    QCOMPARE(m_room->m_szLoad, QString("6000"));
    QCOMPARE(m_room->m_szHeatLoad, QString("4000"));
}

void LoadEstimateDlgTest::directEntryHidesAreaAndIndex()
{
    CGridCtrl& grid = m_pane->Grid();
    QSignalSpy edited(m_pane.get(), &CLoadEstimateDlg::roomEdited);
    QVERIFY(m_pane->DirectEntryBox().isEnabled());
    QTest::mouseClick(&m_pane->DirectEntryBox(), Qt::LeftButton);
    // Ticked means m_bLoadCalculate is 0: the loads are typed and no longer estimated. The user's
    // click counts as one edit of the room.
    QCOMPARE(m_room->m_bLoadCalculate, 0);
    QCOMPARE(edited.count(), 1);
    // Zero width hides a column, and the read-only state also bars its cell from editing.
    for (int column : {2, 3, 4}) {
        QCOMPARE(grid.GetColumnWidth(column), 0);
        QCOMPARE(grid.GetItemState(1, column) & GVIS_READONLY, unsigned(GVIS_READONLY));
    }
    for (int column : {1, 5, 6}) {
        QVERIFY(grid.IsCellEditable(1, column));
        QCOMPARE(grid.GetItemState(1, column) & GVIS_MODIFIED, unsigned(GVIS_MODIFIED));
    }
    // No recalculation from area x index while the loads are typed.
    m_room->m_szIndex = "200";
    m_pane->RefreshGrid();
    QCOMPARE(grid.GetItemText(1, 5), QString("6000"));
    QVERIFY(m_pane->DirectEntryBox().isChecked());

    // Unticking estimates at once from the index set above, so the 6000 gives way to 10000 in both
    // the cell and the room.
    QTest::mouseClick(&m_pane->DirectEntryBox(), Qt::LeftButton);
    QCOMPARE(m_room->m_bLoadCalculate, 1);
    for (int column : {2, 3, 4})
        QVERIFY(grid.GetColumnWidth(column) > 0);
    QCOMPARE(ColumnsOutOfSight(grid), QString());
    QVERIFY(grid.IsCellEditable(1, 2));
    QVERIFY(!grid.IsCellEditable(1, 5));
    QCOMPARE(grid.GetItemText(1, 5), QString("10000"));
    QCOMPARE(m_room->m_szLoad, QString("10000"));
}

// A typed load goes to m_szLoad and also to entry 12 of m_dbCoolLoad. The index is not worked back
// from it: 7500 W over 50 m2 would be 150, yet 120 stays.
void LoadEstimateDlgTest::typedLoadsKeptWhileTicked()
{
    QTest::mouseClick(&m_pane->DirectEntryBox(), Qt::LeftButton);
    QVERIFY(TypeIntoGridCell(m_pane->Grid(), 1, 5, "7500"));
    QCOMPARE(m_room->m_szLoad, QString("7500"));
    QCOMPARE(m_room->m_dbCoolLoad[12], 7500.0);
    QCOMPARE(m_room->m_szIndex, QString("120"));
    QCOMPARE(m_pane->Grid().GetItemText(1, 5), QString("7500"));
}

void LoadEstimateDlgTest::rightClickOpensTheList()
{
    CGridCtrl& grid = m_pane->Grid();
    ClickGridCell(grid, 1, 3, Qt::RightButton);
    CLoadListDlg& list = m_pane->LoadList();
    QVERIFY(list.isVisible());
    // The list's place is measured from the grid's corner and turned into screen coordinates.
    QCOMPARE(list.pos(), grid.mapToGlobal(QPoint(120, 42)));
    // A left click on the grid puts it away.
    ClickGridCell(grid, 1, 1);
    QVERIFY(!list.isVisible());
}

void LoadEstimateDlgTest::rightClickWhileTickedOpensNothing()
{
    QTest::mouseClick(&m_pane->DirectEntryBox(), Qt::LeftButton);
    ClickGridCell(m_pane->Grid(), 1, 5, Qt::RightButton);
    QVERIFY(!m_pane->LoadList().isVisible());
    // Without a room only the title row is left, so the second click has to land on row 0.
    m_pane->ClearRoom();
    ClickGridCell(m_pane->Grid(), 0, 3, Qt::RightButton);
    QVERIFY(!m_pane->LoadList().isVisible());
}

void LoadEstimateDlgTest::typedAreaSetsBothAreas()
{
    QSignalSpy edited(m_pane.get(), &CLoadEstimateDlg::roomEdited);
    // Made different from the estimate area, so the checks show that the typed 30 reaches both.
    // The load follows as 30 x 120 = 3600 W, and the whole edit is told once.
    m_room->m_szArea = "45";
    QVERIFY(TypeIntoGridCell(m_pane->Grid(), 1, 2, "30"));
    QCOMPARE(m_room->m_szArea, QString("30"));
    QCOMPARE(m_room->m_szEstimateArea, QString("30"));
    QCOMPARE(m_room->m_szLoad, QString("3600"));
    QCOMPARE(m_pane->Grid().GetItemText(1, 5), QString("3600"));
    QCOMPARE(edited.count(), 1);
}

void LoadEstimateDlgTest::refusedTexts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letters in the area") << 2 << "abc" << "Please enter a number." << "50";
    QTest::newRow("area with its unit") << 2 << "40 m2" << "Please enter a number." << "50";
    QTest::newRow("negative area") << 2 << "-30" << "Please enter a number between 0 and 100000." << "50";
    QTest::newRow("letters in the index") << 3 << "high" << "Please enter a number." << "120";
    QTest::newRow("negative heating index") << 4 << "-1" << "Please enter a number between 0 and 2000 W/m^2." << "80";
    // Indexed by grid column, like the kept texts below.
    const QString range[] = {"", "", "Please enter a number between 0 and 100000.",
                             "Please enter a number between 0 and 2000 W/m^2.", "Please enter a number between 0 and 2000 W/m^2.",
                             "Please enter a number between 0 and 1e+08.", "Please enter a number between 0 and 1e+08."};
    // An entry without a value is no number and expects the plain message; one with a value
    // expects its column's range. This holds as long as no value above 100 lies inside a tested
    // column's range: 5000, say, would be a valid area.
    for (const JunkNumber& junk : JunkNumbers()) {
        // The numbers in every column's range are taken; an emptied cell ends no edit.
        if ((junk.value && *junk.value >= 0 && *junk.value <= 100) || junk.typed.isEmpty())
            continue;
        // The loads' columns are read-only while the loads are estimated.
        for (int column = 2; column <= 4; ++column) {
            const QString kept = QStringList{"", "", "50", "120", "80", "6000", "4000"}[column];
            QTest::addRow("%s in column %d", junk.name, column)
                << column << junk.typed << (junk.value ? range[column] : QString("Please enter a number.")) << kept;
        }
    }
    QTest::newRow("index beyond any room's") << 3 << "110000" << "Please enter a number between 0 and 2000 W/m^2."
                                             << "120";
}

void LoadEstimateDlgTest::refusedTexts()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, kept);
    // Has to exist before the edit to catch its message. The whole list is compared below, so a
    // second message would fail the test too.
    ScriptedMessageSink sink;
    QSignalSpy edited(m_pane.get(), &CLoadEstimateDlg::roomEdited);
    QVERIFY(TypeIntoGridCell(m_pane->Grid(), 1, column, typed));
    QCOMPARE(sink.messages, QStringList(message));
    QCOMPARE(m_pane->Grid().GetItemText(1, column), kept);
    // A refused text changes nothing: the cell goes back to its old text, the room keeps its
    // values and roomEdited stays silent.
    QCOMPARE(m_room->m_szEstimateArea, QString("50"));
    QCOMPARE(m_room->m_szIndex, QString("120"));
    QCOMPARE(m_room->m_szHeatIndex, QString("80"));
    QCOMPARE(m_room->m_szLoad, QString("6000"));
    QCOMPARE(edited.count(), 0);
}

void LoadEstimateDlgTest::listedIndexTypedInAnyUnit()
{
    // The index list's 110 W/m2 typed while loads show in kW gives 5.5 kW for 50 m2.
    m_project->m_nUnitIndex = 0;
    m_pane->ApplyLanguageCaptions();
    m_pane->RefreshGrid();
    // The index is in W/m^2 whatever the load unit, so 110 is scaled neither when typed nor when
    // shown.
    QVERIFY(TypeIntoGridCell(m_pane->Grid(), 1, 3, "110"));
    QCOMPARE(m_room->m_szIndex, QString("110"));
    QCOMPARE(m_pane->Grid().GetItemText(1, 3), QString("110"));
    QCOMPARE(m_pane->Grid().GetItemText(1, 5), QString("5.5"));
    ClickGridCell(m_pane->Grid(), 1, 3, Qt::RightButton);
    const QString listTitle = m_pane->LoadList().findChild<QTreeWidget*>()->headerItem()->text(1);
    // simplified() turns line breaks into spaces, so a title broken over lines still matches.
    QVERIFY2(listTitle.simplified().endsWith("W/m^2"), qPrintable(listTitle));
}

void LoadEstimateDlgTest::loadLeftAsShownKeepsItsWatts_data()
{
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("shown");
    // 12345 W is 12.345 kW, shown as 12.35, which read back would be 12350 W. In Btu/h it is about
    // 42123, shown as 42100, which would read back as about 12338 W.
    QTest::newRow("kW") << 0 << "12.35";
    QTest::newRow("Btu/h") << 2 << "42100";
}

// The cell shows the load rounded; committing it unchanged must not store the rounded figure.
void LoadEstimateDlgTest::loadLeftAsShownKeepsItsWatts()
{
    QFETCH(int, unitIndex);
    QFETCH(QString, shown);
    m_project->m_nUnitIndex = unitIndex;
    // Ticked first: while loads are estimated the column is read-only, and RefreshGrid() would
    // replace 12345 with area times index.
    QTest::mouseClick(&m_pane->DirectEntryBox(), Qt::LeftButton);
    m_room->m_szLoad = "12345";
    m_pane->RefreshGrid();
    QCOMPARE(m_pane->Grid().GetItemText(1, 5), shown);
    // Made after the tick, whose own roomEdited would otherwise be counted.
    QSignalSpy edited(m_pane.get(), &CLoadEstimateDlg::roomEdited);
    QVERIFY(TypeIntoGridCell(m_pane->Grid(), 1, 5, shown));
    QCOMPARE(m_room->m_szLoad, QString("12345"));
    QCOMPARE(edited.count(), 0);
}

void LoadEstimateDlgTest::typedNameShownAndTold()
{
    QSignalSpy edited(m_pane.get(), &CLoadEstimateDlg::roomEdited);
    QVERIFY(TypeIntoGridCell(m_pane->Grid(), 1, 1, "Meeting"));
    QCOMPARE(m_room->m_szRoomName, QString("Meeting"));
    QCOMPARE(edited.count(), 1);
}

void LoadEstimateDlgTest::programRefreshTellsNothing()
{
    QSignalSpy ended(&m_pane->Grid(), &CGridCtrl::editEnded);
    QSignalSpy edited(m_pane.get(), &CLoadEstimateDlg::roomEdited);
    QSignalSpy toggled(&m_pane->DirectEntryBox(), &QAbstractButton::toggled);
    // With the flag changed in the room, RefreshGrid() has to tick the box itself. QAbstractButton
    // emits toggled for changes made by code too, so the refresh must keep it quiet, or it would
    // pass for a user's edit.
    m_room->m_bLoadCalculate = 0;
    m_pane->RefreshGrid();
    m_pane->ApplyLanguageCaptions();
    // Runs pending events, so that a signal sent late is counted as well.
    QCoreApplication::processEvents();
    QVERIFY(m_pane->DirectEntryBox().isChecked());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(edited.count(), 0);
    QCOMPARE(toggled.count(), 0);
}

void LoadEstimateDlgTest::clearedPaneShowsTitlesOnly()
{
    // The pane drops its pointer, but the room still belongs to the test.
    m_pane->ClearRoom();
    QVERIFY(!m_pane->m_pRoom);
    QCOMPARE(m_pane->Grid().GetRowCount(), 1);
    QVERIFY(!m_pane->DirectEntryBox().isEnabled());
    // A refresh with a null m_pRoom must not bring the room's row back.
    m_pane->RefreshGrid();
    QCOMPARE(m_pane->Grid().GetRowCount(), 1);
}

QTEST_MAIN(LoadEstimateDlgTest)
#include "tst_LoadEstimateDlg.moc"
