/*
 * Checks the pages on which rooms and load items are edited. A page's layout is found by chooser
 * index or by kind; ItemPageValues or RoomPageValues turns an object, or null for a new one, into
 * a list of values, and ReadItemPage or ReadRoomPage stores the list back. Values belong to rows
 * by position, so a list is only good for the page it was made for, and the tests expect a refused
 * list to leave the object as it was. RefusedPageNumber names the row and the message for a
 * refusal.
 */
#include "building/core/LoadItemPages.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "support/JunkNumbers.h"

#include <QTest>

#include <memory>

namespace {
// An item's input texts as "key=text", in the project file's order, and its schedule if any.
QStringList Inputs(CParameterBase& item)
{
    QStringList texts;
    // Each input's text points into the item itself. Joining it to the key makes a copy, so a list
    // taken before a read can be compared with one taken after it.
    for (const LoadItemInput& input : LoadItemInputs(item))
        texts << QString::fromLatin1(input.key) + '=' + *input.text;
    return texts;
}

QList<double> Schedule(CParameterBase& item)
{
    const double* hours = LoadItemSchedule(item);
    // A kind without a schedule gives a null pointer and so an empty list, which lets the tests
    // compare schedules without asking for the kind.
    return hours ? QList<double>(hours, hours + kHoursPerDay) : QList<double>();
}

std::unique_ptr<CParameterBase> NewItemFromPage(int chooserIndex)
{
    const PageLayout& page = PageOfChooserIndex(chooserIndex);
    std::unique_ptr<CParameterBase> item(CreateLoadItem(page.kind));
    // Null values stand for a new item, so this reads the page's defaults into the item. The
    // caller gets null if no item was made or if the page refused its own defaults.
    if (item && !ReadItemPage(page, ItemPageValues(page, nullptr), *item))
        item.reset();
    return item;
}
} // namespace

class LoadItemPagesTest : public QObject {
    Q_OBJECT
private slots:
    void typedNumbersFollowTheRule_data();
    void typedNumbersFollowTheRule();
    void untouchedTextsOfAFileAreKept();
    void chooserOrderAndKinds();
    void newItemPagesStoreTheirDefaults_data();
    void newItemPagesStoreTheirDefaults();
    void existingItemPageReadsBackUnchanged_data();
    void existingItemPageReadsBackUnchanged();
    void orientationSearch_data();
    void orientationSearch();
    void listWithoutChoiceKeepsTheStoredText();
    void valuesOfAnotherPageChangeNothing_data();
    void valuesOfAnotherPageChangeNothing();
    void roomPage();
};

void LoadItemPagesTest::chooserOrderAndKinds()
{
    // The position in this list is the chooser index. Entry 0 is the room's page, which has no
    // load item.
    const QList<int> kinds{0, kItemWall, kItemWindow, kItemRoof, kItemGround, kItemInWall, kItemBody,
                           kItemEquipment, kItemLight, kItemFood, kItemWater, kItemAirInflitrated, kItemNewAir};
    for (int index = 0; index < kChooserEntries; ++index) {
        QCOMPARE(PageOfChooserIndex(index).kind, kinds[index]);
        QCOMPARE(ChooserIndexOfKind(kinds[index]), index);
        // Compares addresses: both lookups must lead to the same layout object, not to equal
        // copies.
        QCOMPARE(PageOfKind(kinds[index]), &PageOfChooserIndex(index));
    }
    // Unknown kinds are answered, not asserted on: -1 for the index and null for the page, so
    // callers with a doubtful kind must check.
    QCOMPARE(ChooserIndexOfKind(13), -1);
    QVERIFY(!PageOfKind(-1));
}

