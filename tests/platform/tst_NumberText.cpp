#include "platform/NumberText.h"

#include <QRandomGenerator>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void formatIgnoresUserLocale();
    void parse_data();
    void parse();
    void onlyFiniteDecimalNumbersRead_data();
    void onlyFiniteDecimalNumbersRead();
    void typedNumber_data();
    void typedNumber();
    void fixedPointAsPrintfWritesIt();
    void generalAndWholeAsPrintfWritesThem();
    void assignedFixedTextLeavesSharersAlone();
    void decimalsAsStrtodReadsThem();
};

void NumberTextTest::format_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tie rounds to even") << FormatC("%.0f", 2.5) << "2";
    QTest::newRow("tie rounds to even up") << FormatC("%.0f", 3.5) << "4";
    QTest::newRow("one decimal") << FormatC("%.1f", 9.52) << "9.5";
    QTest::newRow("general") << FormatC("%g", 1234567.0) << "1.23457e+06";
    QTest::newRow("general whole") << FormatC("%g", 1000.0) << "1000";
    QTest::newRow("integer") << FormatC("%d", 42) << "42";
    QTest::newRow("64-bit") << FormatC("%lld", 9007199254740993LL) << "9007199254740993";
    QTest::newRow("long text") << FormatC("%s-%0200d", "x", 1) << QString("x-") + QString(199, '0') + "1";
}

void NumberTextTest::format()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void NumberTextTest::formatIgnoresUserLocale()
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        QSKIP("no German locale on this machine");
    const QString formatted = FormatC("%.2f", 9.52);
    const double parsed = ParseLeadingNumber("9.52");
    std::setlocale(LC_ALL, "C");
    QCOMPARE(formatted, QString("9.52"));
    QCOMPARE(parsed, 9.52);
}

void NumberTextTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("whole");
    QTest::newRow("empty") << "" << 0.0 << 0;
    QTest::newRow("letters") << "abc" << 0.0 << 0;
    QTest::newRow("leading blanks") << "  12.5kW" << 12.5 << 12;
    QTest::newRow("exponent") << "1.23457e+06" << 1234570.0 << 1;
    QTest::newRow("negative") << "-3.9" << -3.9 << -3;
    QTest::newRow("comma stops") << "9,52" << 9.0 << 9;
    QTest::newRow("huge whole") << "99999999999" << 99999999999.0 << INT_MAX;
    QTest::newRow("inf") << "inf" << 0.0 << 0;
    QTest::newRow("nan") << "nan" << 0.0 << 0;
    QTest::newRow("infinity") << "-Infinity" << 0.0 << 0;
    QTest::newRow("hexadecimal") << "0x10" << 0.0 << 0;
    QTest::newRow("overflow") << "1e400" << 0.0 << 1;
    QTest::newRow("point first") << ".5" << 0.5 << 0;
    QTest::newRow("exponent without digits") << "2e+kW" << 2.0 << 2;
}

void NumberTextTest::parse()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(int, whole);
    QCOMPARE(ParseLeadingNumber(text), number);
    QCOMPARE(ParseLeadingInt(text), whole);
}

void NumberTextTest::onlyFiniteDecimalNumbersRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << " 12.5" << true << 12.5;
    QTest::newRow("trailing text") << "46.1abc" << true << 46.1;
    QTest::newRow("sign and point") << "-.5" << true << -0.5;
    QTest::newRow("exponent") << "1E3" << true << 1000.0;
    QTest::newRow("tiny") << "1e-400" << true << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("point only") << "." << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("signed nan") << "-nan" << false << 0.0;
    QTest::newRow("infinity") << "infinity" << false << 0.0;
    QTest::newRow("overflow") << "1e400" << false << 0.0;
    QTest::newRow("negative overflow") << "-1e400" << false << 0.0;
    QTest::newRow("hexadecimal reads its zero") << "0x10" << true << 0.0;
}

void NumberTextTest::onlyFiniteDecimalNumbersRead()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(double, value);
    const std::optional<double> read = ReadLeadingNumber(text);
    QCOMPARE(read.has_value(), reads);
    if (reads)
        QCOMPARE(*read, value);
}

void NumberTextTest::typedNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << "30" << "30";
    QTest::newRow("point") << "12.5" << "12.5";
    QTest::newRow("comma") << "12,5" << "12.5";
    QTest::newRow("blanks around") << "  7 " << "7";
    QTest::newRow("negative") << "-4" << "-4";
    QTest::newRow("leading separator") << ",5" << ".5";
    QTest::newRow("trailing separator") << "5." << "5.";
    QTest::newRow("exponent") << "1.2e3" << "1.2e3";
    QTest::newRow("letters") << "abc" << "";
    QTest::newRow("number then unit") << "12 m" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blank") << "   " << "";
    QTest::newRow("two separators") << "1,234.5" << "";
    QTest::newRow("infinity") << "inf" << "";
    QTest::newRow("hexadecimal") << "0x10" << "";
    QTest::newRow("overflow") << "1e400" << "";
    QTest::newRow("sign alone") << "-" << "";
}

