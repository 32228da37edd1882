#pragma once
#include <QString>

class CReportCtrl;

// Marks the row whose value column lies nearest the value (a later row wins a tie; a row named
// exactly `name` ends the search once it is the nearest so far): white on blue, or back to
// black on white when restore is set. With piece 0, 1 or 2 a value text "a/b/c" is read at that
// piece (other indexes read "a").
void HighlightNearestRowPart(const QString& name, int nameColumn, int valueColumn, bool restore,
                             int part, double value, CReportCtrl& list);
void HighlightNearestRow(const QString& name, int nameColumn, int valueColumn, bool restore,
                         double value, CReportCtrl& list);

// Shows the column 120 pixels wide when a row after the first holds a number above 0.00001 in it,
// hides it otherwise; a list with fewer rows than the column's index is left alone.
void ShowColumnIfUsed(int column, CReportCtrl& list);
