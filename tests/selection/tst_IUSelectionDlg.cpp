// The indoor-unit selection page on its own: the lines of the rows with merged room cells and
// misfit marks, the series and type pictures, the type and model pop-ups, the number of units of a
// room, the copy command, and rows that disappear while a pop-up is open.
#include "selection/IUSelectionDlg.h"

#include "SelectionHome.h"
#include "SelectionRows.h"
#include "building/CopyIUDlg.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"
#include "selection/ListCtrlDlg.h"
#include "selection/PicListDlg.h"
#include "shell/main/GeometryReport.h"
#include "shell/pages/PagesHost.h"
#include "shell/pictures/PictureStatic.h"
#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/ReportCtrl.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/GridDriver.h"
#include "support/window/WhenOpened.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Stands in for the page host and only records the calls. One entry is added per call, so a test
// sees both which steps were cleared and how many calls it took.
class StepsHost : public CPagesHost {
public:
    QList<QList<Step>> cleared;
    void ClearReachedSteps(const QList<Step>& steps) override { cleared << steps; }
};

// A project of one floor: the rooms' cooling loads (W) and numbers of rows.
struct Building {
    // The member initialiser runs before the constructor's body, so the project already exists
    // when the body calls AddFloor(), which is given no project.
    std::unique_ptr<CProject> project = std::make_unique<CProject>();
    QList<CRoom*> rooms;

    // Each pair gives a room its load and its number of rows. {{"6000", 3}, {"2500", 1}} makes
    // rows 0 to 2 for the first room and row 3 for the second.
    Building(const QList<QPair<QString, int>>& roomsAndRows)
    {
        CFloor* floor = AddFloor();
        for (const auto& [load, rows] : roomsAndRows) {
            CRoom* room = AddTypedRoom(*floor, load);
            project->SetRoomRowCount(room, rows);
            rooms << room;
        }
        // Sorted once, after the last room has its rows. The tests count on this order when they
        // address a row by its index.
        project->SortRowList();
    }
    CRowData& Row(int i) const { return *project->m_RowList[i]; }
};

// Both ends are included: columns 7 to 11 give five texts, and first equal to last gives one.
QStringList LineTexts(const CGridCtrl& grid, int row, int first, int last)
{
    QStringList texts;
    for (int column = first; column <= last; ++column)
        texts << grid.GetItemText(row, column);
    return texts;
}


// Presses and releases a picture of the type pop-up, as a click does.
void ClickPicture(CPicListDlg& popup, int index)
{
    QTest::mousePress(popup.Picture(index), Qt::LeftButton);
    QTest::mouseRelease(popup.Picture(index), Qt::LeftButton);
}

// The line counts from 0 in the order of the list. visualItemRect() answers in viewport
// coordinates, which is why the click goes to the viewport and not to the list itself.
void ClickModel(CListCtrlDlg& popup, int line)
{
    CReportCtrl& list = popup.List();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.visualItemRect(list.topLevelItem(line)).center());
}

// Only the corner is mapped, the size stays as it is. QRect's bottom() and right() are the last
// pixels inside, so a neighbour that touches the cell begins at bottom() + 1 or right() + 1.
QRect GlobalCell(const CGridCtrl& grid, int row, int column)
{
    const QRect cell = grid.GetCellRect(row, column);
    return QRect(grid.viewport()->mapToGlobal(cell.topLeft()), cell.size());
}
} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so each starts
// with a new home. m_host belongs to the test object and lasts through all of them, so what it
// recorded has to be cleared by the test that reads it.
class IUSelectionDlgTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<SelectionHome>(); }
    // Runs after the test function has returned, so its local page and project are already
    // destroyed when the home goes.
    void cleanup() { m_home.reset(); }

    void linesOfSharedRooms();
    void misfitsShowARedMark();
    void seriesAndRefrigerants();
    void emptyProductIndexIsNamed();
    void typeChoice_data();
    void typeChoice();
    void missingPictureKeepsOneSeries();
    void pictureNameLeadingOutIsNotRead();
    void typeOutsideTheSeriesDoesNothing();
    void modelClickWithoutTypeOpensNothing();
    void modelListMarksAndLoad_data();
    void modelListMarksAndLoad();
    void chosenModelUpdatesTheRoomsFirstLine();
    void unitCountEdits_data();
    void unitCountEdits();
    void popupsNearTheBottomOpenAbove();
    void copyToOtherRooms();
    void rowsGoneWhilePopupsAreOpen();
    void unitsAndLanguage();
    void longRoomNamesShowWhole_data();
    void longRoomNamesShowWhole();
    void destroyedPageKeepsTheRows();

