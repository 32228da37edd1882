/*
 * Checks StoreEstimateEntry, which puts the text typed into one column of the estimate table into
 * a room's text fields and returns an EstimateEntry result. The table-driven test builds the same
 * room for each data row, stores one text and then compares the result and all seven texts, so a
 * refused entry that changed something, or an accepted one that touched a neighbouring field,
 * fails. A second test makes several entries on one room in sequence, because there the limit lies
 * on the load worked out from area and index, not on the typed number.
 */
#include "building/core/EstimateEntry.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/project/Room.h"

#include <QTest>

class EstimateEntryTest : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void workedOutLoadsStayInRange();
};

namespace {
// The room's stored texts in column order: name, area, estimate area, cooling index, heating
// index, cooling load, heating load.
QStringList Fields(const CRoom& room)
{
    // The expected lists address these texts by position, 0 to 6, so a change of order here must
    // be carried into the positions given to with().
    return {room.m_szRoomName, room.m_szArea, room.m_szEstimateArea, room.m_szIndex, room.m_szHeatIndex,
            room.m_szLoad, room.m_szHeatLoad};
}
} // namespace

void EstimateEntryTest::entries_data()
{
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("fields");
    // These texts must equal the ones entries() gives its room; they are what a refused or ignored
    // entry has to leave behind.
    const QStringList before{"Office", "50", "50", "120", "80", "6000", "4000"};
    // Returns a changed copy, so the list for refused rows stays as it is. The optional second
    // position takes the same text, which the area rows need; -1 leaves it out.
    auto with = [&before](int position, const QString& text, int second = -1) {
        QStringList fields = before;
        fields[position] = text;
        if (second >= 0)
            fields[second] = text;
        return fields;
    };
    const int stored = int(EstimateEntry::Stored);
    const int notNumber = int(EstimateEntry::NotANumber);
    const int outOfRange = int(EstimateEntry::OutOfRange);
    const int ignored = int(EstimateEntry::Ignored);
    QTest::newRow("name as typed") << 1 << int(kEstimateName) << "Meeting 2" << stored << with(0, "Meeting 2");
    QTest::newRow("name of letters and signs") << 1 << int(kEstimateName) << "-x" << stored << with(0, "-x");
    // Positions 1 and 2 both take the typed area, while the loads are expected to stay 6000 and
    // 4000: storing an area does not rewrite the load texts.
    QTest::newRow("area sets both areas") << 1 << int(kEstimateArea) << "30" << stored << with(1, "30", 2);
    // Blanks around the number are dropped and the comma becomes a point, so " 12,5 " is stored as
    // "12.5".
    QTest::newRow("area with a comma") << 1 << int(kEstimateArea) << " 12,5 " << stored << with(1, "12.5", 2);
    QTest::newRow("area of letters") << 1 << int(kEstimateArea) << "abc" << notNumber << before;
    QTest::newRow("area with a unit") << 1 << int(kEstimateArea) << "30 m2" << notNumber << before;
    QTest::newRow("empty area") << 1 << int(kEstimateArea) << "" << notNumber << before;
    QTest::newRow("negative area") << 1 << int(kEstimateArea) << "-5" << outOfRange << before;
    QTest::newRow("zero area") << 1 << int(kEstimateArea) << "0" << stored << with(1, "0", 2);
    QTest::newRow("index in W") << 1 << int(kEstimateIndex) << "150" << stored << with(3, "150");
    // Unit index 0 means the user types kW, while the room keeps W: 0.15 times 1000 is stored as
    // "150".
    QTest::newRow("index in kW") << 0 << int(kEstimateIndex) << "0,15" << stored << with(3, "150");
    QTest::newRow("negative index") << 0 << int(kEstimateIndex) << "-0.1" << outOfRange << before;
    QTest::newRow("heating index in kW") << 0 << int(kEstimateHeatIndex) << "0.09" << stored << with(4, "90");
    QTest::newRow("heating index of letters") << 0 << int(kEstimateHeatIndex) << "ninety" << notNumber << before;
    QTest::newRow("cooling load in kW") << 0 << int(kEstimateLoad) << "7.5" << stored << with(5, "7500");
    QTest::newRow("heating load in W") << 1 << int(kEstimateHeatLoad) << "4200" << stored << with(6, "4200");
    QTest::newRow("negative load") << 1 << int(kEstimateHeatLoad) << "-1" << outOfRange << before;
    const int tooLong = int(EstimateEntry::TooLong);
    QTest::newRow("longest name the file holds") << 1 << int(kEstimateName) << QString(16382, 'r') << stored
                                                 << with(0, QString(16382, 'r'));
    QTest::newRow("name beyond the file") << 1 << int(kEstimateName) << QString(16383, 'r') << tooLong << before;
    // These 11000 characters are fewer than the 16382 accepted above, so the limit is no plain
    // count of characters. U+623F takes three bytes in UTF-8, 33000 in all.
    QTest::newRow("name of wide characters beyond the file")
        << 1 << int(kEstimateName) << QString(11000, QChar(0x623F)) << tooLong << before;
    QTest::newRow("largest real as area") << 1 << int(kEstimateArea) << "1e308" << outOfRange << before;
    // The upper bound itself is allowed: 100001 is refused here and 100000 is stored in the next
    // row.
    QTest::newRow("area beyond the rooms") << 1 << int(kEstimateArea) << "100001" << outOfRange << before;
    QTest::newRow("largest area") << 1 << int(kEstimateArea) << "100000" << stored << with(1, "100000", 2);
    // The range applies to the watts, not the typed digits: 10.5 is smaller than the 150 accepted
    // in W, but it stands for 10500 W.
    QTest::newRow("index in kW beyond the range") << 0 << int(kEstimateIndex) << "10.5" << outOfRange << before;
    // 1e306 is a finite double, but times 1000 it passes the largest one, about 1.8e308, and
    // becomes infinite. A check before the conversion would miss it.
    QTest::newRow("load in kW whose watts are infinite") << 0 << int(kEstimateLoad) << "1e306" << outOfRange << before;
    // 1e5 kW is 1e8 W, and the stored text has the exponent form with six significant digits that
    // Qt gives a double by default.
    QTest::newRow("largest load in kW") << 0 << int(kEstimateLoad) << "1e5" << stored << with(5, "1e+08");
    QTest::newRow("infinity as heating load") << 1 << int(kEstimateHeatLoad) << "inf" << notNumber << before;
    QTest::newRow("number column") << 1 << int(kEstimateNo) << "7" << ignored << before;
    QTest::newRow("past the columns") << 1 << int(kEstimateColumns) << "7" << ignored << before;
}

