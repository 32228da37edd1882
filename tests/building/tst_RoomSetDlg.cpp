// The room editor: items added and changed through the kind chooser and the property pages, the
// loads in the tree list, the schedule link and the load diagram.
#include "BuildingFixtures.h"
#include "TreeDriver.h"

#include "building/LoadDiagramDlg.h"
#include "building/LoadDialog.h"
#include "building/RoomSetDlg.h"
#include "building/SetTimeDlg.h"
#include "building/core/LoadItemPages.h"
#include "foundation/Language.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Floor.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "shell/widgets/BarChart.h"
#include "shell/widgets/OptionTree.h"
#include "shell/widgets/WrappedText.h"
#include "support/JunkNumbers.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/PagesFixture.h"
#include "support/window/WhenOpened.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>

namespace {
// Compared word for word with the message the pane gives, so a change of the pane's wording has to
// be made here too.
const QString kModifyRefused = QStringLiteral(
    "The page shown is not the page of the selected row, so nothing was changed. Click the row to show its page.");

// Chooser entries.
enum { kRoom, kWall, kWindow, kRoof, kGround, kInnerWall, kPeople, kEquipment, kLight, kFood, kWater, kInfiltration,
       // The values are the chooser's indexes, as Choose hands them straight to the combo box.
       // Loops run from kWall to kFreshAir to cover the item kinds, so kRoom has to stay first and
       // kFreshAir last. The step texts of pageOfAnotherKindChangesNothing use the same values as
       // plain digits.
       kFreshAir };

// The pane on its own with one empty room, for tests that need no building page around it. Members
// are destroyed in reverse order, so the pane goes first and the project with its room after it;
// dlg must therefore stay declared below home. The sink lies between them and collects the
// messages the pane gives.
struct Editor {
    explicit Editor(const QString& language = QStringLiteral("English")) : home(language)
    {
        // 0 is the detailed method, under which the loads come from the room's items, and unit 1
        // is W. Both are set before the pane is shown, so the tests can expect whole watts unless
        // they change the unit.
        home.Project().m_nLoadCalculation = 0;
        home.Project().m_nUnitIndex = 1;
        room = AddFloor()->AddRoom();
        dlg.resize(900, 500);
        // The pane is really shown at a fixed size, because ClickRow needs rows that are laid out
        // and have a place on the screen.
        dlg.show();
        dlg.OnPaneShown();
        dlg.SetCurrentRoom(room);
    }
    CProject& project() { return home.Project(); }

    PagesFixture home;
    ScriptedMessageSink sink;
    CRoom* room;
    CRoomSetDlg dlg;
};

// Picks an entry as a user would. Qt emits activated for a user's choice but not for
// setCurrentIndex, so it is emitted by hand. That also covers choosing the entry that is already
// current, where the index does not change and setCurrentIndex alone would tell nobody.
void Choose(CRoomSetDlg& dlg, int index)
{
    dlg.KindChooser().setCurrentIndex(index);
    emit dlg.KindChooser().activated(index);
}

// The room row for -1, else the item row at the place.
QTreeWidgetItem* Row(const CRoomSetDlg& dlg, int item = -1)
{
    // An empty tree gives null, and so does a place past the last item, since
    // QTreeWidgetItem::child returns null there. Callers can thus test whether a row exists.
    QTreeWidgetItem* room = dlg.LoadTree().topLevelItem(0);
    return room && item >= 0 ? room->child(item) : room;
}

void ClickRow(CRoomSetDlg& dlg, int item = -1)
{
    // QVERIFY returns from the function it stands in without a value, so a helper that uses it has
    // to be void.
    QTreeWidgetItem* row = Row(dlg, item);
    QVERIFY(row);
    // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not
    // to the tree widget, whose header would shift the place.
    QTest::mouseClick(dlg.LoadTree().viewport(), Qt::LeftButton, {},
                      dlg.LoadTree().visualItemRect(row).center());
}

// The rows as "text | cooling | heating | sensible".
QStringList RowTexts(const CRoomSetDlg& dlg)
{
    // The iterator goes depth first, so entry 0 is the room's row and entry 1 its first item.
    // Tests that read value(1) rely on this.
    QStringList rows;
    for (QTreeWidgetItemIterator it(&dlg.LoadTree()); *it; ++it)
        rows << QStringList{(*it)->text(0), (*it)->text(1), (*it)->text(2), (*it)->text(3)}.join(" | ");
    return rows;
}

// The control beside a row of the property page, counted from 0 under the page's one heading. It
// gives null while no page is built; callers cast it to the control they expect, and the cast
// gives null for another type.
QWidget* PageField(const CRoomSetDlg& dlg, int row)
{
    QTreeWidgetItem* heading = dlg.Options().Heading(0);
    return heading ? dlg.Options().ValueControl(heading->child(row)) : nullptr;
}

// Replaces the field's whole text at once, without key presses and so without the signals Qt sends
// for a user's editing. The new text counts when ADD or MODIFY reads the page.
void Type(const CRoomSetDlg& dlg, int row, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(PageField(dlg, row));
    QVERIFY(edit);
    edit->setText(text);
}

// Row 2 of the wall page, after the area and K. It is fetched anew at each call, so no test holds
// on to a control across a change of page.
QComboBox* Orientation(const CRoomSetDlg& dlg)
{
    return qobject_cast<QComboBox*>(PageField(dlg, 2));
}

// A column title as one line (the list wraps long ones).
QString Title(const CRoomSetDlg& dlg, int column)
{
    return dlg.LoadTree().headerItem()->text(column).replace('\n', ' ');
}

// The item's input texts as "key=text", in the order LoadItemInputs gives them, for example
// "m_szArea=10.0". The comparison is one of texts, so "10.0" and "10" differ. The entries point
// into the item itself, which is why the parameter is not const.
QStringList Inputs(CParameterBase& item)
{
    QStringList texts;
    for (const LoadItemInput& input : LoadItemInputs(item))
        texts << QString::fromLatin1(input.key) + '=' + *input.text;
    return texts;
}

// An item without a schedule gives a null pointer and so an empty list. Two such lists compare
// equal, which lets the same check run for kinds with and without a schedule.
QList<double> Schedule(CParameterBase& item)
{
    const double* hours = LoadItemSchedule(item);
    return hours ? QList<double>(hours, hours + kHoursPerDay) : QList<double>();
}

// Takes the array by reference, so the compiler refuses one of another length, and copies it into
// a list: two lists compare value by value, where two arrays would compare as addresses.
QList<double> Profile(const double (&hours)[kHoursPerDay])
{
    return QList<double>(hours, hours + kHoursPerDay);
}

// A food item of this many watts every hour.
CParameterFood* AddFood(CRoom& room, const QString& watts)
{
    // One person at a share of 1 makes the load equal to the heat given: 1 x 1 x 300 is 300 W. The
    // item goes straight into the room and past the pane, so the tree shows it after the next
    // RefreshLoadTree and not before.
    auto* food = new CParameterFood;
    food->m_szPeopleNum = QStringLiteral("1");
    food->m_szPrecentCo = QStringLiteral("1");
    food->m_szSensibleHeat = watts;
    room.AddItem(food);
    return food;
}

// Opens the schedule editor from the page's link row (row 1 of the people, equipment and light
// pages), runs the action on it and closes it with OK or Cancel.
void EditSchedule(CRoomSetDlg& dlg, const std::function<void(CSetTimeDlg&)>& action, bool ok)
{
    bool opened = false;
    // Registered before the link is clicked, because the click is expected to come back only once
    // the editor is closed. The callback holds references to this function's locals, and opened
    // can be checked right after the click for the same reason.
    WhenOpened([&](QWidget* window) {
        auto* editor = qobject_cast<CSetTimeDlg*>(window);
        opened = editor != nullptr;
        if (!editor) {
            // A window of another type is closed as well, so the click can come back; opened then
            // stays false and the check below fails.
            window->close();
            return;
        }
        action(*editor);
        ok ? editor->OkButton().click() : editor->CancelButton().click();
        QVERIFY(!editor->isVisible());
    });
    dlg.Options().linkClicked(dlg.Options().Heading(0)->child(1));
    QVERIFY(opened);
}
} // namespace