private:
    // The page shown over a project, as the step machine shows it.
    std::unique_ptr<CIUSelectionDlg> ShowPage()
    {
        auto page = std::make_unique<CIUSelectionDlg>(m_host, nullptr);
        page->resize(1000, 560);
        page->show();
        // QVERIFY returns without a value and cannot be used in a function that returns the page,
        // so a window that is not exposed only leaves a warning in the log.
        if (!QTest::qWaitForWindowExposed(page.get()))
            qWarning("page not exposed");
        // No step machine runs here to announce the page, so the call is made by hand once the
        // window is up.
        page->OnPageShown();
        return page;
    }

    std::unique_ptr<SelectionHome> m_home;
    StepsHost m_host;
};

void IUSelectionDlgTest::linesOfSharedRooms()
{
    Building building({{"6000", 3}, {"2500", 1}});
    ChooseSlimDuct(building.Row(0), "LVSD-022");
    auto page = ShowPage();
    CGridCtrl& grid = page->Grid();
    // One title line, three rows of the first room and one of the second.
    QCOMPARE(grid.GetRowCount(), 5);
    QCOMPARE(grid.GetColumnCount(), 12);
    QCOMPARE(LineTexts(grid, 0, 1, 11),
             QStringList({"Room", "Floor", "No. of IUs", "Cooling Load kW", "Heating Load kW", "IU Type", "IU Model",
                          "Cooling Capacity kW", "Heating Capacity kW", "Total Cooling Capacity of IUs kW",
                          "Total Heating Capacity of IUs kW"}));
    // The empty text is column 6, which shows a picture instead. The totals equal the single
    // unit's capacities because the room's other two rows have no unit yet.
    QCOMPARE(LineTexts(grid, 1, 0, 11),
             QStringList({"!", "1001-1", "Floor1", "3", "6", "3", "", "LVSD-022", "2.2", "2.5", "2.2", "2.5"}));
    QCOMPARE(LineTexts(grid, 2, 1, 3), QStringList({"1001-2", "Floor1", "3"}));
    QCOMPARE(grid.GetItemText(3, 1), QString("1001-3"));
    QCOMPARE(LineTexts(grid, 4, 1, 5), QStringList({"1002", "Floor1", "1", "2.5", "3"}));
    // These columns belong to the room and span its rows: the rectangle is column, line, width 1
    // and height 3 for the first room. A room of one row gets a range of height 1.
    for (int column : {3, 4, 5, 10, 11}) {
        QCOMPARE(grid.GetMergedRange(1, column), QRect(column, 1, 1, 3));
        QCOMPARE(grid.GetMergedRange(4, column), QRect(column, 4, 1, 1));
    }
    // These columns belong to the single unit, so a line in the middle of the room keeps cells of
    // its own.
    for (int column : {0, 1, 2, 6, 7, 8, 9})
        QCOMPARE(grid.GetMergedRange(2, column), QRect(column, 2, 1, 1));
    QCOMPARE(grid.GetItemPicture(1, 6), GetBmpFolder() + "iu_slim_duct.bmp");
    QCOMPARE(grid.GetItemPicture(2, 6), QString());
    // The number of units can be edited on the first line of a room, whether the room has one row
    // or several.
    QVERIFY(grid.IsCellEditable(1, 3));
    QVERIFY(grid.IsCellEditable(4, 3));
    QVERIFY(!grid.IsCellEditable(1, 7));
    QVERIFY(!grid.IsCellEditable(4, 1));
    QCOMPARE(grid.GetRowHeight(2), 40);
    QCOMPARE(grid.GetTipKind(), 3);
    QCOMPARE(page->Hint().text(),
             QString("Double-click to change the number of indoor units.\nRight-click to copy the indoor unit."));
}

void IUSelectionDlgTest::misfitsShowARedMark()
{
    // 5.6 kW for 2.5 kW fails, 2.8 kW passes; a room of two is judged by its total.
    Building building({{"2500", 1}, {"2500", 1}, {"6000", 2}});
    ChooseSlimDuct(building.Row(0), "LVSD-056");
    ChooseSlimDuct(building.Row(1), "LVSD-028");
    // Two units of 1.5 kW give 3 kW for a load of 6 kW, so both lines of the room must carry the
    // mark, not just the first.
    ChooseSlimDuct(building.Row(2), "LVSD-015");
    ChooseSlimDuct(building.Row(3), "LVSD-015");
    auto page = ShowPage();
    CGridCtrl& grid = page->Grid();
    const QColor red(255, 0, 0);
    QCOMPARE(LineTexts(grid, 1, 0, 0) + LineTexts(grid, 2, 0, 0) + LineTexts(grid, 3, 0, 0) + LineTexts(grid, 4, 0, 0),
             QStringList({"!", "", "!", "!"}));
    for (int column = 0; column < 12; ++column) {
        // The comparison works both ways: eleven columns must be red, and column 6, the picture's,
        // must not be.
        QCOMPARE(grid.GetItemFgColour(1, column) == red, column != 6);
        QCOMPARE(grid.GetItemFgColour(4, column) == red, column != 6);
        QVERIFY(grid.GetItemFgColour(2, column) != red);
    }
}

