#pragma once
// The quotation as an .xlsx workbook: the title in row 1, the column heads in row 2, the lines
// from row 3, each item with its amount "=Dn*Fn*Gn", and one empty row below the last line the
// total "=SUM(H4:Hn)". A line the price list lacks says so over F to H and has no amount; a line
// under the total counts them. Every formula carries its computed value, which viewers show
// unrecalculated. Texts are always written as texts, never as formulas, in Arial; a column is
// widened to its longest word and every row is as high as its wrapped texts need, so that no
// word breaks inside and no line runs over the next row. The sheet prints on A4 landscape, one
// page wide, with rows 1 and 2 on every page; its pages break by hand between rows, so that a
// system's name or the controllers' heading stands on the page of its first line.
#include <QString>

struct Quotation;

// Written atomically: false, with a message in *error, leaves no file and an older one as it was;
// true when the file is in place, with the warning in *error when it was not made permanent
// (FileNotMadePermanentText), else none.
bool WriteQuotationWorkbook(const Quotation& quotation, const QString& path, QString* error);
