/*
 * Checks how typed text is judged as a number for a field, which values a field accepts and what a
 * refusal says. The junk rows cross a shared list of odd inputs with three kinds of field, and
 * ReadTypedNumber has to return both the verdict and the cleaned text. The range rows skip the
 * text and hand doubles straight to IsInRange. The refusal sentences are compared word for word,
 * so a changed limit has to be changed here as well.
 */
#include "foundation/NumberRules.h"
#include "support/JunkNumbers.h"

#include <QTest>

class NumberRulesTest : public QObject {
    Q_OBJECT
private slots:
    void junk_data();
    void junk();
    void rangeEnds_data();
    void rangeEnds();
    void refusalTexts();
};

// QTest carries column values as metatypes. The macro has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(NumberField)
Q_DECLARE_METATYPE(NumberVerdict)

namespace {
// A field from 0 up, one that may be negative, and one of whole numbers from 1 to 100.
const NumberField kFields[] = {NumberField::Area, NumberField::TemperatureDifference, NumberField::UnitCount};
} // namespace

// Builds one row per junk entry and field. An entry without a value expects NotANumber and no text
// in all three fields; one with a value takes its verdicts from the table below, found by the
// entry's name. A new number in JunkNumbers() therefore needs a line in that table.
void NumberRulesTest::junk_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<NumberField>("field");
    QTest::addColumn<NumberVerdict>("verdict");
    QTest::addColumn<QString>("text");
    const auto taken = NumberVerdict::Taken;
    const auto refused = NumberVerdict::OutOfRange;
    // What each field makes of the numbers among the junk, in the order of kFields.
    const QHash<QString, QList<NumberVerdict>> numbers{
        {"largest real", {refused, refused, refused}},
        {"minus one", {refused, taken, refused}},
        {"comma for the point", {taken, taken, refused}},
        {"blanks around", {taken, taken, taken}},
        {"exponent", {taken, taken, taken}},
        {"ten thousand characters of fraction", {taken, taken, refused}},
    };
    for (const JunkNumber& junk : JunkNumbers()) {
        // The 3 is the length of kFields and of each verdict list; the three have to change
        // together.
        for (int f = 0; f < 3; ++f) {
            const QByteArray name = QByteArray(junk.name) + " in field " + QByteArray::number(f);
            if (!junk.value) {
                QTest::newRow(name) << junk.typed << kFields[f] << NumberVerdict::NotANumber << QString();
                continue;
            }
            // Stops with the entry's name when the table has no verdicts for it; the lookup below
            // would otherwise index into an empty list.
            QVERIFY2(numbers.contains(junk.name), junk.name);
            const NumberVerdict verdict = numbers[junk.name][f];
            QString text;
            // Only a taken number hands text back: without outer blanks and with a point for the
            // comma, so " 2,5 " would be expected as "2.5". A refused one keeps the empty text.
            if (verdict == taken)
                text = junk.typed.trimmed().replace(',', '.');
            QTest::newRow(name) << junk.typed << kFields[f] << verdict << text;
        }
    }
}

void NumberRulesTest::junk()
{
    QFETCH(QString, typed);
    QFETCH(NumberField, field);
    QFETCH(NumberVerdict, verdict);
    QFETCH(QString, text);
    const TypedNumber number = ReadTypedNumber(typed, field);
    QCOMPARE(number.verdict, verdict);
    QCOMPARE(number.text, text);
}

// The ends belong to the range: area takes 0 and 100000 but not 100000.5. Power and load are given
// in watts, so 10 MW is 1e7.
void NumberRulesTest::rangeEnds_data()
{
    QTest::addColumn<NumberField>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("area 0") << NumberField::Area << 0.0 << true;
    QTest::newRow("area 100000") << NumberField::Area << 1e5 << true;
    QTest::newRow("area above") << NumberField::Area << 100000.5 << false;
    QTest::newRow("height 100") << NumberField::Height << 100.0 << true;
    QTest::newRow("U-value 101") << NumberField::UValue << 101.0 << false;
    QTest::newRow("temperature -60") << NumberField::Temperature << -60.0 << true;
    QTest::newRow("temperature 61") << NumberField::Temperature << 61.0 << false;
    QTest::newRow("fraction 1.01") << NumberField::Fraction << 1.01 << false;
    QTest::newRow("people 100000") << NumberField::People << 1e5 << true;
    QTest::newRow("power 10 MW") << NumberField::Power << 1e7 << true;
    QTest::newRow("load 100 MW") << NumberField::Load << 1e8 << true;
    QTest::newRow("load above") << NumberField::Load << 1.5e8 << false;
    QTest::newRow("count 0") << NumberField::UnitCount << 0.0 << false;
    // Lies between 1 and 100 and is refused for its fraction alone.
    QTest::newRow("count 2.5") << NumberField::UnitCount << 2.5 << false;
    QTest::newRow("any finite") << NumberField::Finite << -1e308 << true;
    QTest::newRow("infinite load") << NumberField::Load << qInf() << false;
    // NaN compares false with both ends, so a check that only looks for "below" or "above" would
    // let it through.
    QTest::newRow("NaN area") << NumberField::Area << qQNaN() << false;
    QTest::newRow("infinite, any field") << NumberField::Finite << qInf() << false;
    QTest::newRow("price 0") << NumberField::ElectricityPrice << 0.0 << true;
    QTest::newRow("price 100000") << NumberField::ElectricityPrice << 1e5 << true;
    QTest::newRow("price 1e308") << NumberField::ElectricityPrice << 1e308 << false;
    QTest::newRow("price below 0") << NumberField::ElectricityPrice << -0.01 << false;
    QTest::newRow("EER 0.5") << NumberField::EER << 0.5 << true;
    QTest::newRow("EER 20") << NumberField::EER << 20.0 << true;
    // Greater than zero, yet refused: the lower end of EER is a real limit, not just a test for a
    // positive value.
    QTest::newRow("EER 1e-320") << NumberField::EER << 1e-320 << false;
    QTest::newRow("EER 1e308") << NumberField::EER << 1e308 << false;
}

void NumberRulesTest::rangeEnds()
{
    QFETCH(NumberField, field);
    QFETCH(double, value);
    QFETCH(bool, inRange);
    QCOMPARE(IsInRange(value, field), inRange);
}

void NumberRulesTest::refusalTexts()
{
    QCOMPARE(NumberRefusalText(NumberField::Area, NumberVerdict::NotANumber), QString("Please enter a number."));
    QCOMPARE(NumberRefusalText(NumberField::Area, NumberVerdict::OutOfRange),
             QString("Please enter a number between 0 and 100000."));
    // A load shown in kW.
    QCOMPARE(NumberRefusalText(NumberField::Load, NumberVerdict::OutOfRange, 0.001),
             QString("Please enter a number between 0 and 100000."));
    QCOMPARE(NumberRefusalText(NumberField::UnitCount, NumberVerdict::OutOfRange),
             QString("Please enter a whole number between 1 and 100."));
    // This field has no ends to name, so the refusal falls back to the plain sentence.
    QCOMPARE(NumberRefusalText(NumberField::Finite, NumberVerdict::OutOfRange), QString("Please enter a number."));
}

QTEST_GUILESS_MAIN(NumberRulesTest)
#include "tst_NumberRules.moc"