// QtTest calls a slot ending in _data first and then runs the test of the same name once for each
// row it added. Each run makes its own project and pane, so no run depends on what another one
// left.
class RoomSetDlgTest : public QObject {
    Q_OBJECT
private slots:
    void addWithThePageDefaults_data();
    void addWithThePageDefaults();
    void foodDefaultsGiveEightyWatts();
    void modifyWithoutAChangeKeepsTheItem_data();
    void modifyWithoutAChangeKeepsTheItem();
    void modifyTakesTheTypedValues();
    void typedJunkIsRefusedAndTheOldValueKept_data();
    void typedJunkIsRefusedAndTheOldValueKept();
    void secondModifyTakesItsValuesToo();
    void modifyWithoutASelectedRowSaysSo();
    void orientationStoredAsTheEnglishKey_data();
    void orientationStoredAsTheEnglishKey();
    void loadColumnsFollowTheDisplayUnit_data();
    void loadColumnsFollowTheDisplayUnit();
    void roomRowShowsTheMethodInForce();
    void pageOfAnotherKindChangesNothing_data();
    void pageOfAnotherKindChangesNothing();
    void roomPage();
    void rowsInTheOrderOfTheItems();
    void deleteRemovesTheSelectedItemOnly();
    void rowTitlesNameTheirUnits_data();
    void rowTitlesNameTheirUnits();
    void waterTemperatureIsShownOnly();
    void scheduleLinkEditsTheSchedule();
    void scheduleCancelKeepsTheLink();
    void diagramInTheDisplayUnit_data();
    void diagramInTheDisplayUnit();
    void deletedRoomLeavesThePaneHarmless_data();
    void deletedRoomLeavesThePaneHarmless();
    void buildingPageCarriesUnitAndLanguageChanges();
    void captionsFitInEveryLanguage_data();
    void captionsFitInEveryLanguage();
    void pageReadableInEveryLanguage_data();
    void pageReadableInEveryLanguage();
};

// The inputs are the texts a new item must hold when nothing was typed, in the order of its input
// list. They are compared as text, so the defaults of the pages are fixed here to the last digit.
void RoomSetDlgTest::addWithThePageDefaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("columns");  // which of cooling, heating, sensible the row fills
    QTest::newRow("wall") << int(kWall) << QStringList{"m_szArea=10.0", "m_szK=1.5", "m_szDirection=EAST"} << "CH-";
    QTest::newRow("window") << int(kWindow)
                            << QStringList{"m_szArea=10.0", "m_szK=1.5", "m_szDirection=EAST", "m_szInShadeCo=1.0"}
                            << "CH-";
    QTest::newRow("roof") << int(kRoof) << QStringList{"m_szArea=10.0", "m_szK=1.5"} << "CH-";
    QTest::newRow("ground") << int(kGround)
                            << QStringList{"m_szArea=10.0", "m_szK=1.5", "m_szSummerDifferentTemp=10",
                                           "m_szWinterDifferentTemp=8"}
                            << "CH-";
    QTest::newRow("inner wall") << int(kInnerWall)
                                << QStringList{"m_szArea=10.0", "m_szK=1.5", "m_szSummerDifferentTemp=10",
                                               "m_szWinterDifferentTemp=8"}
                                << "CH-";
    QTest::newRow("people") << int(kPeople) << QStringList{"m_szBodyCount=2.0"} << "C-S";
    QTest::newRow("equipment") << int(kEquipment) << QStringList{"m_szPower=50.0"} << "C--";
    QTest::newRow("light") << int(kLight) << QStringList{"m_szPower=50.0"} << "C--";
    QTest::newRow("food") << int(kFood) << QStringList{"m_szPeopleNum=10.0", "m_szPrecentCo=0.89", "m_szSensibleHeat=9"}
                          << "C-S";
    QTest::newRow("water") << int(kWater) << QStringList{"m_szArea=10.0", "m_szK=20.0"} << "C--";
    QTest::newRow("infiltration") << int(kInfiltration)
                                  << QStringList{"m_szFrequencyHourly=0.7", "m_szHourPeople=10.0",
                                                 "m_szInflitratedAirVolumn=3.0"}
                                  << "CHS";
    QTest::newRow("fresh air") << int(kFreshAir) << QStringList{"m_szFrequencyHourly=300"} << "CHS";
}

void RoomSetDlgTest::addWithThePageDefaults()
{
    QFETCH(int, kind);
    QFETCH(QStringList, inputs);
    QFETCH(QString, columns);
    Editor e;
    Choose(e.dlg, kind);
    // The chooser's index and the kind number of a page or item are two numberings.
    // PageOfChooserIndex leads from the first to the second, and ChooserIndexOfKind leads back.
    QCOMPARE(e.dlg.ShownPageKind(), PageOfChooserIndex(kind).kind);
    e.dlg.AddButton().click();
    QCOMPARE(e.room->Items().size(), 1);
    CParameterBase& item = *e.room->Items()[0];
    // The item must know its room as well as stand in the room's list.
    QCOMPARE(item.m_pRoom, e.room);
    QCOMPARE(Inputs(item), inputs);
    // Kinds with a schedule start at 100 percent in all the hours of the day; the others have none
    // and are passed over.
    if (LoadItemSchedule(item))
        QCOMPARE(Schedule(item), QList<double>(kHoursPerDay, 100.0));
    QTreeWidgetItem* row = Row(e.dlg, 0);
    QVERIFY(row);
    QCOMPARE(e.dlg.ItemOfRow(row), &item);
    QString filled;
    for (int column = 1; column <= 3; ++column)
        filled += row->text(column).isEmpty() ? '-' : columns[column - 1];
    QCOMPARE(filled, columns);
    // Shown in W as every page shows a load: kW to two decimals.
    QCOMPARE(row->text(1), LoadToCapacityDisplay(item.FormatCoolLoad(), 1));
    // With a single item in the room, the room's own row shows the room's total, formatted by the
    // same function as the item's row.
    QCOMPARE(Row(e.dlg)->text(1), LoadToCapacityDisplay(e.room->FormatCoolLoad(), 1));
    QVERIFY(e.sink.messages.isEmpty());
}

void RoomSetDlgTest::foodDefaultsGiveEightyWatts()
{
    Editor e;
    Choose(e.dlg, kFood);
    e.dlg.AddButton().click();
    CParameterBase& food = *e.room->Items().value(0);
    // 10 people x 0.89 x 9 W is 80.1 W in each hour, shown as 80. The product is grouped as
    // written because the lists are compared exactly, and another grouping could differ in the
    // last bit.
    QCOMPARE(Profile(food.m_dbCoolLoad), QList<double>(kHoursPerDay, 9 * (10.0 * 0.89)));
    // The room's row shows a heating load of 0, while the food's own row leaves that column blank.
    QCOMPARE(RowTexts(e.dlg), (QStringList{"1001 | 80 | 0 | 80", Translate("Food") + " | 80 |  | 80"}));
}

// One run for each item kind, named by its chooser index. The room is left out, as it is not an
// item.
void RoomSetDlgTest::modifyWithoutAChangeKeepsTheItem_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = kWall; kind <= kFreshAir; ++kind)
        QTest::newRow(qPrintable(QString::number(kind))) << kind;
}