void IUSelectionDlgTest::seriesAndRefrigerants()
{
    Building building({{"2500", 1}});
    auto page = ShowPage();
    QComboBox& series = page->SeriesCombo();
    QComboBox& refrigerant = page->RefrigerantCombo();
    QCOMPARE(series.count(), 3);
    QCOMPARE(series.currentText(), QString("LUMRA VX"));
    QCOMPARE(refrigerant.currentText(), QString("R410A"));
    QCOMPARE(page->Series().m_nKind, 2);
    QCOMPARE(page->PictureList().PictureCount(), 7);

    // findText() gives -1 for a name that is not in the list, which would empty the choice, so the
    // checks that follow also prove that the series is offered. Changing the series refills the
    // refrigerants and selects R410A again.
    series.setCurrentIndex(series.findText("LUMRA Mini"));
    QCOMPARE(refrigerant.count(), 3);
    QCOMPARE(refrigerant.currentText(), QString("R410A"));
    QCOMPARE(page->Series().m_nKind, 2);
    refrigerant.setCurrentIndex(refrigerant.findText("R32"));
    // m_nKind follows the refrigerant within the series: 2 for R410A, 1 for R32 and 0 for R290.
    // The pictures change along with it, three types for R32 and two for R290.
    QCOMPARE(page->Series().m_nKind, 1);
    QCOMPARE(page->Series().m_szSeries, QString("LUMRA Mini"));
    QCOMPARE(page->PictureList().Names(),
             QStringList({"iu_multi_wall.bmp", "iu_multi_cassette.bmp", "iu_multi_duct.bmp"}));
    QCOMPARE(page->PictureList().GetProductName(1), QString("Multi Compact Cassette"));
    refrigerant.setCurrentIndex(refrigerant.findText("R290"));
    QCOMPARE(page->Series().m_nKind, 0);
    QCOMPARE(page->PictureList().PictureCount(), 2);
}

void IUSelectionDlgTest::emptyProductIndexIsNamed()
{
    Building building({{"2500", 1}});
    ScriptedMessageSink sink;
    {
        // First the counter-check: with the index still filled, showing the page says nothing. The
        // block destroys this page before the index is emptied.
        auto page = ShowPage();
        QCOMPARE(sink.messages, QStringList());
    }
    // A catalogue whose "_INDEX" holds no rows starts: the step that needs it says why nothing can be chosen.
    GetHexlonCore()->m_ProductIndex.m_arIndexContent.clear();
    auto page = ShowPage();
    QCOMPARE(sink.messages, QStringList{"The catalogue lists no products: its table \"_INDEX\" is empty. "
                                        "Install Lumra again to restore its catalogue."});
}

void IUSelectionDlgTest::typeChoice_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("picture");
    QTest::addColumn<bool>("kept");
    // The row starts with the slim duct of LUMRA VX, which is picture 2. Kept means that the model
    // survives the click, and that takes both the same type and the same series, as the third case
    // shows.
    QTest::newRow("same type") << "LUMRA VX" << 2 << true;
    QTest::newRow("other type") << "LUMRA VX" << 4 << false;
    QTest::newRow("same type of another series") << "LUMRA VR" << 2 << false;
}

void IUSelectionDlgTest::typeChoice()
{
    QFETCH(QString, series);
    QFETCH(int, picture);
    QFETCH(bool, kept);
    ScriptedMessageSink sink;
    Building building({{"2500", 1}});
    CRowData& row = building.Row(0);
    ChooseSlimDuct(row, "LVSD-028");
    auto page = ShowPage();
    // For LUMRA VX this changes nothing, since the page opens on that series. The row's own unit
    // still belongs to LUMRA VX when the pop-up of another series opens.
    page->SeriesCombo().setCurrentIndex(page->SeriesCombo().findText(series));
    CGridCtrl& grid = page->Grid();

    ClickGridCell(grid, 1, 6);
    CPicListDlg& popup = page->PictureList();
    QVERIFY(popup.isVisible());
    // topRight() is the last pixel inside the cell, so one pixel more puts the pop-up directly
    // beside it.
    QCOMPARE(popup.geometry().topLeft(), GlobalCell(grid, 1, 6).topRight() + QPoint(1, 0));
    const QString name = popup.Names()[picture];
    ClickPicture(popup, picture);
    QVERIFY(!popup.isVisible());
    QCOMPARE(row.m_szIUStyle, name);
    QCOMPARE(row.m_Unit.m_szContents, series);
    // The cell shows the picture from its full path, as a fill does.
    QCOMPARE(grid.GetItemPicture(1, 6), GetBmpFolder() + name);
    if (kept) {
        QCOMPARE(row.m_Unit.m_szModel, QString("LVSD-028"));
        // 2.8 kW fits the load of 2.5 kW, so the mark stays empty, and with one unit the totals
        // repeat its own capacities.
        QCOMPARE(LineTexts(grid, 1, 0, 11),
                 QStringList({"", "1001", "Floor1", "1", "2.5", "3", "", "LVSD-028", "2.8", "3.2", "2.8", "3.2"}));
    } else {
        QCOMPARE(row.m_Unit.m_szModel, QString());
        // Without a model, the model name, both capacities and both totals go blank, five cells in
        // a row. A line without a model counts as a misfit.
        QCOMPARE(LineTexts(grid, 1, 7, 11), QStringList(5, QString()));
        QCOMPARE(grid.GetItemText(1, 0), QString("!"));
    }
    QVERIFY(sink.messages.isEmpty());
}

