/*
 * Reads the standard load indexes from a catalogue table, row by row through a callback: first the
 * nations to choose from, then the rows of one nation. Both readers empty their list at the start
 * and again on failure, so a caller never sees half a table.
 */
#include "building/core/LoadIndexTable.h"

#include "foundation/CatalogueReader.h"
#include "platform/AdoRecordSet.h"

namespace {
const QString kNation = QStringLiteral("Nation");
} // namespace

QString LoadIndexTableName(const QString& language)
{
    return QStringLiteral("_LoadIndex_") + language;
}

bool ReadLoadIndexNations(const QString& table, QStringList& nations)
{
    nations.clear();
    const bool read = ReadCatalogueTable(table, [&nations](CAdoRecordSet& rs) {
        const QString nation = FieldText(rs, kNation);
        if (!nations.contains(nation))
            nations.append(nation);
    });
    if (!read)
        nations.clear();
    return read;
}

bool ReadLoadIndexRows(const QString& table, const QString& nation, QList<LoadIndexRow>& rows)
{
    rows.clear();
    const bool read = ReadCatalogueTable(table, [&rows, &nation](CAdoRecordSet& rs) {
        QString rowNation;
        // A row is skipped only if its nation was read and differs; without that column nothing is
        // filtered out.
        if (rs.GetFieldValue(kNation, rowNation) == 1 && rowNation != nation)
            return;
        rows.append({FieldText(rs, QStringLiteral("Function of room")),
                     FieldText(rs, QStringLiteral("Estimated Cooling load index by area")),
                     FieldText(rs, QStringLiteral("Estimated Heating load index by area"))});
    });
    if (!read)
        rows.clear();
    return read;
}
