#pragma once
// One product table of the catalogue as the catalogue browser shows it: transposed, one row per
// shown column and one column per model, and the edits the browser makes to it. Table and column
// names reach SQL only quoted; values only bound.
#include <QList>
#include <QString>
#include <QStringList>

class CAdoConnection;

struct CCatalogueTable {
    QStringList m_arColumns;          // shown columns, in table order
    QList<QStringList> m_arHeaders;   // per shown column: quantity, label and unit ("+" parts)
    QList<QStringList> m_arModels;    // per model, in table order: its value of each shown column
};

// A run of shown rows [m_first, m_last] whose quantity texts are equal.
struct CHeaderRun {
    int m_first = 0;
    int m_last = 0;
    bool operator==(const CHeaderRun&) const = default;
};

// Reads the table; false when it cannot be read (the error is kept by the connection). Position 0
// and the columns "_BMP" and "PERMITTEDCALRULE" are not shown.
bool ReadCatalogueTable(CAdoConnection& connection, const QString& table, CCatalogueTable& result);

// Runs of at least two consecutive rows with the same quantity text. Row 0 has its own merge
// across the three header cells, so runs start at row 1: merged cells never overlap.
QList<CHeaderRun> QuantityRuns(const QList<QStringList>& headers);

// Per shown column: whether it holds numbers, that is some value and only plain numbers. The
// catalogue keeps every value as a text; its numeric columns take only finite numbers.
QList<bool> NumericColumns(const CCatalogueTable& table);

// Writes the text into the column of the model at that position (from 0, table order); false
// when nothing was written.
bool WriteCatalogueCell(CAdoConnection& connection, const QString& table, const QString& column,
                        int model, const QString& text);
// Appends a model named "Model<number of models + 1>" at position 1; false when none was added.
bool AddCatalogueModel(CAdoConnection& connection, const QString& table);
// Deletes the first model, in table order, whose value at position 1 is the name; false when
// nothing was deleted.
bool DeleteCatalogueModel(CAdoConnection& connection, const QString& table, const QString& name);
