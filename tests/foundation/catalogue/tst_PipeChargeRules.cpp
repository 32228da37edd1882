// Additional-charge and permitted-length rules of an outdoor series.
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"
#include "foundation/CatalogueReader.h"
#include "foundation/Rating.h"
#include "foundation/catalogue/PipeFillLoadData.h"
#include "foundation/catalogue/PipePermittedPara.h"

#include <QTest>

namespace {
// Builds small catalogues through CatalogueFixture and checks what CPipeFillLoadData and
// CPipePermittedPara read from them for a given rule name. Both readers do their reading in the
// constructor, so a test adds its tables and calls Share() before it creates one. The horse-power
// look-up and the walk failure are set through free functions and outlive the objects, so a test
// that changes one puts it back. The column spellings below belong to the table layout: a column
// the table lacks reads as 0.
const QStringList kPermittedColumns = {"PipeCalRule", "Pipe_Total_Length",
                                       "Farthest_pipe_legth_actual",
                                       "Farthest_pipe_legth_Equivalent",
                                       "Equivalent_length_from_first_branch", "Drop_Down",
                                       "Drop_Up", "Drop_IN_In"};

// Keeps the list order in the text, so a single comparison covers the content and the sequence, as
// in "9.52=0.06 15.88=0.25".
QString Pairs(const QList<CFillLoadItem>& items)
{
    QStringList pairs;
    for (const CFillLoadItem& item : items)
        pairs << item.m_szPipeType + '=' + item.m_szVal;
    return pairs.join(' ');
}

// Joins the six single-valued limits in the order actual, equivalent, from first branch, down, up,
// in-in. The total length is left out because it depends on the capacity and has its own look-up.
QString Limits(const CPipePermittedPara& para)
{
    return QStringList{QString::number(para.m_dbFarthestActual),
                       QString::number(para.m_dbFarthestEquivalent),
                       QString::number(para.m_dbEquivalentFromFirstBranch),
                       QString::number(para.m_dbDropDown), QString::number(para.m_dbDropUp),
                       QString::number(para.m_dbDropInIn)}
        .join(' ');
}

// Ratings equal to the capacity number, so bands can be probed at any rating.
class RatingIsCapacity {
public:
    RatingIsCapacity() { SetHorseLookup([](double kilowatts) { return kilowatts; }); }
    // Clears the look-up when the test's scope ends, even when a failed check returns early, so
    // the identity rating does not reach the next test.
    ~RatingIsCapacity() { SetHorseLookup({}); }
};
} // namespace

class TestPipeChargeRules : public QObject {
    Q_OBJECT
private slots:
    void chargeListsByStyle();
    void chargeWalkErrorMessage();
    void totalLengthBands_data();
    void totalLengthBands();
    void damagedBandTextStopsReading();
    void laterRowOfTheRuleSetsAgain();
    void missingRuleDoesNotBind();
};

// Two of the seven rows reach the liquid list. "liquid" and "c1" drop out because style and rule
// name compare exactly, and the C2 row belongs to another rule. The numeric cell 0.25 comes back
// as the text "0.25".
void TestPipeChargeRules::chargeListsByStyle()
{
    CatalogueFixture fixture;
    fixture.AddTable("_AdditionalCharge", {"_AdditionalCharge", "STYLE", "Pipetype", "Val"}, {
        {"C1", "LIQUID", "9.52", "0.06"},
        {"C1", "liquid", "12.7", "0.12"},
        {"C1", "BRANCH", "J1", "0.1"},
        {"C2", "LIQUID", "6.35", "0.02"},
        {"C1", "TSHAPE", "T1", "0.2"},
        {"C1", "LIQUID", "15.88", 0.25},
        {"c1", "LIQUID", "19.05", "0.3"},
    });
    fixture.Share();
    const CPipeFillLoadData data("C1");
    QCOMPARE(Pairs(data._Fill_LIQUID), QString("9.52=0.06 15.88=0.25"));
    QCOMPARE(Pairs(data._Fill_BRANCH), QString("J1=0.1"));
    QCOMPARE(Pairs(data._Fill_TSHAPE), QString("T1=0.2"));
}

void TestPipeChargeRules::chargeWalkErrorMessage()
{
    ScriptedMessageSink sink;
    CatalogueFixture fixture;
    fixture.AddTable("_AdditionalCharge", {"_AdditionalCharge", "STYLE", "Pipetype", "Val"},
                     {{"C1", "LIQUID", "9.52", "0.06"}, {"C1", "LIQUID", "12.7", "0.12"}});
    fixture.Share();
    // The walk breaks after one row, so the 9.52 row is kept, the 12.7 row is lost and one message
    // appears.
    SetCatalogueWalkFailureForTest(1);
    const CPipeFillLoadData data("C1");
    // Reset before the first QCOMPARE: a failing check returns from the function and would leave
    // the failure switched on for the following tests.
    SetCatalogueWalkFailureForTest(-1);
    QCOMPARE(sink.messages, QStringList{"Database search Error"});
    QCOMPARE(Pairs(data._Fill_LIQUID), QString("9.52=0.06"));
}

