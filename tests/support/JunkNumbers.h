#pragma once
// Texts typed into number fields, good and bad, shared by the tests of every page that takes
// numbers: each page must read them alike.
#include <QList>
#include <QString>

#include <optional>

struct JunkNumber {
    const char* name;
    QString typed;
    std::optional<double> value; // what the text reads as; none: not a number at all
};

inline QList<JunkNumber> JunkNumbers()
{
    return {
        {"infinity", "inf", std::nullopt},
        {"minus infinity", "-inf", std::nullopt},
        {"not a number", "nan", std::nullopt},
        {"beyond the reals", "1e400", std::nullopt},
        {"hexadecimal", "0x10", std::nullopt},
        {"ten thousand digits", QString(10000, QLatin1Char('9')), std::nullopt},
        {"SQL text", "1; DROP TABLE \"Room\"--", std::nullopt},
        {"emoji", QString::fromUtf8("\xF0\x9F\x98\x80"), std::nullopt},
        {"number and emoji", QString::fromUtf8("12\xF0\x9F\x98\x80"), std::nullopt},
        {"thousands separator", "1,000.5", std::nullopt},
        {"with a unit", "30 m2", std::nullopt},
        {"empty", "", std::nullopt},
        {"largest real", "1e308", 1e308},
        {"minus one", "-1", -1.0},
        {"comma for the point", "12,5", 12.5},
        {"blanks around", " 7 ", 7.0},
        {"exponent", "1.5e1", 15.0},
        {"ten thousand characters of fraction", QStringLiteral("0.") + QString(9998, QLatin1Char('5')), 0.5555555555555556},
    };
}