// A series with a missing picture: the pop-up still offers that series, the missing one blank.
void IUSelectionDlgTest::missingPictureKeepsOneSeries()
{
    m_home->RemovePicture("iu_multi_cassette.bmp");
    ScriptedMessageSink sink;
    Building building({{"2500", 1}});
    auto page = ShowPage();
    // The missing picture is not among those loaded when the page opens, so the message may come
    // only after the series has been changed.
    QVERIFY(sink.messages.isEmpty());
    QComboBox& refrigerant = page->RefrigerantCombo();
    page->SeriesCombo().setCurrentIndex(page->SeriesCombo().findText("LUMRA Mini"));
    refrigerant.setCurrentIndex(refrigerant.findText("R32"));
    // Two choices are made here, the series and then the refrigerant, and together they must
    // report the failure exactly once.
    QCOMPARE(sink.messages, QStringList({"Picture load failed!"}));
    CPicListDlg& popup = page->PictureList();
    // The missing picture keeps its place among the names. If it were dropped, the duct would move
    // from index 2 to 1 and a click would choose by the wrong index.
    QCOMPARE(popup.Names(), QStringList({"iu_multi_wall.bmp", "iu_multi_cassette.bmp", "iu_multi_duct.bmp"}));

    ClickGridCell(page->Grid(), 1, 6);
    QVERIFY(popup.Picture(1)->pixmap().isNull());
    QVERIFY(!popup.Picture(2)->pixmap().isNull());
    ClickPicture(popup, 2);
    CRowData& row = building.Row(0);
    QCOMPARE(row.m_Unit.m_szProductName, QString("Multi Slim Duct"));
    QCOMPARE(row.m_Unit.m_szRefrigerant, QString("R32"));
    QCOMPARE(row.m_Unit.m_nStyle, 1);
}

// A catalogue picture name leading out of the picture folder reads nothing, though the file it
// names exists: the page says the picture failed and the pop-up's line stays blank.
void IUSelectionDlgTest::pictureNameLeadingOutIsNotRead()
{
    // Seen from the bmp folder, "../outside.bmp" is this very copy. A blank picture therefore
    // comes from the name being refused and not from a file that cannot be found.
    QVERIFY(QFile::copy(m_home->FilePath("bmp/iu_multi_cassette.bmp"), m_home->FilePath("outside.bmp")));
    CMultiVariableProduct* mini = GetHexlonCore()->m_ProductIndex.FindMultiVariableProduct("LUMRA Mini", "R32");
    QVERIFY(mini);
    // The loop takes references, so the new name is written into the product index itself, before
    // the page reads it for this series.
    for (CIndexContent& type : mini->m_arInContent)
        if (type.m_szBmp == "iu_multi_cassette.bmp")
            type.m_szBmp = "../outside.bmp";
    ScriptedMessageSink sink;
    Building building({{"2500", 1}});
    auto page = ShowPage();
    QComboBox& refrigerant = page->RefrigerantCombo();
    page->SeriesCombo().setCurrentIndex(page->SeriesCombo().findText("LUMRA Mini"));
    refrigerant.setCurrentIndex(refrigerant.findText("R32"));
    QCOMPARE(sink.messages, QStringList({"Picture load failed!"}));
    CPicListDlg& popup = page->PictureList();
    // The name is still listed as the catalogue gives it, so the indexes of the other types hold.
    // Only its picture has no path, and the picture before it loads as usual.
    QCOMPARE(popup.Names(), QStringList({"iu_multi_wall.bmp", "../outside.bmp", "iu_multi_duct.bmp"}));
    ClickGridCell(page->Grid(), 1, 6);
    QVERIFY(popup.Picture(1)->m_szPicturePath.isEmpty());
    QVERIFY(popup.Picture(1)->pixmap().isNull());
    QVERIFY(!popup.Picture(0)->pixmap().isNull());
}

