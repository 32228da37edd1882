// Two-pipe counterparts of three-pipe models.
#include "support/CatalogueFixture.h"
#include "foundation/catalogue/ThreeToTwoIndex.h"

#include <QTest>

namespace {
const QStringList kColumns = {"_3ProductName", "_3Contents", "_3Model", "_2ProductName",
                              "_2Contents",    "_2Model",    "_INOROUT"};

// The first two rows share one key, P3/HR/M1/OUT, and differ only in the two-pipe model, so a
// look-up has to choose between them. The M1 row marked IN and the single K7 row show that the
// in-or-out mark is part of the key.
void AddList(CatalogueFixture& fixture)
{
    fixture.AddTable("_3To2_INDEX", kColumns, {
        {"P3", "HR", "M1", "P2", "HP", "M1-2", "OUT"},
        {"P3", "HR", "M1", "P2", "HP", "M1-late", "OUT"},
        {"P3", "HR", "M1", "P2", "HP", "M1-in", "IN"},
        {"P3", "HR", "K7", "P2", "HP", "K7-2", "IN"},
    });
}
} // namespace

class TestThreeToTwoIndex : public QObject {
    Q_OBJECT
private slots:
    void findTwoPipeModel_data();
    void findTwoPipeModel();
    void closedConnectionGivesEmptyList();
};

void TestThreeToTwoIndex::findTwoPipeModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("inOrOut");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("twoPipeModel");
    QTest::newRow("first of two rows") << "M1" << "OUT" << true << "M1-2";
    QTest::newRow("indoor is another key") << "M1" << "IN" << true << "M1-in";
    // The stored model is "M1", so "m1" must miss: the match is case-sensitive.
    QTest::newRow("case of the model") << "m1" << "OUT" << false << "unchanged";
    // K7 exists only as an IN row, so asking for OUT must miss even though product, contents and
    // model all agree.
    QTest::newRow("in-or-out of another row") << "K7" << "OUT" << false << "unchanged";
}

void TestThreeToTwoIndex::findTwoPipeModel()
{
    QFETCH(QString, model);
    QFETCH(QString, inOrOut);
    QFETCH(bool, found);
    QFETCH(QString, twoPipeModel);
    CatalogueFixture fixture;
    AddList(fixture);
    const CThreeToTwoList list(fixture.Connection());
    // All four rows must be loaded, including the one with the repeated key; otherwise the
    // first-of-two case would prove nothing about the choice.
    QCOMPARE(list.m_arCompare.size(), 4u);
    // The preset model makes a miss visible: after a failed look-up it must still read
    // "unchanged".
    MODEL_KEY twoPipe{"", "", "unchanged", ""};
    QCOMPARE(FindTwoPipeModel(list, {"P3", "HR", model, inOrOut}, twoPipe), found);
    QCOMPARE(twoPipe.m_szModel, twoPipeModel);
    if (found) {
        QCOMPARE(twoPipe.m_szProductName, QString("P2"));
        QCOMPARE(twoPipe.m_szContents, QString("HP"));
        QCOMPARE(twoPipe.m_szInOrOut, inOrOut);
    }
}

void TestThreeToTwoIndex::closedConnectionGivesEmptyList()
{
    CatalogueFixture fixture;
    AddList(fixture);
    // This connection is never opened. The fixture's own database holds four rows, so an empty
    // list can only come from the closed connection.
    CAdoConnection closed;
    const CThreeToTwoList list(&closed);
    QVERIFY(list.m_arCompare.empty());
    MODEL_KEY twoPipe;
    QVERIFY(!FindTwoPipeModel(list, {"P3", "HR", "M1", "OUT"}, twoPipe));
}

QTEST_GUILESS_MAIN(TestThreeToTwoIndex)
#include "tst_ThreeToTwoIndex.moc"
