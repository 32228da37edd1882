#include "model/units/ModelRow.h"

#include "foundation/TextHelpers.h"

bool ReadModelRow(const QString& table, const QString& model,
                  const CatalogueRowHandler& onModelRow, const char* walkErrorKey)
{
    bool matched = false;
    // Only the first equal row counts; later ones are passed over.
    return ReadCatalogueTable(table, [&](CAdoRecordSet& rs) {
        if (matched || FieldText(rs, "Model+Model+Model") != model)
            return;
        matched = true;
        onModelRow(rs);
    }, walkErrorKey);
}

QString ReadModelCell(const QString& table, const QString& model, const QString& column,
                      const char* walkErrorKey)
{
    QString cell;
    if (!ReadModelRow(table, model, [&](CAdoRecordSet& rs) { cell = FieldText(rs, column); },
                      walkErrorKey))
        return QString();
    return cell;
}

QString CutTableName(const QString& table)
{
    QString cut = CutAtCombination(table);
    while (cut.endsWith(' '))
        cut.chop(1);
    return cut;
}