void IUSelectionDlgTest::typeOutsideTheSeriesDoesNothing()
{
    Building building({{"2500", 1}});
    CRowData& row = building.Row(0);
    ChooseSlimDuct(row, "LVSD-028");
    auto page = ShowPage();
    // Without a clicked row nothing is applied.
    page->ApplyIUType(0);
    QCOMPARE(row.m_szIUStyle, QString("iu_slim_duct.bmp"));
    // Now there is a current row, so what stops the calls below is the index alone. LUMRA VX has
    // seven pictures, 0 to 6, which makes 7 the first index past the end.
    ClickGridCell(page->Grid(), 1, 6);
    for (int index : {-1, 7, 100})
        page->ApplyIUType(index);
    QCOMPARE(row.m_szIUStyle, QString("iu_slim_duct.bmp"));
    QCOMPARE(row.m_Unit.m_szModel, QString("LVSD-028"));
}

void IUSelectionDlgTest::modelClickWithoutTypeOpensNothing()
{
    Building building({{"2500", 1}, {"2500", 1}});
    // The second row gets a type but no model. That is enough to open the list, while the first
    // row has no type and so no table of models to show.
    ChooseSlimDuct(building.Row(1));
    auto page = ShowPage();
    ClickGridCell(page->Grid(), 1, 7);
    QVERIFY(!page->ModelList().isVisible());
    QVERIFY(!page->PictureList().isVisible());
    ClickGridCell(page->Grid(), 2, 7);
    QVERIFY(page->ModelList().isVisible());
    QCOMPARE(page->ModelList().Table(), QString("LVI_SLIMDUCT"));
    // Another cell closes it.
    ClickGridCell(page->Grid(), 2, 2);
    QVERIFY(!page->ModelList().isVisible());
}

void IUSelectionDlgTest::modelListMarksAndLoad_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("nearest");
    // Slim ducts: 1.5, 2.2, 2.8, 3.6, 4.5, 5.6, 7.1 kW.
    QTest::newRow("tie takes the first") << "2500" << 1 << "LVSD-022";
    QTest::newRow("exact") << "3600" << 1 << "LVSD-036";
    // A room of two units: each is chosen for half the room's load, not the whole.
    QTest::newRow("shared room") << "9000" << 2 << "LVSD-045";
}

void IUSelectionDlgTest::modelListMarksAndLoad()
{
    QFETCH(QString, load);
    QFETCH(int, rows);
    Building building({{load, rows}});
    ChooseSlimDuct(building.Row(rows - 1), "LVSD-056");
    auto page = ShowPage();
    ClickGridCell(page->Grid(), rows, 7);
    CListCtrlDlg& list = page->ModelList();
    QVERIFY(list.isVisible());
    QCOMPARE(list.List().GetItemCount(), 7);
    QTEST(list.List().GetItemText(list.NearestRow(), 0), "nearest");
    // In none of the cases is the nearest model the current one, LVSD-056, so the red text and the
    // blue background are checked on two different lines.
    QCOMPARE(list.List().GetItemTextColor(list.NearestRow(), 3), QColor(255, 0, 0));
    QCOMPARE(list.List().GetItemText(list.CurrentRow(), 0), QString("LVSD-056"));
    QCOMPARE(list.List().GetItemBkColor(list.CurrentRow(), 1), QColor(34, 88, 215));
    QCOMPARE(list.List().GetColumnWidth(CListCtrlDlg::kPrice), 120);
    QCOMPARE(list.List().GetItemText(0, CListCtrlDlg::kPrice), QString("600"));
    // Below the cell, moved left only as far as the screen needs.
    const QRect cell = GlobalCell(page->Grid(), rows, 7);
    QCOMPARE(list.geometry().top(), cell.bottom() + 1);
    // The second value is the left edge at which the list ends on the screen's last pixel: with
    // right() at 1919 and a width of 600 it is 1320, and 1320 + 600 - 1 is 1919. The smaller of
    // the two wins, so a list that fits stays aligned with the cell.
    QCOMPARE(list.geometry().left(), std::min(cell.left(), list.screen()->availableGeometry().right() - list.width() + 1));
}

void IUSelectionDlgTest::chosenModelUpdatesTheRoomsFirstLine()
{
    Building building({{"2000", 1}, {"5000", 2}});
    ChooseSlimDuct(building.Row(1), "LVSD-028");
    ChooseSlimDuct(building.Row(2));
    auto page = ShowPage();
    CGridCtrl& grid = page->Grid();
    // Only the first of the room's two units has a model, so the total is that unit's own 2.8 kW,
    // short of the 5 kW load.
    QCOMPARE(LineTexts(grid, 2, 10, 11), QStringList({"2.8", "3.2"}));
    QCOMPARE(grid.GetItemText(3, 0), QString("!"));

    ClickGridCell(grid, 3, 7);
    // Lines count from 0 through 1.5, 2.2, 2.8 and 3.6 kW.
    ClickModel(page->ModelList(), 3);  // LVSD-036
    QVERIFY(!page->ModelList().isVisible());
    CRowData& row = building.Row(2);
    QCOMPARE(row.m_Unit.m_szModel, QString("LVSD-036"));
    QCOMPARE(row.m_Unit.m_szCapacitySCoolLoad, QString("2.70"));
    QCOMPARE(row.m_Unit.m_szPrice, QString("780"));
    QCOMPARE(LineTexts(grid, 3, 7, 9), QStringList({"LVSD-036", "3.6", "4"}));
    // The room's totals stand on its first line, the top of the merged cells.
    QCOMPARE(LineTexts(grid, 2, 10, 11), QStringList({"6.4", "7.2"}));
    // 6.4 kW for 5 kW fits: both lines lose their mark.
    QCOMPARE(grid.GetItemText(2, 0), QString());
    QCOMPARE(grid.GetItemText(3, 0), QString());
    QCOMPARE(grid.GetItemFgColour(3, 7), QColor(Qt::black));
}