void RoomSetDlgTest::modifyWithoutAChangeKeepsTheItem()
{
    QFETCH(int, kind);
    Editor e;
    // Another item comes first, so the one under test stands in place 1. A MODIFY that worked on
    // the first item instead of the selected one would show.
    AddFood(*e.room, QStringLiteral("300"));
    // An item as a project file brings it: its own values, a schedule with a gap at noon.
    CParameterBase* item = CreateLoadItem(PageOfChooserIndex(kind).kind);
    // Each numeric field gets a value of its own, so two fields mixed up between page and item
    // would show. For a window this gives area 0.3, K 0.6, direction SOUTHWEST and shade 0.9, as
    // the direction does not advance the counter.
    int n = 0;
    for (const LoadItemInput& input : LoadItemInputs(*item))
        *input.text = qstrcmp(input.key, "m_szDirection") == 0 ? QStringLiteral("SOUTHWEST")
                                                              : QString::number(++n * 0.3);
    if (double* hours = LoadItemSchedule(*item))
        hours[12] = 40;
    e.room->AddItem(item);
    // The item was put into the room directly, so the tree must be rebuilt before its row can be
    // read and clicked.
    e.dlg.RefreshLoadTree();
    const QStringList inputs = Inputs(*item);
    const QList<double> schedule = Schedule(*item);
    const QStringList rows = RowTexts(e.dlg);
    ClickRow(e.dlg, 1);
    QCOMPARE(e.dlg.ShownPageKind(), item->m_nStyle);
    QCOMPARE(e.dlg.KindChooser().currentIndex(), kind);
    e.dlg.ModifyButton().click();
    // The same pointer in the same place: MODIFY writes into the existing item and neither
    // replaces nor moves it.
    QCOMPARE(e.room->Items(), (QList<CParameterBase*>{e.room->Items()[0], item}));
    QCOMPARE(Inputs(*item), inputs);
    QCOMPARE(Schedule(*item), schedule);
    QCOMPARE(RowTexts(e.dlg), rows);
    QVERIFY(e.sink.messages.isEmpty());
}

void RoomSetDlgTest::modifyTakesTheTypedValues()
{
    Editor e;
    Choose(e.dlg, kGround);
    e.dlg.AddButton().click();
    // With the page's defaults this is 1.5 x 10 x 10, so 150 W.
    const QString before = Row(e.dlg, 0)->text(1);
    ClickRow(e.dlg, 0);
    // Page rows follow the item's inputs: 0 is the area and 3 the winter temperature difference. K
    // in row 1 and the summer difference in row 2 keep their defaults of 1.5 and 10.
    Type(e.dlg, 0, QStringLiteral("20"));
    Type(e.dlg, 3, QStringLiteral("6"));
    e.dlg.ModifyButton().click();
    auto* ground = static_cast<CParameterGround*>(e.room->Items().value(0));
    QCOMPARE(e.room->Items().size(), 1);
    QCOMPARE(ground->m_szArea, QString("20"));
    QCOMPARE(ground->m_szWinterDifferentTemp, QString("6"));
    // K 1.5 x 20 m2 x 10 K in summer, x 6 K in winter.
    QCOMPARE(RowTexts(e.dlg).value(1), Translate("Ground") + " | 300 | 180 | ");
    QVERIFY(before != Row(e.dlg, 0)->text(1));
}

// Takes from the shared junk list the texts a power must refuse, each with its message. A text
// that reads as no number has no value and gets the plain message; one that reads as, say, -5 or
// 2e7 falls outside 0 to 1e7 and gets the message naming the range.
void RoomSetDlgTest::typedJunkIsRefusedAndTheOldValueKept_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    for (const JunkNumber& junk : JunkNumbers()) {
        // The numbers the equipment's power takes are another test's.
        if (!junk.value || *junk.value < 0 || *junk.value > 1e7)
            QTest::newRow(junk.name) << junk.typed
                                     << (junk.value ? QString("Please enter a number between 0 and 1e+07.")
                                                    : QString("Please enter a number."));
    }
}

void RoomSetDlgTest::typedJunkIsRefusedAndTheOldValueKept()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Editor e;
    // ADD with a refused power adds nothing; the row shows the new item's power again.
    Choose(e.dlg, kEquipment);
    Type(e.dlg, 0, typed);
    e.dlg.AddButton().click();
    QCOMPARE(e.sink.messages, QStringList{message});
    QVERIFY(e.room->Items().isEmpty());
    QCOMPARE(qobject_cast<QLineEdit*>(PageField(e.dlg, 0))->text(), QString("50.0"));
    // MODIFY keeps the item's power.
    e.dlg.AddButton().click();
    QCOMPARE(e.room->Items().size(), 1);
    ClickRow(e.dlg, 0);
    Type(e.dlg, 0, typed);
    e.dlg.ModifyButton().click();
    // One message for each refusal and none for the ADD that succeeded in between.
    QCOMPARE(e.sink.messages, (QStringList{message, message}));
    QCOMPARE(static_cast<CParameterEquipment*>(e.room->Items()[0])->m_szPower, QString("50.0"));
    QCOMPARE(qobject_cast<QLineEdit*>(PageField(e.dlg, 0))->text(), QString("50.0"));
    // The room page keeps the room's area.
    e.room->m_szArea = "40";
    // The click on the room's row brings up the room page with the area set just above; its row 1
    // is the area, while row 0 is the name.
    ClickRow(e.dlg);
    Type(e.dlg, 1, typed);
    e.dlg.ModifyButton().click();
    QCOMPARE(e.sink.messages.size(), 3);
    QCOMPARE(e.room->m_szArea, QString("40"));
}

void RoomSetDlgTest::secondModifyTakesItsValuesToo()
{
    Editor e;
    Choose(e.dlg, kGround);
    e.dlg.AddButton().click();
    ClickRow(e.dlg, 0);
    Type(e.dlg, 0, QStringLiteral("20"));
    e.dlg.ModifyButton().click();
    // The row must still be selected after the first MODIFY. Were the selection lost when the tree
    // is brought up to date, the second MODIFY would be refused with the message that no row is
    // selected.
    QVERIFY(Row(e.dlg, 0)->isSelected());
    Type(e.dlg, 0, QStringLiteral("30"));
    e.dlg.ModifyButton().click();
    auto* ground = static_cast<CParameterGround*>(e.room->Items().value(0));
    QCOMPARE(ground->m_szArea, QString("30"));
    // K 1.5 x 30 m2 x 10 K.
    QCOMPARE(RowTexts(e.dlg).value(1).section(" | ", 1, 1), QString("450"));
    QVERIFY(e.sink.messages.isEmpty());
}

void RoomSetDlgTest::modifyWithoutASelectedRowSaysSo()
{
    Editor e;
    Choose(e.dlg, kGround);
    e.dlg.AddButton().click();
    ClickRow(e.dlg, 0);
    // Clearing the selection does not change Qt's current item, so the pane has to go by the
    // selected row and not by the current one.
    e.dlg.LoadTree().clearSelection();
    const QString area = static_cast<CParameterGround*>(e.room->Items().value(0))->m_szArea;
    Type(e.dlg, 0, QStringLiteral("30"));
    e.dlg.ModifyButton().click();
    QCOMPARE(e.sink.messages, QStringList{"No row is selected, so nothing was changed. Click the row to change first."});
    QCOMPARE(static_cast<CParameterGround*>(e.room->Items().value(0))->m_szArea, area);
}

// English runs as well as two translated languages; there the shown name and the stored key are
// the same text.
void RoomSetDlgTest::orientationStoredAsTheEnglishKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "German";
    QTest::newRow("Chinese") << "Chinese";
    QTest::newRow("English") << "English";
}

