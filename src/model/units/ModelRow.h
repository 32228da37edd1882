#pragma once
// A unit's row in its series table: the first row whose "Model+Model+Model" equals the model
// exactly. Every look-up of a unit's catalogue data reads through here.
#include "foundation/CatalogueReader.h"

#include <QHash>
#include <QString>

#include <map>
#include <memory>

// The message key shown when a unit's series table cannot be walked.
inline constexpr char kSeriesTableError[] = "Database Find error!";

// Calls onModelRow on the model row. False when the table cannot be opened, holds no rows or a
// walk error occurred (shown with walkErrorKey); true otherwise, found or not.
bool ReadModelRow(const QString& table, const QString& model,
                  const CatalogueRowHandler& onModelRow, const char* walkErrorKey);

// One cell of the model row; the empty text when the row is not found or the table cannot be read.
QString ReadModelCell(const QString& table, const QString& model, const QString& column,
                      const char* walkErrorKey);

// While one lives, model look-ups on this thread read each series table once and find their rows
// in what was read, by the same rule, through the first row of each model noted at the first
// look-up: for a report or a check that looks up many units on a catalogue that does not change
// meanwhile. Scopes inside it use the outermost one.
class CModelRowCache {
public:
    CModelRowCache();
    ~CModelRowCache();
    CModelRowCache(const CModelRowCache&) = delete;
    CModelRowCache& operator=(const CModelRowCache&) = delete;

    // The one in use on this thread, or null.
    static CModelRowCache* Active();
    // Walks the table's rows read once, as ReadCatalogueTable would walk the table.
    bool Walk(CAdoConnection* connection, const QString& table, const CatalogueRowHandler& onRow,
              const char* walkErrorKey);
    // ReadModelRow on the rows read once.
    bool ReadModelRow(CAdoConnection* connection, const QString& table, const QString& model,
                      const CatalogueRowHandler& onModelRow, const char* walkErrorKey);

private:
    struct Table {
        std::unique_ptr<CAdoRecordSet> rows;  // null: missing or empty
        QHash<QString, int> firstRowOfModel;  // walk position of each model's first row
        bool modelsNoted = false;
    };
    Table& Read(CAdoConnection* connection, const QString& table);

    bool m_outermost;
    std::map<QString, Table> m_tables;
};

// Walks every row of the table in stored order, as ReadCatalogueTable does: from the rows read
// once when a cache is in use on this thread.
bool WalkCatalogueTable(const QString& table, const CatalogueRowHandler& onRow, const char* walkErrorKey);

// A series table name cut before its "COMBINATION" tail, without the blank left before it.
QString CutTableName(const QString& table);
