/*
 * Checks the texts shown for pipe sizes and capacities: millimetres as inch fractions, whole size
 * lists converted part by part, unit names, and watts as kilowatts. The inch rows rest on rounding
 * to the nearest 1/64 and then reducing the fraction, which reduceFraction() also checks on its
 * own. Expected texts are exact, separators and line ends included.
 */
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

// Worked row: 28.58 mm / 25.4 is 1.1252 in; the rest is 8.01/64, rounded to 8/64 and reduced to
// 1/8, hence "1-1/8".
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
    // 25.3 mm is 63.7/64, which rounds to 64/64 and has to carry into the whole inch instead of
    // printing "64/64".
    QTest::newRow("rounds up to a whole inch") << 25.3 << "1";
    // The rest of 0.25/64 rounds to nothing, so no "-0/64" may follow the inch.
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

// A "*", "x" or "X" between sizes comes out as "*", and empty parts vanish with their separator.
// The " + " between modules and the line ends stay, the trailing one included.
void PipeSizeTextTest::sizesInInch_data()
{
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("inches");
    QTest::newRow("two sizes") << "6.35*12.7" << "1/4*1/2";
    QTest::newRow("one size") << "9.52" << "3/8";
    QTest::newRow("empty part dropped") << "6.35**15.88*" << "1/4*5/8";
    QTest::newRow("empty") << "" << "";
    // 840 mm = 33 in + 1.8 mm (4.5/64, printed 5); 246 mm = 9 in + 17.4 mm (43.8/64, 44/64).
    QTest::newRow("catalogue's x") << "840x246x840" << "33-5/64*9-11/16*33-5/64";
    QTest::newRow("capital X") << "840X246X840" << "33-5/64*9-11/16*33-5/64";
    // 1640 = 64 in + 36.3/64, 1690 = 66 in + 34.3/64, 765 = 30 in + 7.6/64.
    QTest::newRow("two modules in one text")
        << "1640x1690x765 + 1640x1690x765" << "64-9/16*66-17/32*30-1/8 + 64-9/16*66-17/32*30-1/8";
    // 570 = 22 in + 28.2/64, 260 = 10 in + 15.1/64: the lines of a combination's modules.
    QTest::newRow("one module a line")
        << "570x260x570\n840x246x840\n" << "22-7/16*10-15/64*22-7/16\n33-5/64*9-11/16*33-5/64\n";
}

void PipeSizeTextTest::sizesInInch()
{
    QFETCH(QString, sizes);
    QFETCH(QString, inches);
    QCOMPARE(FormatSizesInInch(sizes), inches);
}

// Both numbers are halved as far as they go: 24/64 becomes 3/8. Zeros are the edge, since 0 stays
// even however often it is halved; a loop without a stop for 0/0 would hang.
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

// ReduceFraction changes its arguments in place, so the fetched locals are input and result at
// once; QTEST then compares them with the named columns.
void PipeSizeTextTest::reduceFraction()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    ReduceFraction(numerator, denominator);
    QTEST(numerator, "reducedNumerator");
    QTEST(denominator, "reducedDenominator");
}

// An index other than 0 or 1 gives an empty text.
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
    // 2.25 is exact in binary, a true tie, and goes to the even digit; rounding half up would give
    // 2.3.
    QTest::newRow("tie rounds as printf") << "2250" << "2.2";
    QTest::newRow("text") << "abc" << "0.0";
    // Reading stops at the "W": 12345 / 1000 prints as 12.3. Text without a leading number counts
    // as 0.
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