void RoomSetDlgTest::orientationStoredAsTheEnglishKey()
{
    QFETCH(QString, language);
    Editor e(language);
    // Looked up after the Editor was made with its language, since Translate answers in the
    // language in force.
    const QString north = Translate("NORTH");
    const QString west = Translate("WEST");
    // Makes sure that the language really translates the word. If it did not, storing the shown
    // text would look the same as storing the English key, and the test would prove nothing.
    if (language != QLatin1String("English"))
        QVERIFY(north != QLatin1String("NORTH"));
    // A new wall faces east, shown in the interface's language.
    Choose(e.dlg, kWall);
    QCOMPARE(Orientation(e.dlg)->currentText(), Translate("EAST"));
    QCOMPARE(Orientation(e.dlg)->count(), 8);
    for (const QString& picked : {north, west}) {
        // The kind is chosen again for each wall, so both start from a new wall's page and differ
        // in the picked direction alone.
        Choose(e.dlg, kWall);
        Orientation(e.dlg)->setCurrentIndex(Orientation(e.dlg)->findText(picked));
        e.dlg.AddButton().click();
    }
    auto* northWall = static_cast<CParameterWall*>(e.room->Items().value(0));
    auto* westWall = static_cast<CParameterWall*>(e.room->Items().value(1));
    QVERIFY(northWall && westWall);
    QCOMPARE(northWall->m_szDirection, QString("NORTH"));
    QCOMPARE(westWall->m_szDirection, QString("WEST"));
    // The row's title joins the translated direction and the translated kind, though the item
    // itself stores the English key.
    QCOMPARE(Row(e.dlg, 0)->text(0), north + ' ' + Translate("Wall"));
    // The engine sees two orientations: the same wall gains differently facing north and west.
    QVERIFY(Profile(northWall->m_dbCoolLoad) != Profile(westWall->m_dbCoolLoad));
    QVERIFY(Row(e.dlg, 0)->text(1) != Row(e.dlg, 1)->text(1));
    // A wall read from a file with its English name shows translated and keeps it.
    auto* stored = new CParameterWall;
    // SOUTHEAST is neither the page's default nor a direction picked above, so the field can only
    // have it from the stored wall.
    stored->m_szArea = QStringLiteral("12");
    stored->m_szK = QStringLiteral("1.2");
    stored->m_szDirection = QStringLiteral("SOUTHEAST");
    e.room->AddItem(stored);
    e.dlg.RefreshLoadTree();
    ClickRow(e.dlg, 2);
    QCOMPARE(Orientation(e.dlg)->currentText(), Translate("SOUTHEAST"));
    e.dlg.ModifyButton().click();
    QCOMPARE(stored->m_szDirection, QString("SOUTHEAST"));
}

void RoomSetDlgTest::loadColumnsFollowTheDisplayUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("suffix");
    // As the selection grids show a room's load, converted from the watts and rounded once: kW to
    // two decimals, W and kcal/h whole, Btu/h in whole hundreds.
    QTest::newRow("kW") << 0 << "1.23" << " kW";
    QTest::newRow("W") << 1 << "1234" << " W";
    // 1234 x 3.4119 is about 4210, rounded to the whole hundred 4200.
    QTest::newRow("Btu/h") << 2 << "4200" << " Btu/h";
    // 1 W is about 0.86 kcal/h, so 1234 W gives about 1061.
    QTest::newRow("kcal/h") << 3 << "1061" << " Kcal/h";
}

void RoomSetDlgTest::loadColumnsFollowTheDisplayUnit()
{
    QFETCH(int, unit);
    QFETCH(QString, shown);
    QFETCH(QString, suffix);
    Editor e;
    AddFood(*e.room, QStringLiteral("1234"));
    // The unit changes after the pane was first shown in W, so the refresh has to convert the
    // figures and write the column titles anew.
    e.project().m_nUnitIndex = unit;
    e.dlg.RefreshLoadTree();
    QCOMPARE(Row(e.dlg, 0)->text(1), shown);
    QCOMPARE(Row(e.dlg)->text(1), shown);
    QCOMPARE(Row(e.dlg)->text(3), shown);
    QCOMPARE(Row(e.dlg)->text(2), QString("0"));
    QCOMPARE(Title(e.dlg, 1), Translate("CoolLoad") + suffix);
    QCOMPARE(Title(e.dlg, 2), Translate("HeatLoad") + suffix);
    QCOMPARE(Title(e.dlg, 3), Translate("Sensible CoolLoad") + suffix);
    // The first column holds names and not loads, so its title carries no unit.
    QCOMPARE(Title(e.dlg, 0), Translate("Type of system"));
}

// The pane keeps its room under the estimate too, and is refreshed there on a change of units or
// language: it shows the estimate's figures and no sensible load, and leaves the room's texts as
// the estimate made them. The detailed method brings the items' figures back.
void RoomSetDlgTest::roomRowShowsTheMethodInForce()
{
    Editor e;
    AddFood(*e.room, QStringLiteral("1000"));
    // The estimate multiplies area and index: 10 x 200 is 2000 W of cooling and 10 x 50 is 500 W
    // of heating. The food item's 1000 W is the detailed figure, so the two methods cannot be
    // taken for each other.
    e.room->m_szEstimateArea = QStringLiteral("10");
    e.room->m_szIndex = QStringLiteral("200");
    e.room->m_szHeatIndex = QStringLiteral("50");
    // The row is looked up at each call and not kept, as a refresh may build the rows anew.
    const auto texts = [&e] {
        return QStringList{Row(e.dlg)->text(1), Row(e.dlg)->text(2), Row(e.dlg)->text(3)};
    };
    e.dlg.RefreshLoadTree();
    QCOMPARE(texts(), QStringList({"1000", "0", "1000"}));
    e.project().m_nLoadCalculation = 1;
    e.dlg.RefreshLoadTree();
    QCOMPARE(texts(), QStringList({"2000", "500", ""}));
    QCOMPARE(QStringList({e.room->m_szLoad, e.room->m_szHeatLoad}), QStringList({"2000", "500"}));
    // The blank third column is a matter of display: the room keeps the sensible load of the
    // earlier detailed refresh.
    QCOMPARE(e.room->m_szSensibleLoad, QStringLiteral("1000"));
    e.project().m_nLoadCalculation = 0;
    e.dlg.RefreshLoadTree();
    QCOMPARE(texts(), QStringList({"1000", "0", "1000"}));
}

// An empty message means that the command must go through, a filled one that it must be refused
// and leave the room and its items as they were.
void RoomSetDlgTest::pageOfAnotherKindChangesNothing_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("message");
    // Steps: "add K" chooses kind K and adds it; "click N" clicks row N (-1 the room);
    // "choose K" chooses kind K; "ADD" or "MODIFY" is the command tried.
    QTest::newRow("ADD after the room row was clicked reads the room page") << "add 2; click -1; ADD" << "";
    // The digits are chooser indexes: a window (2) is added and its row clicked, then the wall
    // page (1) is brought up. The selected row is still the window, so the page's kind and the
    // row's kind differ and MODIFY must refuse.
    QTest::newRow("MODIFY of a window with the wall page shown") << "add 2; click 0; choose 1; MODIFY"
                                                                << kModifyRefused;
    // People (6) and food (9) in the same way: two kinds whose pages have different rows.
    QTest::newRow("MODIFY of people with the food page shown") << "add 6; click 0; choose 9; MODIFY"
                                                              << kModifyRefused;
    QTest::newRow("MODIFY with Room chosen reads the room page") << "add 1; choose 0; MODIFY" << "";
    // The reverse case: the room's row is selected, but the page shown belongs to a roof (3).
    QTest::newRow("MODIFY of the room with an item page shown") << "add 12; click -1; choose 3; MODIFY"
                                                                << kModifyRefused;
}