// The text holds bounds, a plus sign, then limits. A band excludes its lower bound and includes
// its upper one: 8 falls in 0 to 8 and gives 100, 8.1 falls in 8 to 16 and gives 150, and 0 or
// 16.5 falls in none and gives the default 1000.
void TestPipeChargeRules::totalLengthBands_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<double>("limit");
    QTest::newRow("upper end of first band") << "0,8,16+100,150,200" << "8" << 100.0;
    QTest::newRow("just above") << "0,8,16+100,150,200" << "8.1" << 150.0;
    QTest::newRow("lowest bound excluded") << "0,8,16+100,150,200" << "0" << 1000.0;
    QTest::newRow("beyond the last bound") << "0,8,16+100,150,200" << "16.5" << 1000.0;
    QTest::newRow("empty pieces dropped") << "0,,8+100,,150" << "8" << 100.0;
    // A failed parse keeps what it appended: two bounds and one limit.
    QTest::newRow("damaged text keeps its values") << "0,8+100" << "4" << 100.0;
    // 12 lies in the second band, but the text has a limit for the first one only, so the default
    // 1000 applies.
    QTest::newRow("band without limit") << "0,8,16+100" << "12" << 1000.0;
}

void TestPipeChargeRules::totalLengthBands()
{
    QFETCH(QString, bands);
    QFETCH(QString, capacity);
    QFETCH(double, limit);
    // Has to be in place before the limit is asked for, because the capacity text is turned into a
    // rating first; here "8.1" becomes 8.1.
    RatingIsCapacity rating;
    CatalogueFixture fixture;
    fixture.AddTable("_PERMITTED", kPermittedColumns,
                     {{"P1", bands, "90", "100", "40", "30", "20", "15"}});
    fixture.Share();
    const CPipePermittedPara para("P1");
    QCOMPARE(para.GetPermittedTotalLength(capacity), limit);
}

// Two bounds with one limit count as damaged. Reading ends at that row, so neither its own 90 nor
// the 91 of the sound row after it is taken, and the six limits stay at 1000.
void TestPipeChargeRules::damagedBandTextStopsReading()
{
    CatalogueFixture fixture;
    fixture.AddTable("_PERMITTED", kPermittedColumns, {
        {"P1", "0,8+100", "90", "100", "40", "30", "20", "15"},
        {"P1", "0,8+100,150", "91", "101", "41", "31", "21", "16"},
    });
    fixture.Share();
    const CPipePermittedPara para("P1");
    QCOMPARE(Limits(para), QString("1000 1000 1000 1000 1000 1000"));
    QCOMPARE(para.m_arTotalLengthBound.size(), 2);
    QCOMPARE(para.m_arTotalLengthLimit.size(), 1);

    CatalogueFixture other;
    other.AddTable("_PERMITTED", kPermittedColumns,
                   {{"P1", "0,8,16", "90", "100", "40", "30", "20", "15"}});
    // Sharing the second fixture makes it the one the next constructor reads, although the first
    // is still alive.
    other.Share();
    const CPipePermittedPara noPlus("P1");
    QCOMPARE(Limits(noPlus), QString("1000 1000 1000 1000 1000 1000"));
    // Without a plus sign nothing is appended, unlike the damaged text above, which leaves its two
    // bounds behind.
    QVERIFY(noPlus.m_arTotalLengthBound.isEmpty());
}

void TestPipeChargeRules::laterRowOfTheRuleSetsAgain()
{
    RatingIsCapacity rating;
    CatalogueFixture fixture;
    fixture.AddTable("_PERMITTED", {"PipeCalRule", "Pipe_Total_Length", "Farthest_pipe_legth_actual",
                                    "Drop_Down"}, {
        {"P1", "0,8+100,150", "90", "30"},
        {"P2", "0,8+1,1", "1", "1"},
        {"P1", "8,16+200,250", "120", ""},
    });
    fixture.Share();
    const CPipePermittedPara para("P1");
    // The later row sets every limit again; columns the table lacks read as 0.
    QCOMPARE(Limits(para), QString("120 0 0 0 0 0"));
    QCOMPARE(para.m_arTotalLengthBound, QList<double>({0, 8, 8, 16}));
    // Bounds and limits are appended row by row, giving 0, 8, 8, 16 and 100, 150, 200, 250. The
    // rating 12 lies in the third band, from 8 to 16, so the third limit, 200, applies.
    QCOMPARE(para.GetPermittedTotalLength("12"), 200.0);
}

// The shared fixture has neither table. Both readers then keep their defaults, 1000 for a limit
// and an empty charge list, and show no message.
void TestPipeChargeRules::missingRuleDoesNotBind()
{
    ScriptedMessageSink sink;
    CatalogueFixture fixture;
    fixture.Share();
    const CPipePermittedPara para("P1");
    const CPipeFillLoadData data("C1");
    QCOMPARE(Limits(para), QString("1000 1000 1000 1000 1000 1000"));
    QCOMPARE(para.GetPermittedTotalLength("22.4"), 1000.0);
    QVERIFY(data._Fill_LIQUID.isEmpty());
    QVERIFY(sink.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestPipeChargeRules)
#include "tst_PipeChargeRules.moc"