void IUSelectionDlgTest::unitCountEdits_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("piped");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");  // -1 no question expected, 0 Cancel, 1 OK
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("raised") << 1 << false << "3" << -1 << "" << 3 << true;
    // Typing the number the room already has is valid but changes nothing, so no later step is
    // cleared.
    QTest::newRow("one is accepted") << 1 << false << "1" << -1 << "" << 1 << false;
    QTest::newRow("zero") << 2 << false << "0" << -1 << "The value should be over 1." << 2 << false;
    QTest::newRow("text") << 2 << false << "many" << -1 << "Please enter a number." << 2 << false;
    QTest::newRow("huge") << 2 << false << "2000000000" << -1 << "The value should not be over 100." << 2 << false;
    // Neither asks whether to remove a unit.
    QTest::newRow("beyond the reals") << 2 << false << "1e400" << -1 << "Please enter a number." << 2 << false;
    QTest::newRow("largest real") << 2 << false << "1e308" << -1 << "The value should not be over 100." << 2 << false;
    QTest::newRow("comma") << 2 << false << "12,5" << -1 << "Please enter a whole number between 1 and 100." << 2
                           << false;
    // Lowering the number removes units, so it asks first. Only OK changes the rows and clears the
    // later steps; Cancel leaves the room at three.
    QTest::newRow("lowered, OK") << 3 << false << "1" << 1 << "" << 1 << true;
    QTest::newRow("lowered, Cancel") << 3 << false << "1" << 0 << "" << 3 << false;
    QTest::newRow("piped room") << 2 << true << "3" << -1 << "System have been piping drawed,Cannot be modified" << 2
                                << false;
}

void IUSelectionDlgTest::unitCountEdits()
{
    QFETCH(int, rows);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(int, rowsAfter);
    ScriptedMessageSink sink;
    // The answer must be waiting before the cell is edited, because the question comes up while
    // TypeIntoGridCell() is still running.
    if (answer >= 0)
        sink.okAnswers.enqueue(answer == 1);
    Building building({{"2500", 1}, {"6000", rows}});
    QFETCH(bool, piped);
    if (piped)
        DrawIntoSystem(*building.project, building.Row(rows));  // the room's last row
    auto page = ShowPage();
    CGridCtrl& grid = page->Grid();

    QVERIFY(TypeIntoGridCell(grid, 2, 3, typed));
    QFETCH(QString, message);
    QCOMPARE(sink.messages, message.isEmpty() ? QStringList() : QStringList({Translate(message)}));
    QCOMPARE(sink.questions.size(), answer >= 0 ? 1 : 0);
    QCOMPARE(building.project->CountRoomRows(building.rooms[1]), rowsAfter);
    // The title line and the first room's line come on top: three units make five lines.
    QCOMPARE(grid.GetRowCount(), rowsAfter + 2);
    // After a refused entry the cell must show the old number again, not the text that was typed.
    QCOMPARE(grid.GetItemText(2, 3), QString::number(rowsAfter));
    QCOMPARE(building.project->CountRoomRows(building.rooms[0]), 1);
    QFETCH(bool, cleared);
    // One change must lead to one call that names all four later steps in this order. Four calls
    // of one step each would not match.
    const QList<Step> later = {Step::PipingDrawing, Step::Controllers, Step::Wiring, Step::Result};
    QCOMPARE(m_host.cleared, cleared ? QList<QList<Step>>({later}) : QList<QList<Step>>());
    // The host outlives this data row, so an entry left here would be counted in the next one.
    m_host.cleared.clear();
}

