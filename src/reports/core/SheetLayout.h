#pragma once
// A worksheet's column widths and row heights fitted to its texts, which stand in Arial (the
// office documents' font, TextWidthMillis): spreadsheet programs fit neither a column to its
// words nor, on opening, a row to a wrapped text. A column is widened to the widest word of the
// texts wrapped in it alone, and a row is as high as its text of the most lines, each text
// wrapped over the columns it spans. A column's width counts characters of the sheet's default
// font, Calibri 11, whose widest digit Excel takes as 7 pixels at 96 dpi, the narrowest any
// renderer makes them (LibreOffice takes the digit of the font it draws Calibri with), and every
// text is measured a tenth wider than Arial for renderers whose glyphs or rounding differ, so that
// a text never needs more room than it is given.
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

struct SheetText {
    int row = 0;  // from 0
    int first = 0;  // the columns it stands over, from 0
    int last = 0;
    QString text;
    double points = 10;
    bool bold = false;
    bool wraps = true;  // else it keeps to one line
};

struct SheetLayout {
    QList<double> columnWidths;  // in characters, as worksheet_set_column takes them
    QMap<int, double> rowHeights;  // in points, by row from 0; only the rows holding a text
};

// leastWidths: every column's width before its words widen it.
SheetLayout FitSheetLayout(const QList<SheetText>& texts, const QList<double>& leastWidths);

// The rows (from 0) that begin the printed pages after the first, for the rows first to last
// printed at full size on pages of that height (points), the rows before `first` repeated at the
// top of each: a page holds whole rows, and a row kept with the next (a section's heading) never
// ends a page. Each page is left a little room, so that a renderer whose rows come out a little
// higher breaks nowhere else.
QList<int> SheetPageStarts(const SheetLayout& layout, int first, int last, const QSet<int>& keptWithNext,
                           double pageHeight);