void RoomSetDlgTest::pageOfAnotherKindChangesNothing()
{
    QFETCH(QString, steps);
    QFETCH(QString, message);
    Editor e;
    e.room->m_szRoomName = QStringLiteral("Lab");
    QString room;
    QStringList items;
    // Gathers what a wrongly aimed command could change: the room's name and area, and each item's
    // inputs with the first hour of its schedule. An item without a schedule adds 0, since
    // value(0) of an empty list is 0.0.
    auto snapshot = [&] {
        room = e.room->m_szRoomName + '/' + e.room->m_szArea;
        items.clear();
        for (CParameterBase* item : e.room->Items())
            items << Inputs(*item).join(',') + QString::number(Schedule(*item).value(0));
    };
    // Steps are parted by "; " and a step's word from its number by a space, so "click -1" gives
    // the parts "click" and "-1". The command stands last and falls through to the final branch.
    for (const QString& step : steps.split("; ")) {
        const QStringList parts = step.split(' ');
        if (parts[0] == "add") {
            Choose(e.dlg, parts[1].toInt());
            e.dlg.AddButton().click();
        } else if (parts[0] == "click") {
            ClickRow(e.dlg, parts[1].toInt());
        } else if (parts[0] == "choose") {
            Choose(e.dlg, parts[1].toInt());
        } else {
            snapshot();
            // Taken before the typing below, so the comparison covers the typing and the command
            // together.
            const QString before = room + items.join('|');
            // Whatever page is shown, its first field now reads otherwise.
            Type(e.dlg, 0, QStringLiteral("77"));
            (parts[0] == "ADD" ? e.dlg.AddButton() : e.dlg.ModifyButton()).click();
            snapshot();
            QCOMPARE(e.sink.messages, message.isEmpty() ? QStringList{} : QStringList{message});
            if (!message.isEmpty())
                QCOMPARE(room + items.join('|'), before);
            else
                QCOMPARE(e.room->m_szRoomName, QString("77"));
        }
    }
}

void RoomSetDlgTest::roomPage()
{
    Editor e;
    e.room->m_szRoomName = QStringLiteral("Lab");
    // The name was written past the pane, so the room is set again to make the page read it.
    e.dlg.SetCurrentRoom(e.room);
    QCOMPARE(qobject_cast<QLineEdit*>(PageField(e.dlg, 0))->text(), QString("Lab"));
    // The food is added without a refresh, which leaves the tree with no item row. The child
    // counts below tell by this whether a command rebuilt the tree: 0 after MODIFY, 1 after ADD.
    AddFood(*e.room, QStringLiteral("500"));
    // MODIFY takes the room's data but leaves the loads shown as they were.
    Type(e.dlg, 0, QStringLiteral("Lab 2"));
    Type(e.dlg, 1, QStringLiteral("35"));
    e.dlg.ModifyButton().click();
    QCOMPARE(e.room->m_szRoomName, QString("Lab 2"));
    QCOMPARE(e.room->m_szArea, QString("35"));
    QCOMPARE(Row(e.dlg)->childCount(), 0);
    // ADD with "Room" chosen does the same and rebuilds at once.
    Type(e.dlg, 2, QStringLiteral("2.8"));
    e.dlg.AddButton().click();
    QCOMPARE(e.room->m_szHeight, QString("2.8"));
    QCOMPARE(Row(e.dlg)->childCount(), 1);
    QCOMPARE(Row(e.dlg)->text(1), QString("500"));
    // Another room current: the room page shows it, so MODIFY cannot carry the old one's data over.
    CRoom* other = e.room->m_pFloor->AddRoom();
    e.dlg.SetCurrentRoom(other);
    QCOMPARE(qobject_cast<QLineEdit*>(PageField(e.dlg, 1))->text(), other->m_szArea);
    // Nothing was typed since the other room became current, so MODIFY writes that room's own data
    // back and its name stays empty instead of becoming "Lab 2".
    e.dlg.ModifyButton().click();
    QCOMPARE(other->m_szRoomName, QString());
    // Clicking the room row after an item row: the room page, the chooser naming the room.
    e.dlg.SetCurrentRoom(e.room);
    ClickRow(e.dlg, 0);
    QCOMPARE(e.dlg.KindChooser().currentIndex(), int(kFood));
    ClickRow(e.dlg);
    // 0 is the kind number of the room page, which here agrees with the chooser's index of the
    // room.
    QCOMPARE(e.dlg.ShownPageKind(), 0);
    QCOMPARE(e.dlg.KindChooser().currentIndex(), int(kRoom));
}

void RoomSetDlgTest::rowsInTheOrderOfTheItems()
{
    Editor e;
    // Neither in the chooser's order nor in its reverse, so a list sorted by kind would not pass
    // for one in the order of adding.
    for (int kind : {kWindow, kPeople, kWall}) {
        Choose(e.dlg, kind);
        e.dlg.AddButton().click();
    }
    QStringList texts;
    for (int i = 0; i < Row(e.dlg)->childCount(); ++i)
        texts << Row(e.dlg, i)->text(0);
    QCOMPARE(texts, (QStringList{Translate("EAST") + ' ' + Translate("Window"), Translate("LoadBody"),
                                 Translate("EAST") + ' ' + Translate("Wall")}));
    QCOMPARE(Row(e.dlg)->text(0), e.room->m_szRoomNo);
    QVERIFY(Row(e.dlg)->isExpanded());
}

void RoomSetDlgTest::deleteRemovesTheSelectedItemOnly()
{
    Editor e;
    AddFood(*e.room, QStringLiteral("100"));
    AddFood(*e.room, QStringLiteral("250"));
    e.dlg.RefreshLoadTree();
    ClickRow(e.dlg);
    // With the room's own row selected, DELETE removes nothing: the room itself is the building
    // page's to delete.
    e.dlg.DeleteButton().click();
    QCOMPARE(e.room->Items().size(), 2);
    ClickRow(e.dlg, 0);
    e.dlg.DeleteButton().click();
    QCOMPARE(e.room->Items().size(), 1);
    // The total fell from 350 to the 250 W of the item left, so the rows and the sum were brought
    // up to date with the deletion.
    QCOMPARE(Row(e.dlg)->text(1), QString("250"));
    // An item goes without a question, unlike the room and the floor on the building page, whose
    // deletion the tests answer with OK.
    QVERIFY(e.sink.questions.isEmpty());
}

// Each row names a page, a row on it counted from 0 and the whole title expected there. The
// Russian rows show that the unit is translated along with the caption, from m to м and from W to
// Вт.
void RoomSetDlgTest::rowTitlesNameTheirUnits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("room height") << int(kRoom) << 2 << "English" << "Height (m)";
    QTest::newRow("design temperature") << int(kRoom) << 3 << "English" << QString::fromUtf8("Design temperature (°C)");
    QTest::newRow("wall K") << int(kWall) << 1 << "English" << QString::fromUtf8("K (W/(m²·K))");
    QTest::newRow("ground difference") << int(kGround) << 2 << "English" << "Summer temperature difference (K)";
    QTest::newRow("air changes") << int(kInfiltration) << 2 << "English" << "Air changes per hour (1/h)";
    QTest::newRow("area keeps its own unit") << int(kWall) << 0 << "English" << QString::fromUtf8("Area (m²)");
    QTest::newRow("Russian height") << int(kRoom) << 2 << "Russian" << QString::fromUtf8("Высота (м)");
    QTest::newRow("Russian wall K") << int(kWall) << 1 << "Russian" << QString::fromUtf8("K (Вт/(м²·К))");
}

void RoomSetDlgTest::rowTitlesNameTheirUnits()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, language);
    QFETCH(QString, title);
    Editor e;
    // The pane was made in English; the titles are built when the kind is chosen, so the language
    // has to be set before Choose.
    SetLanguage(language);
    Choose(e.dlg, kind);
    const QString shown = e.dlg.Options().Heading(0)->child(row)->text(0);
    // The title is copied first and the language set back before the comparison. A failing
    // QCOMPARE leaves the function at once, and later tests would otherwise run in the wrong
    // language.
    SetLanguage(QStringLiteral("English"));
    QCOMPARE(shown, title);
}

