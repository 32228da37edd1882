#pragma once
// The one way every reader walks a catalogue table: a table that cannot be opened or is empty
// reads nothing and says nothing; an error while the rows are walked stops the reader with one
// translated message, keeping the rows it had already taken.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class CAdoConnection;
class CAdoRecordSet;

using CatalogueRowHandler = std::function<void(CAdoRecordSet&)>;

// Reads every row of the table on the connection, in stored order, calling onRow on each.
// True when the table was walked to its end; false for a missing or empty table (silently) and
// for a walk error (after ShowMessage(Translate(walkErrorKey))).
bool ReadCatalogueTable(CAdoConnection* connection, const QString& table, const CatalogueRowHandler& onRow,
                        const char* walkErrorKey = "Database error");

// The same on the shared catalogue connection of the main dialog (false when there is none).
bool ReadCatalogueTable(const QString& table, const CatalogueRowHandler& onRow,
                        const char* walkErrorKey = "Database error");

// The same with a condition: whereClause uses "?" placeholders for the values, bound in order,
// and quotes its column names ("\"pre\" > ? and \"pre\" < ?").
bool ReadCatalogueQuery(CAdoConnection* connection, const QString& table, const QString& whereClause,
                        const QVariantList& values, const CatalogueRowHandler& onRow,
                        const char* walkErrorKey = "Database error");

// The same, except that a table holding rows of which none meets the condition counts as read
// (true, onRow never called): only a missing or empty table and a walk error give false.
bool ReadCatalogueMatches(CAdoConnection* connection, const QString& table, const QString& whereClause,
                          const QVariantList& values, const CatalogueRowHandler& onRow,
                          const char* walkErrorKey = "Database error");

// Every row of the table read once, for walks over and over (a report's many look-ups); null for
// a missing or empty table (silently).
std::unique_ptr<CAdoRecordSet> ReadCatalogueRows(CAdoConnection* connection, const QString& table);
// Walks rows read so, from the first, as ReadCatalogueTable walks a table.
bool WalkCatalogueRows(CAdoConnection* connection, CAdoRecordSet& rs, const CatalogueRowHandler& onRow,
                       const char* walkErrorKey = "Database error");

// The same reading only the named columns (quoted here), in that order, of every row.
bool ReadCatalogueColumns(CAdoConnection* connection, const QString& table, const QStringList& columns,
                          const CatalogueRowHandler& onRow, const char* walkErrorKey = "Database error");

// The table's column names in order, read from its first row; empty for a missing or empty
// table (silently).
QStringList CatalogueColumnNames(CAdoConnection* connection, const QString& table);

// The current row's value of the column as text; empty when the column is missing.
QString FieldText(CAdoRecordSet& rs, const QString& column);

// Tests only: the walk fails on reaching row k (0-based) as a database error would; -1 turns
// this off.
void SetCatalogueWalkFailureForTest(int row);
