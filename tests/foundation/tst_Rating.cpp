/*
 * Checks how GetHorsePower rates a capacity given as kilowatt text. A lookup is asked first, and
 * fixed steps and rounding take over when it has no answer. The lookup is passed in or installed
 * for later calls with SetHorseLookup.
 */
#include "foundation/Rating.h"

#include <QTest>

class RatingTest : public QObject {
    Q_OBJECT
private slots:
    void withoutCatalogueRow_data();
    void withoutCatalogueRow();
    void catalogueRowComesFirst();
    void installedLookup();
};

void RatingTest::withoutCatalogueRow_data()
{
    QTest::addColumn<QString>("kilowatts");
    QTest::addColumn<double>("rating");
    QTest::newRow("ladder 2.2") << "2.2" << 0.8;
    QTest::newRow("within 10 W of 3.6 kW") << "3.609" << 1.2;
    // Missing the 3.6 step drops the result from 1.2 to a whole number, 1.0.
    QTest::newRow("10 W off misses the ladder") << "3.61" << 1.0;
    QTest::newRow("2.0 rounds to 1") << "2.0" << 1.0;
    QTest::newRow("12.0") << "12.0" << 4.0;
    QTest::newRow("tie rounds to even") << "7.0" << 2.0;
    QTest::newRow("limited to 64") << "200" << 64.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("not a number") << "kW" << 0.0;
}

void RatingTest::withoutCatalogueRow()
{
    QFETCH(QString, kilowatts);
    QFETCH(double, rating);
    QCOMPARE(GetHorsePower(kilowatts, HorseLookup()), rating);
    // A lookup that returns 0 counts as having no row, just like an empty one.
    QCOMPARE(GetHorsePower(kilowatts, [](double) { return 0.0; }), rating);
}

void RatingTest::catalogueRowComesFirst()
{
    double asked = -1;
    const HorseLookup lookup = [&asked](double kw) {
        asked = kw;
        return 8.0;
    };
    QCOMPARE(GetHorsePower("22.4", lookup), 8.0);
    QCOMPARE(asked, 22.4);
}

void RatingTest::installedLookup()
{
    QCOMPARE(GetHorsePower("2.2"), 0.8);
    SetHorseLookup([](double) { return 10.0; });
    QCOMPARE(GetHorsePower("2.2"), 10.0);
    // The installed lookup outlives this method, so it is taken out again.
    SetHorseLookup(HorseLookup());
    QCOMPARE(GetHorsePower("2.2"), 0.8);
}

QTEST_GUILESS_MAIN(RatingTest)
#include "tst_Rating.moc"