void NumberTextTest::typedNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(TypedNumberText(typed), expected);
}

// Fixed-point formats take a short way; they must give printf's text for every value.
void NumberTextTest::fixedPointAsPrintfWritesIt()
{
    QList<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, 0.49999999999999994, -0.4, 1e15 + 0.5,
                            4503599627370495.5, 9007199254740993.0, 9.1e18, 9.3e18, -9.3e18, 1e300,
                            std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    QRandomGenerator random(23);
    for (int i = 0; i < 20000; ++i) {
        const double scale = std::pow(10.0, random.bounded(-3, 19));
        values << (random.generateDouble() - 0.5) * scale << std::round(random.generateDouble() * scale) + 0.5;
    }
    values << 0.125 << 0.375 << 2.675 << -1.005 << 1e300 / 3 << -1e-300 << 0x1p52 / 100 << -0x1p52 / 1e9;
    // Halves of the last decimal that are exact in binary: printf rounds them to even.
    for (int m = -2000; m <= 2000; ++m)
        values << m / 64.0 << m / 1024.0 + 1e6;
    for (double value : values) {
        for (const char* format : {"%.0f", "%0.0f", "%.1f", "%.2f", "%.3f", "%0.3f", "%.9f"}) {
            char expected[400];
            std::snprintf(expected, sizeof expected, format, value);
            QCOMPARE(FormatC(format, value), QString::fromLatin1(expected));
        }
    }
}

// "%g" and "%d" take a short way too.
void NumberTextTest::generalAndWholeAsPrintfWritesThem()
{
    QList<double> values = {0.0, -0.0, 1e-5, 0.0001, 0.00009999995, 999999.5, 999998.5, 1e6, 123456.5, 2.5e-7,
                            1e300, -1e-300, std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::quiet_NaN()};
    QRandomGenerator random(29);
    for (int i = 0; i < 20000; ++i) {
        const double scale = std::pow(10.0, random.bounded(-8, 12));
        values << (random.generateDouble() - 0.5) * scale << std::round(random.generateDouble() * scale * 100) / 100;
    }
    for (int i = 0; i < 20000; ++i) {
        const quint64 bits = random.generate64();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values << any;
    }
    // printf's texts in the C locale, whichever locale the test runs in.
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char expected[400];
    for (double value : values) {
        const locale_t previous = uselocale(cLocale);
        std::snprintf(expected, sizeof expected, "%g", value);
        uselocale(previous);
        QCOMPARE(FormatC("%g", value), QString::fromLatin1(expected));
        char written[kGeneralTextRoom];
        QCOMPARE(QLatin1StringView(written, WriteGeneralC(written, value)), QLatin1StringView(expected));
    }
    freelocale(cLocale);
    for (const int whole : {0, -1, 7, 2147483647, -2147483647 - 1, 100000})
        QCOMPARE(FormatC("%d", whole), QString::number(whole));
}

// A text written in place must read as FormatC's, whatever it held before, and a copy sharing
// its old characters must keep them.
void NumberTextTest::assignedFixedTextLeavesSharersAlone()
{
    for (const double value : {0.0, -0.4, 2.5, 1234567.891, -1e300, std::numeric_limits<double>::infinity()}) {
        for (const int precision : {0, 2, 9}) {
            const QString expected = FormatC("%.*f", precision, value);
            QString spacious = QString(400, 'x');
            QString shared = QString("12345");
            const QString sharer = shared;
            QString empty;
            for (QString* text : {&spacious, &shared, &empty}) {
                AssignFixedC(*text, value, precision);
                QCOMPARE(*text, expected);
            }
            QCOMPARE(sharer, QString("12345"));
        }
    }
}

// Plain decimals are read without strtod; decimal numbers must read as strtod reads them, to the
// last bit.
void NumberTextTest::decimalsAsStrtodReadsThem()
{
    QStringList texts = {"0", "-0", "+7", ".5", "5.", "-.25", "0.1", "0.3", "123456789012345", "1234567890123456",
                         "0.0000000000000000000001", "0.00000000000000000000001", "9007199254740993",
                         "1e3", "2E-2", "1.5.5", "12kW", "  3.25", "１２", "1.7976931348623157e308"};
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        QString digits = QString::number(random.bounded(1, 1000000000));
        digits += QString::number(random.bounded(0, 1000000000)).left(random.bounded(0, 8));
        const int point = random.bounded(0, int(digits.size()) + 1);
        texts << (random.bounded(2) ? "-" : "") + digits.left(point) + "." + digits.mid(point);
    }
    for (const QString& text : texts) {
        const QByteArray bytes = text.toUtf8();
        const char* begin = bytes.constData();
        while (*begin == ' ')
            ++begin;
        char* end = nullptr;
        const double read = std::strtod(begin, &end);
        const double expected = end == begin ? 0.0 : read;
        for (const double actual : {ParseLeadingNumber(text), ParseLeadingNumber(QStringView(text)),
                                    ParseLeadingNumber(QLatin1StringView(text.toLatin1()))})
            QVERIFY2(std::memcmp(&actual, &expected, sizeof actual) == 0, qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_NumberText.moc"