void RoomSetDlgTest::waterTemperatureIsShownOnly()
{
    Editor e;
    Choose(e.dlg, kWater);
    // Row 1 of the water page shows a temperature that the item keeps in m_szK. The user cannot
    // change it, but ADD still carries it into the item, as the last check shows.
    auto* temperature = qobject_cast<QLineEdit*>(PageField(e.dlg, 1));
    QVERIFY(temperature && temperature->isReadOnly());
    QCOMPARE(temperature->text(), QString("20.0"));
    QVERIFY(!qobject_cast<QLineEdit*>(PageField(e.dlg, 0))->isReadOnly());
    e.dlg.AddButton().click();
    // 10 m2 x 50 x 5.6 W, whatever the temperature.
    QCOMPARE(Row(e.dlg, 0)->text(1), QString("2800"));
    QCOMPARE(static_cast<CParameterWater*>(e.room->Items()[0])->m_szK, QString("20.0"));
}

void RoomSetDlgTest::scheduleLinkEditsTheSchedule()
{
    Editor e;
    Choose(e.dlg, kPeople);
    EditSchedule(
        e.dlg,
        [](CSetTimeDlg& editor) {
            // A new item's schedule opens with a bar for each hour at 100, and with the hour lists
            // set to the whole day, 0 to 23.
            QCOMPARE(editor.Chart().Bars().size(), kHoursPerDay);
            for (const CBarChart::Bar& bar : editor.Chart().Bars())
                QCOMPARE(bar.value, 100.0);
            QCOMPARE(editor.Chart().Bars().first().label, QString("0"));
            QCOMPARE(editor.Chart().Bars().last().colour, QColor(255, 255, 0));
            QCOMPARE(editor.FromList().currentText(), QString("0"));
            QCOMPARE(editor.ToList().currentText(), QString("23"));
            QCOMPARE(editor.ShareBox().text(), QString("100"));
            // The lists' indexes are the hours themselves, so this sets 8 to 16 with both ends
            // included, nine hours in all.
            editor.FromList().setCurrentIndex(8);
            editor.ToList().setCurrentIndex(16);
            editor.ShareBox().setText(QStringLiteral("50"));
            editor.SetButton().click();
            // SET shows in the chart at once, before OK closes the editor.
            QCOMPARE(editor.Chart().Bars()[8].value, 50.0);
        },
        true);
    // The link holds the values; the item takes them with ADD.
    QVERIFY(e.room->Items().isEmpty());
    e.dlg.AddButton().click();
    QList<double> expected(kHoursPerDay, 100.0);
    // The upper bound is included, as it is in the editor: hour 16 is 50 and hour 17 is 100 again.
    for (int hour = 8; hour <= 16; ++hour)
        expected[hour] = 50;
    QCOMPARE(Schedule(*e.room->Items()[0]), expected);
    // The existing item's page carries its schedule to the editor.
    ClickRow(e.dlg, 0);
    // Hour 10 lies within 8 to 16, so 50 can only come from the item's schedule and not from the
    // default of 100. This run closes with Cancel, as it has nothing to store.
    EditSchedule(e.dlg, [](CSetTimeDlg& editor) { QCOMPARE(editor.Chart().Bars()[10].value, 50.0); }, false);
}

void RoomSetDlgTest::scheduleCancelKeepsTheLink()
{
    Editor e;
    Choose(e.dlg, kLight);
    EditSchedule(
        e.dlg,
        [](CSetTimeDlg& editor) {
            editor.ShareBox().setText(QStringLiteral("20"));
            // The first SET covers the whole day at 20 percent and the second the hours from 3 on.
            // Cancel has to drop both, so the item added afterwards gets 100 in all hours.
            editor.SetButton().click();
            editor.FromList().setCurrentIndex(3);
            editor.SetButton().click();
        },
        false);
    e.dlg.AddButton().click();
    QCOMPARE(Schedule(*e.room->Items()[0]), QList<double>(kHoursPerDay, 100.0));
}

void RoomSetDlgTest::diagramInTheDisplayUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("unitName");
    QTest::addColumn<QStringList>("expectedTicks");
    // The factor turns the room's watts into the unit shown. The food's 2400 W alone are 2.4 kW,
    // so the round ticks go up to 3.
    QTest::newRow("kW") << 0 << 0.001 << "kW" << QStringList{"0", "1", "2", "3"};
    QTest::newRow("W") << 1 << 1.0 << "W" << QStringList{"0", "1000", "2000", "3000"};
    // 2400 x 3.4119 is about 8189 Btu/h, so ticks in steps of 5000 end at 10000.
    QTest::newRow("Btu/h") << 2 << 3.4119 << "Btu/h" << QStringList{"0", "5000", "10000"};
}

void RoomSetDlgTest::diagramInTheDisplayUnit()
{
    QFETCH(int, unit);
    QFETCH(double, factor);
    QFETCH(QString, unitName);
    QFETCH(QStringList, expectedTicks);
    Editor e;
    e.project().m_nUnitIndex = unit;
    AddFood(*e.room, QStringLiteral("2400"));
    Choose(e.dlg, kLight);
    e.dlg.AddButton().click();
    // The window is gone once the click on DIAGRAM comes back, so the callback copies what is
    // checked into these variables. They stay empty if no diagram opened, and the checks then
    // fail.
    QList<double> values;
    QString title;
    QString caption;
    QString hourTitle;
    QStringList ticks;
    QStringList labels;
    WhenOpened([&](QWidget* window) {
        if (auto* diagram = qobject_cast<CLoadDiagramDlg*>(window)) {
            caption = diagram->windowTitle();
            title = diagram->Chart().Title();
            hourTitle = diagram->Chart().LabelTitle();
            ticks = diagram->Chart().AxisTexts();
            // Kept for a look by eye: round ticks on the left, the hour title under the labels.
            const QString folder = QStringLiteral(LUMRA_BIN_DIR "/../artefacts/building");
            // Creates the folder with its missing parents, as saving a picture does not. One
            // picture is kept for each unit.
            QDir().mkpath(folder);
            // A slash in the unit's name would be taken for a folder, so Btu/h is saved as
            // load_diagram_Btu_h.png.
            diagram->Chart().grab().save(folder + QStringLiteral("/load_diagram_") + QString(unitName).replace('/', '_')
                                         + QStringLiteral(".png"));
            for (const CBarChart::Bar& bar : diagram->Chart().Bars()) {
                values << bar.value;
                labels << bar.label;
            }
        }
        // Whatever window opened is closed, so that the click below can come back.
        window->close();
    });
    e.dlg.DiagramButton().click();
    QCOMPARE(caption, Translate("CoolLoad Diagram"));
    QCOMPARE(title, Translate("Load") + " (" + unitName + ")");
    QCOMPARE(hourTitle, Translate("Hour of day"));
    QCOMPARE(ticks, expectedTicks);
    QCOMPARE(values.size(), kHoursPerDay);
    QCOMPARE(labels.first(), QString("0"));
    QCOMPARE(labels.last(), QString("23"));
    // Compared within a relative tolerance, because the conversion may differ in the last digits.
    // qFuzzyCompare is no use near 0, but the food's 2400 W in each hour keep the values far from
    // it.
    for (int hour = 0; hour < kHoursPerDay; ++hour)
        QVERIFY(qFuzzyCompare(values[hour], e.room->m_dbCoolLoad[hour] * factor));
    // More than the food alone, so the light's share is in the bars: the diagram shows the room's
    // total and not a single item.
    QVERIFY(*std::max_element(values.cbegin(), values.cend()) > 2400 * factor);
}

void RoomSetDlgTest::deletedRoomLeavesThePaneHarmless_data()
{
    QTest::addColumn<QString>("deletion");
    QTest::newRow("the room deleted") << "DEL";
    QTest::newRow("its floor deleted") << "floor";
    QTest::newRow("another project") << "new project";
}

