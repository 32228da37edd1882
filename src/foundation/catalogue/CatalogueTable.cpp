/*
 * Reads a product table into per-model value lists and writes single edits back to it.
 * ReadCatalogueTable fixes the shown columns first and then collects the values in that same
 * order, so columns, headers and model values share one index. QuantityRuns and NumericColumns
 * derive display facts from that result. The edit functions open the table afresh and address a
 * model by its record position or by the value in field 1.
 */
#include "foundation/catalogue/CatalogueTable.h"

#include "foundation/TextHelpers.h"
#include "platform/AdoRecordSet.h"
#include "platform/NumberText.h"

namespace {
bool IsShownColumn(int position, const QString& name)
{
    return position >= 1 && name.compare(QStringLiteral("_BMP"), Qt::CaseInsensitive) != 0
        && name.compare(QStringLiteral("PERMITTEDCALRULE"), Qt::CaseInsensitive) != 0;
}

int FieldPosition(const CAdoRecordSet& set, const QString& name)
{
    for (int i = 0; i < set.GetFieldCount(); ++i)
        if (set.GetFieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
} // namespace

bool ReadCatalogueTable(CAdoConnection& connection, const QString& table, CCatalogueTable& result)
{
    CAdoRecordSet set(&connection);
    if (set.OpenTable(table) < 0)
        return false;
    // Cleared after the open succeeds, so a failed read leaves the caller's earlier table intact.
    result = {};
    QList<int> positions;
    for (int i = 0; i < set.GetFieldCount(); ++i) {
        const QString name = set.GetFieldName(i);
        if (!IsShownColumn(i, name))
            continue;
        // Table positions are remembered because hidden columns make them differ from the shown
        // indexes.
        positions.append(i);
        result.m_arColumns.append(name);
        QString quantity, label, unit;
        SplitInThree(name, QLatin1Char('+'), quantity, label, unit);
        result.m_arHeaders.append({quantity, label, unit});
    }
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        QStringList values;
        for (const int position : positions) {
            // Declared inside the loop, so a field that yields nothing cannot repeat its
            // neighbour's value.
            QString value;
            set.GetFieldValue(position, value);
            values.append(value);
        }
        result.m_arModels.append(values);
    }
    return true;
}

// Quantities A, B, B, C give one run, {1, 2}: row 3 differs and closes it, and C alone is too
// short to be stored.
QList<CHeaderRun> QuantityRuns(const QList<QStringList>& headers)
{
    QList<CHeaderRun> runs;
    int first = 1;
    // The loop goes one step past the last row so that a run reaching the end is closed too; the
    // size test comes first and keeps that step from reading beyond the list.
    for (int row = 1; row <= headers.size(); ++row) {
        const bool runGoesOn = row < headers.size() && headers[row].value(0) == headers[first].value(0);
        if (runGoesOn)
            continue;
        if (row - 1 > first)
            runs.append({first, row - 1});
        first = row;
    }
    return runs;
}

QList<bool> NumericColumns(const CCatalogueTable& table)
{
    QList<bool> numeric;
    for (qsizetype column = 0; column < table.m_arColumns.size(); ++column) {
        bool any = false;
        bool numbers = true;
        for (const QStringList& model : table.m_arModels) {
            const QString value = model.value(column);
            if (value.isEmpty())
                continue;
            any = true;
            numbers = numbers && !TypedNumberText(value).isEmpty();
        }
        // A column with no values at all is not numeric, although no value contradicted it.
        numeric.append(any && numbers);
    }
    return numeric;
}

bool WriteCatalogueCell(CAdoConnection& connection, const QString& table, const QString& column,
                        int model, const QString& text)
{
    if (model < 0 || column.compare(QStringLiteral("_BMP"), Qt::CaseInsensitive) == 0)
        return false;
    CAdoRecordSet set(&connection);
    if (set.OpenTable(table) < 0)
        return false;
    const int position = FieldPosition(set, column);
    // The model number is checked before moving, so the steps below cannot run past the last
    // record.
    if (position < 0 || model >= set.GetRecordCount())
        return false;
    set.MoveFirst();
    // Counts records from the first one, the order in which ReadCatalogueTable filled m_arModels;
    // a model number taken from there fits as long as the table has not changed since.
    for (int i = 0; i < model; ++i)
        set.MoveNext();
    set.SetFieldValue(position, text);
    if (set.Update() == 1)
        return true;
    // The pending change is dropped when Update does not report 1; AddCatalogueModel does the same
    // with its new record.
    set.CancelUpdate();
    return false;
}

bool AddCatalogueModel(CAdoConnection& connection, const QString& table)
{
    CAdoRecordSet set(&connection);
    // The name goes into field 1, so a table with fewer than two fields is refused before a record
    // is added.
    if (set.OpenTable(table) < 0 || set.GetFieldCount() < 2)
        return false;
    const QString name = QStringLiteral("Model%1").arg(set.GetRecordCount() + 1);
    if (set.AddNew() != 1)
        return false;
    set.SetFieldValue(1, name);
    if (set.Update() == 1)
        return true;
    set.CancelUpdate();
    return false;
}

bool DeleteCatalogueModel(CAdoConnection& connection, const QString& table, const QString& name)
{
    CAdoRecordSet set(&connection);
    if (set.OpenTable(table) < 0)
        return false;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        QString value;
        // Returns at the first match, so later models of the same name stay; the comparison is
        // case-sensitive.
        if (set.GetFieldValue(1, value) == 1 && value == name)
            return set.Delete() == 1;
    }
    return false;
}
