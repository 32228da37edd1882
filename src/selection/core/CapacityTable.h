#pragma once
// The capacity tables of an outdoor unit's models: for each model a cooling table "<model>_C"
// and a heating table "<model>_H" of the catalogue, each giving capacities and power inputs by
// combination ratio and temperatures.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// The list of tables for the models, in model order, cooling before heating; a model named twice
// (two equal modules) is listed once.
QStringList CapacityTableEntries(const QStringList& models);

struct CCapacityTable {
    QStringList m_arTitles;       // the names of the fields after the first (the record key)
    QList<QStringList> m_arRows;  // the texts of those fields, one list per record, in table order
};

// The table of the entry; none when it cannot be read (missing table, catalogue error) or has no
// field after its key.
std::optional<CCapacityTable> ReadCapacityTable(const QString& entry);

// Runs of two or more equal texts in a row, as (first position, number of texts).
QList<QPair<int, int>> EqualTextRuns(const QStringList& texts);