void LoadItemPagesTest::newItemPagesStoreTheirDefaults_data()
{
    // Each expected list names all of the item's inputs in file order, so an input too many or too
    // few fails as well as a wrong default.
    QTest::addColumn<int>("chooserIndex");
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("wall") << 1 << QStringList{"m_szArea=10.0", "m_szK=1.5", "m_szDirection=EAST"};
    QTest::newRow("window") << 2
                            << QStringList{"m_szArea=10.0", "m_szK=1.5", "m_szDirection=EAST", "m_szInShadeCo=1.0"};
    QTest::newRow("roof") << 3 << QStringList{"m_szArea=10.0", "m_szK=1.5"};
    QTest::newRow("ground: summer from row 3, winter from row 4")
        << 4 << QStringList{"m_szArea=10.0", "m_szK=1.5", "m_szSummerDifferentTemp=10", "m_szWinterDifferentTemp=8"};
    QTest::newRow("inner wall") << 5 << QStringList{"m_szArea=10.0", "m_szK=1.5", "m_szSummerDifferentTemp=10",
                                                    "m_szWinterDifferentTemp=8"};
    QTest::newRow("people") << 6 << QStringList{"m_szBodyCount=2.0"};
    QTest::newRow("equipment") << 7 << QStringList{"m_szPower=50.0"};
    QTest::newRow("light") << 8 << QStringList{"m_szPower=50.0"};
    QTest::newRow("food") << 9 << QStringList{"m_szPeopleNum=10.0", "m_szPrecentCo=0.89", "m_szSensibleHeat=9"};
    QTest::newRow("water") << 10 << QStringList{"m_szArea=10.0", "m_szK=20.0"};
    QTest::newRow("infiltration") << 11 << QStringList{"m_szFrequencyHourly=0.7", "m_szHourPeople=10.0",
                                                       "m_szInflitratedAirVolumn=3.0"};
    // The key that holds 0.7 for infiltration holds a flow of 300 here: what the text means
    // depends on the kind of item.
    QTest::newRow("fresh air: the flow alone") << 12 << QStringList{"m_szFrequencyHourly=300"};
}

void LoadItemPagesTest::newItemPagesStoreTheirDefaults()
{
    QFETCH(int, chooserIndex);
    QFETCH(QStringList, inputs);
    const std::unique_ptr<CParameterBase> item = NewItemFromPage(chooserIndex);
    QVERIFY(item);
    QCOMPARE(Inputs(*item), inputs);
    // Some kinds have no schedule; those that do must start with 100 in every hour.
    if (LoadItemSchedule(*item))
        QCOMPARE(Schedule(*item), QList<double>(kHoursPerDay, 100.0));
}

void LoadItemPagesTest::existingItemPageReadsBackUnchanged_data()
{
    QTest::addColumn<int>("chooserIndex");
    // Starts at 1 because entry 0 is the room, for which no load item can be made.
    for (int index = 1; index < kChooserEntries; ++index)
        QTest::newRow(PageOfChooserIndex(index).chooserKey) << index;
}

void LoadItemPagesTest::existingItemPageReadsBackUnchanged()
{
    QFETCH(int, chooserIndex);
    const PageLayout& page = PageOfChooserIndex(chooserIndex);
    std::unique_ptr<CParameterBase> item(CreateLoadItem(page.kind));
    int n = 0;
    for (const LoadItemInput& input : LoadItemInputs(*item))
        *input.text = qstrcmp(input.key, "m_szDirection") == 0 ? QStringLiteral("NORTH") : QString::number(++n * 0.25);
    if (double* hours = LoadItemSchedule(*item))
        hours[7] = 35;
    const QStringList before = Inputs(*item);
    const QList<double> schedule = Schedule(*item);
    const QList<PageValue> values = ItemPageValues(page, item.get());
    QVERIFY(ReadItemPage(page, values, *item));
    QCOMPARE(Inputs(*item), before);
    QCOMPARE(Schedule(*item), schedule);
}

void LoadItemPagesTest::orientationSearch_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("EAST") << "EAST" << "EAST";
    // NORTH is also the beginning of NORTHEAST and NORTHWEST, so the exact name has to win over
    // the longer ones.
    QTest::newRow("NORTH, not NORTHEAST") << "NORTH" << "NORTH";
    QTest::newRow("SOUTHWEST") << "SOUTHWEST" << "SOUTHWEST";
    QTest::newRow("case ignored") << "west" << "WEST";
    // A beginning is enough when no name matches in full; NORTHW fits only NORTHWEST.
    QTest::newRow("a beginning") << "NORTHW" << "NORTHWEST";
    QTest::newRow("a translated name") << "OST" << "";
    QTest::newRow("empty") << "" << "";
}

void LoadItemPagesTest::orientationSearch()
{
    QFETCH(QString, stored);
    QTEST(FindOrientation(stored), "chosen");
}