// The building page deletes the room the pane shows; every button of the pane then does nothing
// (run under AddressSanitizer, no freed item or room is touched).
void RoomSetDlgTest::deletedRoomLeavesThePaneHarmless()
{
    QFETCH(QString, deletion);
    PagesFixture home;
    ScriptedMessageSink sink;
    home.Project().m_nLoadCalculation = 0;
    // Two floors, so the project still holds another room after the first room or its floor is
    // deleted.
    BuildFloors({"1: 1001", "2: 2001"});
    CLoadDialog page;
    page.resize(1000, 560);
    page.show();
    page.OnPageShown();
    Click(page, "Floor1/1001");
    CRoomSetDlg& pane = page.RoomEditor();
    QVERIFY(pane.isVisible());
    for (int kind : {kWall, kPeople, kFood}) {
        Choose(pane, kind);
        pane.AddButton().click();
    }
    // Row 1, the people item, is selected while the room goes, so the pane has both a room and a
    // selected item to forget.
    ClickRow(pane, 1);
    QVERIFY(pane.DeleteButton().isEnabled());
    if (deletion == "DEL") {
        // The page asks before it deletes, so the OK is put in line before the click.
        sink.okAnswers << true;
        page.DeleteButton().click();
    } else if (deletion == "floor") {
        sink.okAnswers << true;
        // With the floor's row chosen, DELETE takes the floor and the shown room along with it.
        Click(page, "Floor1");
        page.DeleteButton().click();
    } else {
        // The project is emptied without a word to the page, so the pane has to notice by itself
        // that its room is gone.
        home.Project().Clear();
    }
    QVERIFY(!pane.CurrentRoom());
    QCOMPARE(pane.LoadTree().topLevelItemCount(), 0);
    for (QPushButton* button : {&pane.AddButton(), &pane.ModifyButton(), &pane.DeleteButton(), &pane.DiagramButton()})
        QVERIFY(!button->isEnabled());
    // A disabled button ignores click(), so the handlers are called directly to reach the code
    // behind the buttons without a room.
    pane.OnAdd();
    pane.OnModify();
    pane.OnDelete();
    pane.OnDiagram();
    pane.ShowSelectedRowPage();
    pane.RefreshLoadTree();
    QVERIFY(sink.messages.isEmpty());
    // The pane takes the next room as before.
    BuildFloors({"3: 3001"});
    // BuildFloors works on the project and not on the page, so the page's tree is rebuilt before
    // the new room can be clicked.
    page.RebuildTree();
    Click(page, "Floor3/3001");
    QVERIFY(pane.AddButton().isEnabled());
    Choose(pane, kWall);
    pane.AddButton().click();
    QCOMPARE(FindRoomInProject("Floor3", "3001")->Items().size(), 1);
}

// The building page hands the pane the unit setting and the shown step's captions.
void RoomSetDlgTest::buildingPageCarriesUnitAndLanguageChanges()
{
    PagesFixture home;
    home.Project().m_nLoadCalculation = 0;
    home.Project().m_nUnitIndex = 1;
    BuildFloors({"1: 1001"});
    AddFood(*FindRoomInProject("Floor1", "1001"), QStringLiteral("1500"));
    CLoadDialog page;
    page.resize(1000, 560);
    page.show();
    page.OnPageShown();
    Click(page, "Floor1/1001");
    CRoomSetDlg& pane = page.RoomEditor();
    QCOMPARE(Row(pane)->text(1), QString("1500"));
    home.Project().m_nUnitIndex = 0;
    // Setting the project's unit tells nobody; this call makes the page pass the change on to the
    // pane. 1500 W becomes 1.5 kW, without a trailing zero.
    page.OnUnitsChanged();
    QCOMPARE(Row(pane)->text(1), QString("1.5"));
    QCOMPARE(Title(pane, 1), Translate("CoolLoad") + " kW");
    // Shown again, the pane starts from the room page with "Room" chosen.
    Choose(pane, kWall);
    page.OnPageShown();
    QCOMPARE(pane.KindChooser().currentIndex(), int(kRoom));
    QCOMPARE(pane.ShownPageKind(), 0);
    QCOMPARE(pane.DiagramButton().text(), Translate("DIAGRAM"));
}

void RoomSetDlgTest::captionsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                 "Polish", "Chinese", "Portuguese"})
        QTest::newRow(language) << QString::fromUtf8(language);
}

// At the size the pane has in a 1024 x 768 window, the buttons show their whole captions, the
// tree list its columns, and nothing overlaps.
void RoomSetDlgTest::captionsFitInEveryLanguage()
{
    QFETCH(QString, language);
    Editor e(language);
    e.dlg.resize(640, 500);
    // Run again after the resize, so that the pane is laid out for this width; the refresh then
    // fills the list for it.
    e.dlg.OnPaneShown();
    e.dlg.RefreshLoadTree();
    for (const QPushButton* button : {&e.dlg.AddButton(), &e.dlg.ModifyButton(), &e.dlg.DeleteButton(),
                                      &e.dlg.DiagramButton()}) {
        // A button's size hint is the width it wants for its caption and frame, so a narrower
        // button would cut the caption off.
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        QVERIFY(e.dlg.rect().contains(button->geometry()));
    }
    const QRect list = e.dlg.LoadTree().geometry();
    // From left to right, DELETE and DIAGRAM stand within the width of the list, and ADD and
    // MODIFY to the right of it with the property page. The strict comparisons rule out a shared
    // column of pixels.
    QVERIFY(e.dlg.DeleteButton().geometry().left() >= list.left());
    QVERIFY(e.dlg.DeleteButton().geometry().right() < e.dlg.DiagramButton().geometry().left());
    QVERIFY(e.dlg.DiagramButton().geometry().right() <= list.right());
    QVERIFY(e.dlg.AddButton().geometry().right() < e.dlg.ModifyButton().geometry().left());
    QVERIFY(e.dlg.AddButton().geometry().left() > list.right());
    QVERIFY(e.dlg.Options().geometry().left() > list.right());
    int columns = 0;
    for (int column = 0; column < 4; ++column) {
        // A title may be wrapped over several lines, so each line is measured by itself against
        // its column.
        for (const QString& line : e.dlg.LoadTree().headerItem()->text(column).split('\n'))
            QVERIFY2(e.dlg.LoadTree().columnWidth(column) >= e.dlg.LoadTree().fontMetrics().horizontalAdvance(line),
                     qPrintable(line));
        columns += e.dlg.LoadTree().columnWidth(column);
    }
    // The viewport is the width without the frame and a vertical scroll bar; columns wider than
    // that in sum would need sideways scrolling.
    QVERIFY2(e.dlg.LoadTree().viewport()->width() >= columns,
             qPrintable(QString("%1 < %2").arg(e.dlg.LoadTree().viewport()->width()).arg(columns)));
    QVERIFY(e.dlg.Options().width() >= 200);
}

