// Distances between reals read from texts, judged without binary rounding noise.
#include "platform/NumberText.h"
#include "foundation/RealCompare.h"

#include <QTest>

class TestRealCompare : public QObject {
    Q_OBJECT
private slots:
    void closerThan_data();
    void closerThan();
};

// The texts are parsed first, so the doubles carry the usual binary error: 2.8 - 2.7 comes out
// just under 0.1, and a plain "<" would call that closer. A distance equal to the limit has to
// count as not closer.
void TestRealCompare::closerThan_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("closer");
    QTest::newRow("0.1 apart, rounds below") << "2.8" << "2.7" << 0.1 << false;
    QTest::newRow("0.1 apart, rounds above") << "2.8" << "2.9" << 0.1 << false;
    QTest::newRow("0.09 apart") << "2.8" << "2.71" << 0.1 << true;
    QTest::newRow("0.2 apart, rounds below") << "1.2" << "1.0" << 0.2 << false;
    QTest::newRow("0.19 apart") << "1.19" << "1.0" << 0.2 << true;
    QTest::newRow("100 apart, rounds below") << "128.01" << "28.01" << 100.0 << false;
    QTest::newRow("99.9 apart") << "9099.9" << "9000" << 100.0 << true;
    // The allowance for noise must stay small at large values too: 0.05 apart at a million is
    // still closer than 0.1.
    QTest::newRow("large values") << "1000000.05" << "1000000" << 0.1 << true;
    QTest::newRow("equal") << "5" << "5" << 0.1 << true;
}

void TestRealCompare::closerThan()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, limit);
    QFETCH(bool, closer);
    QCOMPARE(IsCloserThan(ParseLeadingNumber(a), ParseLeadingNumber(b), limit), closer);
    // Swapped arguments have to give the same answer, as only the distance counts.
    QCOMPARE(IsCloserThan(ParseLeadingNumber(b), ParseLeadingNumber(a), limit), closer);
}

QTEST_GUILESS_MAIN(TestRealCompare)
#include "tst_RealCompare.moc"
