#pragma once
// A unit's row in its series table: the first row whose "Model+Model+Model" equals the model
// exactly. Every look-up of a unit's catalogue data reads through here.
#include "foundation/CatalogueReader.h"

#include <QString>

// The message key shown when a unit's series table cannot be walked.
inline constexpr char kSeriesTableError[] = "Database Find error!";

// Calls onModelRow on the model row. False when the table cannot be opened, holds no rows or a
// walk error occurred (shown with walkErrorKey); true otherwise, found or not.
bool ReadModelRow(const QString& table, const QString& model,
                  const CatalogueRowHandler& onModelRow, const char* walkErrorKey);

// One cell of the model row; the empty text when the row is not found or the table cannot be read.
QString ReadModelCell(const QString& table, const QString& model, const QString& column,
                      const char* walkErrorKey);

// A series table name cut before its "COMBINATION" tail, without the blank left before it.
QString CutTableName(const QString& table);