void LoadItemPagesTest::listWithoutChoiceKeepsTheStoredText()
{
    // A wall from a file written in a translated interface: the list shows no entry, and reading
    // the page keeps the text as it was rather than emptying it.
    CParameterWall wall;
    wall.m_szArea = QStringLiteral("12");
    wall.m_szK = QStringLiteral("1.5");
    wall.m_szDirection = QStringLiteral("WESTEN");
    const PageLayout& page = *PageOfKind(kItemWall);
    QList<PageValue> values = ItemPageValues(page, &wall);
    // Row 2 of the wall page is the orientation list, and an empty text means that nothing is
    // chosen in it.
    QCOMPARE(values[2].text, QString());
    // Changing the area proves that the page was really stored and that only the list without a
    // choice was passed over.
    values[0].text = QStringLiteral("14");
    QVERIFY(ReadItemPage(page, values, wall));
    QCOMPARE(wall.m_szArea, QString("14"));
    QCOMPARE(wall.m_szDirection, QString("WESTEN"));
}

void LoadItemPagesTest::valuesOfAnotherPageChangeNothing_data()
{
    QTest::addColumn<int>("readKind");
    QTest::addColumn<int>("shownKind");
    // A shown kind of 0 stands for the room's page, whose values come from a different function.
    QTest::newRow("window read from the room page") << int(kItemWindow) << 0;
    QTest::newRow("window read from the wall page (fewer rows)") << int(kItemWindow) << int(kItemWall);
    QTest::newRow("people read from the food page (a value where the link stands)") << int(kItemBody)
                                                                                   << int(kItemFood);
    QTest::newRow("ground read from the equipment page") << int(kItemGround) << int(kItemEquipment);
    QTest::newRow("fresh air read from the infiltration page") << int(kItemNewAir) << int(kItemAirInflitrated);
}

void LoadItemPagesTest::valuesOfAnotherPageChangeNothing()
{
    QFETCH(int, readKind);
    QFETCH(int, shownKind);
    std::unique_ptr<CParameterBase> item(CreateLoadItem(readKind));
    const QStringList before = Inputs(*item);
    const QList<PageValue> shown = shownKind == 0 ? RoomPageValues(nullptr)
                                                  : ItemPageValues(*PageOfKind(shownKind), nullptr);
    // Counting rows would not be enough to catch each of these cases, so the layout must also be
    // compared with what the values hold.
    QVERIFY(!ReadItemPage(*PageOfKind(readKind), shown, *item));
    QCOMPARE(Inputs(*item), before);
    // Nor is an item read by another kind's page.
    QVERIFY(!ReadItemPage(*PageOfKind(shownKind == 0 ? kItemWall : shownKind), shown, *item));
    QCOMPARE(Inputs(*item), before);
}

void LoadItemPagesTest::roomPage()
{
    // The rows are name, area, height, dry temperature and wet temperature; the tests below reach
    // them by these positions.
    QCOMPARE(RoomPageValues(nullptr),
             (QList<PageValue>{{"", {}}, {"0.0", {}}, {"3.0", {}}, {"20.0", {}}, {"18.0", {}}}));
    CProject project;
    CRoom room;
    room.m_szRoomName = QStringLiteral("Lobby");
    room.m_szArea = QStringLiteral("40");
    QList<PageValue> values = RoomPageValues(&room);
    QCOMPARE(values[0].text, QString("Lobby"));
    // An existing room shows its stored text unaltered, "20", not the "20.0" offered for a new
    // room.
    QCOMPARE(values[3].text, QString("20"));
    values[1].text = QStringLiteral("42.5");
    values[4].text = QStringLiteral("17");
    QVERIFY(ReadRoomPage(values, room));
    QCOMPARE((QStringList{room.m_szRoomName, room.m_szArea, room.m_szHeight, room.m_szDryTemp, room.m_szWetTemp}),
             (QStringList{"Lobby", "42.5", "3.0", "20", "17"}));
    // The values of a wall must not reach a room either; the area keeps the 42.5 stored just
    // before.
    QVERIFY(!ReadRoomPage(ItemPageValues(*PageOfKind(kItemWall), nullptr), room));
    QCOMPARE(room.m_szArea, QString("42.5"));
}