void IUSelectionDlgTest::popupsNearTheBottomOpenAbove()
{
    Building building({{"2500", 1}});
    ChooseSlimDuct(building.Row(0));
    auto page = ShowPage();
    const QRect available = page->screen()->availableGeometry();
    // The first line ends just above the screen's bottom.
    page->move(page->pos().x(), page->pos().y() + available.bottom() - GlobalCell(page->Grid(), 1, 7).bottom() - 2);
    const QRect cell = GlobalCell(page->Grid(), 1, 7);
    // Makes sure the move really took place. With more room left under the cell, the pop-ups could
    // open below it and the checks that follow would not test the turn upwards.
    QVERIFY(cell.bottom() <= available.bottom());
    QVERIFY(cell.bottom() > available.bottom() - 20);

    ClickGridCell(page->Grid(), 1, 7);
    CListCtrlDlg& list = page->ModelList();
    QVERIFY(list.isVisible());
    QCOMPARE(list.geometry().bottom(), cell.top() - 1);
    QVERIFY(available.contains(list.geometry()));

    // The model list is still open at this point, and the type pop-up must find its own place
    // above the same line.
    ClickGridCell(page->Grid(), 1, 6);
    const QRect typeCell = GlobalCell(page->Grid(), 1, 6);
    CPicListDlg& pictures = page->PictureList();
    QVERIFY(pictures.isVisible());
    QCOMPARE(pictures.geometry().bottom(), typeCell.top() - 1);
    QVERIFY(available.contains(pictures.geometry()));
}

void IUSelectionDlgTest::copyToOtherRooms()
{
    ScriptedMessageSink sink;
    Building building({{"2500", 1}, {"2500", 1}, {"5000", 2}});
    ChooseSlimDuct(building.Row(0), "LVSD-028");
    auto page = ShowPage();
    CGridCtrl& grid = page->Grid();
    QStringList offered;
    // Registered before the click, because the menu and the dialog are handled while
    // ClickGridCell() is still running. That is also why the captured local list can be compared
    // straight afterwards.
    WhenOpened([&offered](QWidget* window) {
        auto* menu = qobject_cast<QMenu*>(window);
        // A failed QVERIFY leaves only this lambda, not the test. The comparison of the offered
        // texts then fails as well, since they are missing.
        QVERIFY(menu);
        offered << menu->actions().first()->text();
        // Return triggers the active action, so one has to be set before the key is sent.
        menu->setActiveAction(menu->actions().first());
        // The dialog's handler must also be in place before the key press that opens it.
        WhenOpened([&offered](QWidget* dialog) {
            auto* copy = qobject_cast<CCopyIUDlg*>(dialog);
            QVERIFY(copy);
            offered << copy->windowTitle();
            copy->List().topLevelItem(0)->setSelected(true);
            copy->List().topLevelItem(2)->setSelected(true);
            copy->CopyButton().click();
            copy->reject();
        });
        QTest::keyClick(menu, Qt::Key_Return);
    });
    ClickGridCell(grid, 1, 2, Qt::RightButton);
    QCOMPARE(offered, QStringList({"Copy to...", "1001 Copy to..."}));
    QCOMPARE(sink.messages, QStringList({"Unit copy finished"}));
    QCOMPARE(grid.GetItemText(2, 7), QString("LVSD-028"));
    QCOMPARE(grid.GetItemText(3, 7), QString());
    QCOMPARE(grid.GetItemText(4, 7), QString("LVSD-028"));
    QCOMPARE(grid.GetItemPicture(4, 6), GetBmpFolder() + "iu_slim_duct.bmp");
    QCOMPARE(LineTexts(grid, 3, 10, 11), QStringList({"2.8", "3.2"}));
}

// A project opened (or rows deleted) while a pop-up is open: the pop-up acts on no row.
void IUSelectionDlgTest::rowsGoneWhilePopupsAreOpen()
{
    ScriptedMessageSink sink;
    Building building({{"2500", 1}, {"2500", 1}});
    ChooseSlimDuct(building.Row(0), "LVSD-028");
    ChooseSlimDuct(building.Row(1), "LVSD-028");
    const QString path = m_home->FilePath("other.csp");
    // Saved with both units in place, so loading the file later brings back equal rows as new
    // objects.
    QVERIFY(building.project->SaveProject(path));
    auto page = ShowPage();

    ClickGridCell(page->Grid(), 1, 7);
    QVERIFY(page->ModelList().isVisible());
    QVERIFY(page->CurrentRow());
    QVERIFY(building.project->LoadProject(path));
    // The first line would be another model than LVSD-028, so a wrongly applied choice would show
    // up in the loop below.
    ClickModel(page->ModelList(), 0);
    QVERIFY(!page->CurrentRow());
    QVERIFY(!page->ModelList().isVisible());
    for (const CRowData* row : std::as_const(building.project->m_RowList))
        QCOMPARE(row->m_Unit.m_szModel, QString("LVSD-028"));

    // The grid was filled before the load and has to be filled again before its lines stand for
    // the new rows.
    page->FillGrid();
    ClickGridCell(page->Grid(), 2, 6);
    QVERIFY(page->PictureList().isVisible());
    // Deletes exactly the row whose pop-up is open. The choice must not fall to the remaining row
    // either, which the check of its type below covers.
    building.project->DeleteRow(&building.Row(1));
    ClickPicture(page->PictureList(), 0);
    QVERIFY(!page->PictureList().isVisible());
    QCOMPARE(building.Row(0).m_szIUStyle, QString("iu_slim_duct.bmp"));
    // The grid still shows the deleted row: a click on it refills instead of using it.
    ClickGridCell(page->Grid(), 2, 7);
    QVERIFY(!page->ModelList().isVisible());
    // The title line and the one row that is left.
    QCOMPARE(page->Grid().GetRowCount(), 2);
    QVERIFY(sink.messages.isEmpty());
}

