#include "foundation/PipeSizeText.h"

#include <QTest>

class PipeSizeTextTest : public QObject {
    Q_OBJECT
private slots:
    void inchFraction_data();
    void inchFraction();
    void sizesInInch_data();
    void sizesInInch();
    void reduceFraction_data();
    void reduceFraction();
    void unitText();
    void kilowatts_data();
    void kilowatts();
};

void PipeSizeTextTest::inchFraction_data()
{
    QTest::addColumn<double>("millimetres");
    QTest::addColumn<QString>("inches");
    QTest::newRow("6.35") << 6.35 << "1/4";
    QTest::newRow("9.52") << 9.52 << "3/8";
    QTest::newRow("12.7") << 12.7 << "1/2";
    QTest::newRow("15.88") << 15.88 << "5/8";
    QTest::newRow("28.58") << 28.58 << "1-1/8";
    QTest::newRow("41.3") << 41.3 << "1-5/8";
    QTest::newRow("whole inch") << 25.4 << "1";
    QTest::newRow("rounds up to a whole inch") << 25.3 << "1";
    QTest::newRow("just above a whole inch") << 25.5 << "1";
    QTest::newRow("two inches") << 50.8 << "2";
    QTest::newRow("three inches") << 76.2 << "3";
    QTest::newRow("nothing") << 0.0 << "0";
    QTest::newRow("one sixty-fourth") << 0.4 << "1/64";
}

void PipeSizeTextTest::inchFraction()
{
    QFETCH(double, millimetres);
    QFETCH(QString, inches);
    QCOMPARE(FormatInchFraction(millimetres), inches);
}

void PipeSizeTextTest::sizesInInch_data()
{
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("inches");
    QTest::newRow("two sizes") << "6.35*12.7" << "1/4*1/2";
    QTest::newRow("one size") << "9.52" << "3/8";
    QTest::newRow("empty part dropped") << "6.35**15.88*" << "1/4*5/8";
    QTest::newRow("empty") << "" << "";
}

void PipeSizeTextTest::sizesInInch()
{
    QFETCH(QString, sizes);
    QFETCH(QString, inches);
    QCOMPARE(FormatSizesInInch(sizes), inches);
}

void PipeSizeTextTest::reduceFraction_data()
{
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("reducedNumerator");
    QTest::addColumn<int>("reducedDenominator");
    QTest::newRow("8/64") << 8 << 64 << 1 << 8;
    QTest::newRow("24/64") << 24 << 64 << 3 << 8;
    QTest::newRow("odd") << 3 << 64 << 3 << 64;
    QTest::newRow("zero numerator") << 0 << 64 << 0 << 1;
    QTest::newRow("zero denominator ends") << 4 << 0 << 4 << 0;
    QTest::newRow("both zero ends") << 0 << 0 << 0 << 0;
}

void PipeSizeTextTest::reduceFraction()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    ReduceFraction(numerator, denominator);
    QTEST(numerator, "reducedNumerator");
    QTEST(denominator, "reducedDenominator");
}

void PipeSizeTextTest::unitText()
{
    QCOMPARE(GetSizeUnitText(0), QString("mm"));
    QCOMPARE(GetSizeUnitText(1), QString("Inch"));
    QCOMPARE(GetSizeUnitText(2), QString());
    QCOMPARE(GetSizeUnitText(-1), QString());
}

void PipeSizeTextTest::kilowatts_data()
{
    QTest::addColumn<QString>("watts");
    QTest::addColumn<QString>("kilowatts");
    QTest::newRow("plain") << "2800" << "2.8";
    QTest::newRow("tie rounds as printf") << "2250" << "2.2";
    QTest::newRow("text") << "abc" << "0.0";
    QTest::newRow("leading number") << "12345W" << "12.3";
}

void PipeSizeTextTest::kilowatts()
{
    QFETCH(QString, watts);
    QFETCH(QString, kilowatts);
    QCOMPARE(FormatKilowatts(watts), kilowatts);
}

QTEST_GUILESS_MAIN(PipeSizeTextTest)
#include "tst_PipeSizeText.moc"
