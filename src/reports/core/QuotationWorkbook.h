#pragma once
// The quotation as an .xlsx workbook: the title in row 1, the column heads in row 2, the lines
// from row 3, each item with its amount "=Dn*Fn*Gn", and one empty row below the last line the
// total "=SUM(H4:Hn)". Every formula carries its computed value, which viewers show unrecalculated.
// Texts are always written as texts, never as formulas.
#include <QString>

struct Quotation;

// Written atomically: false, with a message in *error, leaves no file and an older one as it was.
bool WriteQuotationWorkbook(const Quotation& quotation, const QString& path, QString* error);