void IUSelectionDlgTest::unitsAndLanguage()
{
    Building building({{"2500", 1}});
    ChooseSlimDuct(building.Row(0), "LVSD-028");
    auto page = ShowPage();
    // Index 1 switches the loads and capacities from kW to W: 2.5 becomes 2500 and 2.8 becomes
    // 2800.
    building.project->m_nUnitIndex = 1;
    page->OnUnitsChanged();
    CGridCtrl& grid = page->Grid();
    QCOMPARE(LineTexts(grid, 0, 4, 5), QStringList({"Cooling Load W", "Heating Load W"}));
    QCOMPARE(LineTexts(grid, 0, 8, 9), QStringList({"Cooling Capacity W", "Heating Capacity W"}));
    QCOMPARE(LineTexts(grid, 1, 4, 11), QStringList({"2500", "3000", "", "LVSD-028", "2800", "3200", "2800", "3200"}));

    // Reset first, so that the old home is gone before the new one is built. A plain assignment
    // would build the new one while the old one still existed.
    m_home.reset();
    m_home = std::make_unique<SelectionHome>("German");
    page->ApplyLanguageCaptions();
    QCOMPARE(grid.GetItemText(0, 7), QString::fromUtf8("Innengerätemodell"));
    // The change of language rebuilds the titles and must keep the unit chosen before it.
    QVERIFY(grid.GetItemText(0, 4).endsWith(" W"));
    // Long German words widen their columns rather than break.
    const QFontMetrics metrics(grid.font());
    for (int column = 1; column < 12; ++column)
        for (const QString& word : grid.GetItemText(0, column).split(' ', Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(word) < grid.GetColumnWidth(column), qPrintable(word));
    QVERIFY(grid.GetColumnWidth(6) > 90);
    QVERIFY(page->Hint().text().startsWith(QString::fromUtf8("Doppelklick")));
}

void IUSelectionDlgTest::longRoomNamesShowWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"English", "German", "Russian"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void IUSelectionDlgTest::longRoomNamesShowWhole()
{
    // Room names and models as long as an office's: the geometry report finds every title and
    // text of the grid whole, titles broken between words only.
    QFETCH(QString, language);
    // init() has already made a home in its default language. It is replaced before the project
    // and the page are made, so both are built in the language under test.
    m_home.reset();
    m_home = std::make_unique<SelectionHome>(language);
    // The first room has two rows and both get the long name, which makes three long names to be
    // found in the report.
    Building building({{"6000", 2}, {"2500", 1}});
    for (int i : {0, 1})
        building.Row(i).m_szRoomName = "1001 Reception and waiting area";
    building.Row(2).m_szRoomName = "1002 Open-plan office";
    ChooseSlimDuct(building.Row(0), "LVSD-022");
    auto page = ShowPage();
    // Narrower than the size ShowPage() gives, to press the columns. The events are processed so
    // that the new size is in effect before the report measures the grid.
    page->resize(814, 610);
    QCoreApplication::processEvents();
    QTemporaryDir folder;
    const QString path = folder.filePath("geometry.txt");
    QVERIFY(CGeometryReport(*page, path).Write());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList rooms;
    for (const QString& row : QString::fromUtf8(file.readAll()).split('\n')) {
        const QStringList parts = row.split('\t');
        // Other lines of the report have a different kind or number of fields and are skipped.
        // Field 2 is the text, and fields 5 and 6 must be at least as large as fields 7 and 8.
        if (parts.size() != 12 || (parts[0] != "header" && parts[0] != "cell"))
            continue;
        if (parts[2].contains("Reception") || parts[2].contains("Open-plan"))
            rooms << parts[2];
        QVERIFY2(parts[5].toInt() >= parts[7].toInt() && parts[6].toInt() >= parts[8].toInt(), qPrintable(row));
    }
    // Shows that the loop really met the cells. If no line of the report matched the expected
    // form, the checks above would pass without having compared anything.
    QCOMPARE(rooms.size(), 3);
}

void IUSelectionDlgTest::destroyedPageKeepsTheRows()
{
    Building building({{"2500", 2}});
    ChooseSlimDuct(building.Row(0), "LVSD-028");
    auto page = ShowPage();
    // The page works on the project's rows but does not own them, so destroying it must leave
    // their number and the chosen model as they were.
    page.reset();
    QCOMPARE(building.project->m_RowList.size(), 2);
    QCOMPARE(building.Row(0).m_Unit.m_szModel, QString("LVSD-028"));
}

QTEST_MAIN(IUSelectionDlgTest)
#include "tst_IUSelectionDlg.moc"
