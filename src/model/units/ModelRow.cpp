#include "model/units/ModelRow.h"

#include "foundation/HexlonCore.h"
#include "foundation/TextHelpers.h"

namespace {
// The rows the comparison below can match, in stored order: every row whose model is stored as
// text equal to the wanted one (or equal under the column's own collation), and every row whose
// model is stored otherwise (a number reads as its digits), which only the comparison can judge.
// The database narrows the walk; the comparison keeps the rule.
const QString kModelCandidates = QStringLiteral(
    "typeof(\"Model+Model+Model\") <> 'text' or cast(\"Model+Model+Model\" as text) = ?");

// A null text would bind as NULL and equal nothing, where the comparison takes it as empty.
QString BoundText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}
} // namespace

bool ReadModelRow(const QString& table, const QString& model,
                  const CatalogueRowHandler& onModelRow, const char* walkErrorKey)
{
    CHexlonCore* core = GetHexlonCore();
    if (!core)
        return false;
    bool matched = false;
    // Only the first equal row counts; later ones are passed over.
    return ReadCatalogueMatches(&core->m_Connection, table, kModelCandidates, {BoundText(model)}, [&](CAdoRecordSet& rs) {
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