namespace {
// The width a row's first-column text has in its cell: the cell (the whole row for a heading
// spanning the columns) less the row's indentation and the style's margins on either side.
int TextRoom(const QTreeWidget& tree, const QTreeWidgetItem& row)
{
    int depth = 0;
    for (const QTreeWidgetItem* parent = row.parent(); parent; parent = parent->parent())
        ++depth;
    const int indent = tree.indentation() * (depth + (tree.rootIsDecorated() ? 1 : 0));
    const int cell = row.isFirstColumnSpanned() ? tree.header()->length() : tree.columnWidth(0);
    // Qt's common style keeps this metric plus one pixel free on each side of an item's text, so
    // the same sum is used here.
    const int margin = tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1;
    return cell - indent - 2 * margin;
}

// Every row of the tree shows its whole first-column text: its longest word on a line, all its
// lines in the row's height, the cell within the viewport. Says which row does not.
QString UnreadableRow(const QTreeWidget& tree)
{
    // The iterator takes a pointer to a tree that is not const, hence the cast; nothing is changed
    // through it. It also visits rows in a collapsed branch, which have an empty rectangle and
    // would be reported as too low.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        const QTreeWidgetItem& row = **it;
        const QString text = row.text(0);
        const QFont font = row.font(0);
        const int room = TextRoom(tree, row);
        const QRect shown = tree.visualItemRect(&row);
        const int cellRight = row.isFirstColumnSpanned() ? tree.header()->length() : tree.columnWidth(0);
        // A row fails when its longest word is wider than the room it has, when the lines it wraps
        // into are higher than the row, or when its cell ends beyond the viewport. The first
        // failing row is reported with all the figures; an empty text means that none failed.
        if (room < LongestUnbreakableWidth(text, font) || shown.height() < WrappedTextHeight(text, font, room)
            || cellRight > tree.viewport()->width()) {
            return QStringLiteral("%1 (%2): room %3 for its longest word %4, height %5 for its lines %6, cell to %7 "
                                  "in a view of %8")
                .arg(tree.objectName(), text)
                .arg(room)
                .arg(LongestUnbreakableWidth(text, font))
                .arg(shown.height())
                .arg(WrappedTextHeight(text, font, room))
                .arg(cellRight)
                .arg(tree.viewport()->width());
        }
    }
    return {};
}

// The pane's controls, where they stand.
QList<QRect> Places(const CRoomSetDlg& pane)
{
    // The order is fixed, so two of these lists taken at different times can be compared as a
    // whole.
    return {pane.LoadTree().geometry(), pane.KindChooser().geometry(), pane.Options().geometry(),
            pane.AddButton().geometry(), pane.ModifyButton().geometry(), pane.DeleteButton().geometry(),
            pane.DiagramButton().geometry()};
}

// The page as it stands: every label and title of the property page and every row of the list
// readable, the list's columns side by side in sight, the kind chooser showing its whole entry
// and naming the page shown, the right column inside the pane with a margin for its border.
void CheckPage(const CRoomSetDlg& pane, int chosen)
{
    // As the window shows it, once what the change set going is done.
    QCoreApplication::processEvents();
    // Put before the messages to tell which of the many pages checked in one run has failed.
    const QString what = QStringLiteral("with '%1' chosen: ").arg(pane.KindChooser().itemText(chosen));
    QCOMPARE(pane.KindChooser().currentIndex(), chosen);
    QCOMPARE(pane.ShownPageKind(), PageOfChooserIndex(chosen).kind);
    const QString label = UnreadableRow(pane.Options().Tree());
    QVERIFY2(label.isEmpty(), qPrintable(what + label));
    const QString row = UnreadableRow(pane.LoadTree());
    QVERIFY2(row.isEmpty(), qPrintable(what + row));
    const QTreeWidget& list = pane.LoadTree();
    int columns = 0;
    for (int column = 0; column < 4; ++column)
        columns += list.columnWidth(column);
    QVERIFY2(columns <= list.viewport()->width(),
             qPrintable(what + QStringLiteral("columns %1 in %2").arg(columns).arg(list.viewport()->width())));
    const QComboBox& chooser = pane.KindChooser();
    // The scroll bar's extent stands for the width of the drop-down arrow. An entry needs its
    // text, the arrow and 10 pixels besides, and the longest entry counts even when another one is
    // shown.
    const int arrow = chooser.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int entry = 0; entry < chooser.count(); ++entry) {
        const int needs = chooser.fontMetrics().horizontalAdvance(chooser.itemText(entry)) + arrow + 10;
        QVERIFY2(chooser.width() >= needs, qPrintable(chooser.itemText(entry) + QStringLiteral(" needs %1 of %2")
                                                                                   .arg(needs)
                                                                                   .arg(chooser.width())));
    }
    // Two pixels are taken off on the right: in a pane 600 wide, whose last column is 599, a
    // control may reach 597 and no further.
    const QRect inside = pane.rect().adjusted(0, 0, -2, 0);
    for (const QRect& place : Places(pane))
        QVERIFY2(inside.contains(place), qPrintable(what + QStringLiteral("a control reaches the pane's edge")));
    for (const QPushButton* button : {&pane.AddButton(), &pane.ModifyButton(), &pane.DeleteButton(),
                                      &pane.DiagramButton()})
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
}
} // namespace

void RoomSetDlgTest::pageReadableInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("loadUnit");
    QTest::addColumn<int>("lengthUnit");
    for (const char* language : {"English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                 "Polish", "Chinese", "Portuguese"}) {
        // Two runs for each language: load unit 0 with length unit 0, and load unit 2 with length
        // unit 1, since the units stand in the titles and change their width.
        QTest::addRow("%s, kW and m", language) << QString::fromUtf8(language) << 0 << 0;
        QTest::addRow("%s, Btu/h and ft", language) << QString::fromUtf8(language) << 2 << 1;
    }
}

// The building page as large as a 1024 x 768 window makes it: every kind's page, new and of an
// item, reads whole; the first item and many more move none of the controls, nor hide a column.
void RoomSetDlgTest::pageReadableInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, loadUnit);
    QFETCH(int, lengthUnit);
    PagesFixture home(language);
    ScriptedMessageSink sink;
    // The method and both units are set before the page is shown, so its first layout is already
    // made with them.
    home.Project().m_nLoadCalculation = 0;
    home.Project().m_nUnitIndex = loadUnit;
    home.Project().m_nUnit = lengthUnit;
    BuildFloors({"1: 1001"});
    CLoadDialog page;
    page.resize(813, 609);
    page.show();
    page.OnPageShown();
    Click(page, "Floor1/1001");
    CRoomSetDlg& pane = page.RoomEditor();
    QVERIFY(page.rect().contains(pane.geometry()));
    // Where the controls stand with no item in the room; the same places are expected after the
    // first item and after all the others.
    const QList<QRect> before = Places(pane);
    for (int kind = kRoom; kind <= kFreshAir; ++kind) {
        Choose(pane, kind);
        CheckPage(pane, kind);
    }
    Choose(pane, kFood);
    pane.AddButton().click();
    QCOMPARE(Places(pane), before);
    // Every kind, some twice over: more rows than the list shows at once.
    for (int round = 0; round < 3; ++round) {
        // Three rounds of the 12 item kinds, on top of the food added above, make 37 items.
        for (int kind = kWall; kind <= kFreshAir; ++kind) {
            Choose(pane, kind);
            pane.AddButton().click();
        }
    }
    QCOMPARE(Places(pane), before);
    // Lets Qt finish the pending layout first, as the scroll bars get their ranges from it.
    QCoreApplication::processEvents();
    QVERIFY(pane.LoadTree().verticalScrollBar()->maximum() > 0);
    // The list now has a vertical scroll bar, which takes width from the columns; they must still
    // fit without scrolling sideways.
    QCOMPARE(pane.LoadTree().horizontalScrollBar()->maximum(), 0);
    // Item 0 is the food added first and items 1 to 12 are the first round, so these 13 rows cover
    // each kind's page as filled from an existing item. ChooserIndexOfKind gives the entry the
    // chooser must show for it.
    for (int item = 0; item <= kFreshAir; ++item) {
        ClickRow(pane, item);
        CheckPage(pane, ChooserIndexOfKind(pane.CurrentRoom()->Items()[item]->m_nStyle));
    }
    ClickRow(pane);
    CheckPage(pane, kRoom);
    QVERIFY(sink.messages.isEmpty());
}

// The test class is declared in a .cpp, so the code moc generates for its slots has to be included
// at the end.
QTEST_MAIN(RoomSetDlgTest)
#include "tst_RoomSetDlg.moc"