void LoadItemPagesTest::typedNumbersFollowTheRule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");  // empty: refused
    QTest::addColumn<QString>("message");
    struct Field {
        const char* name;
        int kind;
        int row;
        double lowest;
        double highest;
    };
    // The limits must agree with those of the page layouts, as they decide both the acceptance and
    // the wording of the message. Only the ground's difference may be negative.
    const Field fields[] = {{"room height", kRoomPage, 2, 0, 100},
                            {"wall area", kItemWall, 0, 0, 1e5},
                            {"roof K", kItemRoof, 1, 0, 100},
                            {"ground summer difference", kItemGround, 2, -100, 100},
                            {"equipment power", kItemEquipment, 0, 0, 1e7},
                            {"people", kItemBody, 0, 0, 1e5}};
    for (const Field& field : fields) {
        for (const JunkNumber& junk : JunkNumbers()) {
            QString stored;
            // The message for a text that is no number; it stays when junk.value is empty and is
            // replaced or cleared below when there is one.
            QString message = "Please enter a number.";
            if (junk.value && *junk.value >= field.lowest && *junk.value <= field.highest) {
                // An accepted text is kept as typed apart from outer blanks and the comma, so "
                // 12,5 " becomes "12.5". It is not rewritten from the parsed number.
                stored = junk.typed.trimmed().replace(',', '.');
                message.clear();
            } else if (junk.value) {
                // The limits are put in with arg's default format, so 1e5 reads 100000 but 1e7
                // reads 1e+07.
                message = QString("Please enter a number between %1 and %2.").arg(field.lowest).arg(field.highest);
            }
            QTest::addRow("%s: %s", field.name, junk.name) << field.kind << field.row << junk.typed << stored << message;
        }
    }
}

void LoadItemPagesTest::typedNumbersFollowTheRule()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    const PageLayout& page = *PageOfKind(kind);
    CRoom room;
    // The room's page has no load item, so a null item marks the room case in the rest of the
    // test.
    std::unique_ptr<CParameterBase> item(kind == kRoomPage ? nullptr : CreateLoadItem(kind));
    const QList<PageValue> shown = item ? ItemPageValues(page, nullptr) : RoomPageValues(&room);
    if (item)
        QVERIFY(ReadItemPage(page, shown, *item));
    QList<PageValue> values = shown;
    values[row].text = typed;
    // Takes the values as they were shown besides the typed ones, so that the two can be told
    // apart.
    const std::optional<PageRefusal> refusal = RefusedPageNumber(page, values, shown);
    QCOMPARE(refusal ? refusal->message : QString(), message);
    if (refusal)
        QCOMPARE(refusal->row, row);
    const QString* member = nullptr;
    if (item) {
        // Reading must agree with the refusal above: it succeeds exactly when a stored text is
        // expected.
        QCOMPARE(ReadItemPage(page, values, *item), !stored.isEmpty());
        for (const LoadItemInput& input : LoadItemInputs(*item))
            if (qstrcmp(input.key, page.rows[row].member) == 0)
                member = input.text;
    } else {
        QCOMPARE(ReadRoomPage(values, room), !stored.isEmpty());
        // Among the rows of data the room is only tested at row 2, its height.
        member = &room.m_szHeight;
    }
    QVERIFY(member);
    QCOMPARE(*member, stored.isEmpty() ? shown[row].text : stored);
}

void LoadItemPagesTest::untouchedTextsOfAFileAreKept()
{
    // A room from a file with no area and a damaged height: renaming it stores the name and
    // leaves the other texts to the file.
    CRoom room;
    // Neither text would pass if typed: one is empty, and 1e400 is too large for a double.
    room.m_szArea.clear();
    room.m_szHeight = "1e400";
    QList<PageValue> values = RoomPageValues(&room);
    values[0].text = "Lab";
    QVERIFY(ReadRoomPage(values, room));
    QCOMPARE(room.m_szRoomName, QString("Lab"));
    QCOMPARE(room.m_szArea, QString());
    QCOMPARE(room.m_szHeight, QString("1e400"));
    // The added blank makes the text differ from the stored one, so it is judged as a new entry
    // and refused.
    values[2].text = "1e400 ";
    QVERIFY(!ReadRoomPage(values, room));
    // A name longer than the project file holds is refused with the reason.
    values = RoomPageValues(&room);
    values[0].text = QString(16383, 'L');
    const std::optional<PageRefusal> refusal = RefusedPageNumber(*PageOfKind(kRoomPage), values, RoomPageValues(&room));
    QVERIFY(refusal);
    QCOMPARE(refusal->row, 0);
    QCOMPARE(refusal->message, QString("The text is too long for the project file."));
    QVERIFY(!ReadRoomPage(values, room));
    QCOMPARE(room.m_szRoomName, QString("Lab"));
}

QTEST_GUILESS_MAIN(LoadItemPagesTest)
#include "tst_LoadItemPages.moc"