void EstimateEntryTest::entries()
{
    QFETCH(int, unitIndex);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, result);
    QFETCH(QStringList, fields);
    CProject project;
    project.m_nUnitIndex = unitIndex;
    CRoom room;
    room.m_szRoomName = "Office";
    room.m_szArea = room.m_szEstimateArea = "50";
    room.m_szIndex = "120";
    room.m_szHeatIndex = "80";
    room.m_szLoad = "6000";
    room.m_szHeatLoad = "4000";
    QCOMPARE(int(StoreEstimateEntry(room, column, typed, DisplayUnitOf(&project))), result);
    // Compared after refusals too, since the result alone would not show a half-stored entry.
    QCOMPARE(Fields(room), fields);
}

void EstimateEntryTest::workedOutLoadsStayInRange()
{
    CProject project;
    // Unit index 1 makes the typed numbers W, so the products below need no conversion.
    project.m_nUnitIndex = 1;
    CRoom room;
    room.m_szArea = room.m_szEstimateArea = "10";
    room.m_szIndex = "5000";
    room.m_szHeatIndex = "80";
    // 30000 m2 at 5000 W/m2 is beyond any room's load.
    QCOMPARE(StoreEstimateEntry(room, kEstimateArea, "30000", DisplayUnitOf(&project)), EstimateEntry::OutOfRange);
    QCOMPARE(room.m_szEstimateArea, QString("10"));
    // 20000 times 5000 is 1e8, exactly the largest load, and is still accepted; the 30000 refused
    // above would give 1.5e8.
    QCOMPARE(StoreEstimateEntry(room, kEstimateArea, "20000", DisplayUnitOf(&project)), EstimateEntry::Stored);
    // The same limit holds when the index changes instead of the area: 20000 times 6000 is 1.2e8,
    // so the old index stays.
    QCOMPARE(StoreEstimateEntry(room, kEstimateIndex, "6000", DisplayUnitOf(&project)), EstimateEntry::OutOfRange);
    QCOMPARE(room.m_szIndex, QString("5000"));
    // A damaged index kept from a file would make the load infinite.
    room.m_szHeatIndex = "1e308";
    // The cooling load would be only 2 times 5000, so the refusal comes from the heating side,
    // where 2 times 1e308 overflows.
    QCOMPARE(StoreEstimateEntry(room, kEstimateArea, "2", DisplayUnitOf(&project)), EstimateEntry::OutOfRange);
    QCOMPARE(room.m_szEstimateArea, QString("20000"));
    // A damaged index does not block its own correction: the check uses the new 80, and 20000
    // times 80 is 1.6e6.
    QCOMPARE(StoreEstimateEntry(room, kEstimateHeatIndex, "80", DisplayUnitOf(&project)), EstimateEntry::Stored);
}

QTEST_GUILESS_MAIN(EstimateEntryTest)
#include "tst_EstimateEntry.moc"
