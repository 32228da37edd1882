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
    int style = 0;    // the cell format's index
};

struct QuotationSheet {
    bool read = false;
    QMap<QString, SheetCell> cells;      // cells holding a value or a formula
    QMap<QString, int> blanks;           // empty cells written for their format, with its index
    QStringList merges;  // "A3:G3"
    // Per cell format, from "xl/styles.xml": its number format code and whether it is framed.
    QStringList numberFormats;
    QList<bool> framed;
    QMap<QString, QString> pageSetup;  // the attributes of the sheet's page set-up
    bool fitToPage = false;
    QString printTitles;               // the rows repeated on every page ("Sheet1!$1:$2")
    QMap<int, double> columnWidths;    // by column from 1, as stored (in characters)
    QMap<int, double> rowHeights;      // by row from 1, the rows given a height (in points)
    QList<int> rowBreaks;              // the rows (from 1) a page ends after, set by hand

    bool IsNumber(const QString& ref) const;
    QString Text(const QString& ref) const;  // a text cell's text, else empty
    QString NumberFormat(const QString& ref) const;
    bool IsFramed(const QString& ref) const;
};

QuotationSheet ReadQuotationSheet(const QString& path);
