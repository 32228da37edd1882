#pragma once
// The quotation's lines, built from a project: per system its name, then its units, pipes and
// distributors with quantities and, when wanted, prices; then the controllers. The workbook writer
// turns them into rows from row 3 on, each item with its amount and a total below.
#include <QList>
#include <QString>

class CControlCatalogue;
class CProject;

struct QuotationLine {
    bool heading = false;   // a system name or the controllers' heading, over columns A to G
    QString text;           // the heading's text
    int number = 0;         // A: from 1 per system and over all controllers
    QString kind;           // B
    QString model;          // C
    double quantity = 0;    // D
    QString unit;           // E
    // F and G, as the price list gives them: the list price and its coefficient; both empty for
    // a line without a price.
    QString price;
    QString coefficient;
    // Prices were wanted and the list holds none for this line: it is left out of the total.
    bool unpriced = false;
};

struct Quotation {
    QList<QuotationLine> lines;
    // Prices were wanted but the price database could not be read: none are written.
    bool pricesMissing = false;
    // The currency the price list names; empty when it names none.
    QString currency;
    int UnpricedLines() const;
};

// The project's lines. Rebuilds every system's material list; loads the price list when prices
// are wanted and it is not loaded yet. The controllers are those selected in the catalogue's three
// lists, the individual ones as last recounted.
Quotation BuildQuotation(CProject& project, const CControlCatalogue& controllers);
