#pragma once
// The first sheet of a written workbook read back: cells by reference ("H4") with their kind,
// value or text, and formula, and the merged ranges.
#include <QMap>
#include <QString>
#include <QStringList>

struct SheetCell {
    QString type;     // "s" shared text, "n" or empty a number, "str" a formula's text
    QString value;    // the number as stored, or the text for a shared text
    QString formula;  // without "="
};

struct QuotationSheet {
    bool read = false;
    QMap<QString, SheetCell> cells;
    QStringList merges;  // "A3:G3"

    bool IsNumber(const QString& ref) const;
    QString Text(const QString& ref) const;  // a text cell's text, else empty
};

QuotationSheet ReadQuotationSheet(const QString& path);
