#include "selection/core/CapacityTable.h"

#include "foundation/HexlonCore.h"
#include "model/units/CapacityTableName.h"
#include "platform/AdoConnection.h"
#include "platform/AdoRecordSet.h"
#include "platform/SqlIdentifier.h"

QStringList CapacityTableEntries(const QStringList& models)
{
    QStringList entries;
    for (const QString& model : models)
        for (const char* suffix : {"_C", "_H"})
            if (const QString entry = model + QLatin1String(suffix); !entries.contains(entry))
                entries.append(entry);
    return entries;
}

std::optional<CCapacityTable> ReadCapacityTable(const QString& entry)
{
    CHexlonCore* core = GetHexlonCore();
    if (!core)
        return std::nullopt;
    CAdoRecordSet rs(&core->m_Connection);
    // An empty table is a table: its titles still show.
    if (rs.Open(QStringLiteral("select * From ") + QuoteSqlIdentifier(CapacityTableName(entry))) < 0) {
        core->m_Connection.GetLastErrorText();
        return std::nullopt;
    }
    const int fields = rs.GetFieldCount();
    if (fields < 2)
        return std::nullopt;
    CCapacityTable table;
    for (int i = 1; i < fields; ++i)
        table.m_arTitles.append(rs.GetFieldName(i));
    for (bool more = rs.MoveFirst() == 1; more && !rs.IsEOF(); more = rs.MoveNext() == 1) {
        QStringList row;
        for (int i = 1; i < fields; ++i) {
            QString text;
            rs.GetFieldValue(i, text);
            row.append(text);
        }
        table.m_arRows.append(row);
    }
    return table;
}

QList<QPair<int, int>> EqualTextRuns(const QStringList& texts)
{
    QList<QPair<int, int>> runs;
    int first = 0;
    for (int i = 1; i <= texts.size(); ++i) {
        if (i < texts.size() && texts[i] == texts[first])
            continue;
        if (i - first > 1)
            runs.append({first, i - first});
        first = i;
    }
    return runs;
}
