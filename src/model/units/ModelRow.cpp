#include "model/units/ModelRow.h"

#include "foundation/HexlonCore.h"
#include "foundation/TextHelpers.h"
#include "platform/AdoRecordSet.h"

namespace {
const QString kModelColumn = QStringLiteral("Model+Model+Model");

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

thread_local CModelRowCache* t_activeCache = nullptr;
} // namespace

CModelRowCache::CModelRowCache() : m_outermost(t_activeCache == nullptr)
{
    if (m_outermost)
        t_activeCache = this;
}

CModelRowCache::~CModelRowCache()
{
    if (m_outermost)
        t_activeCache = nullptr;
}

CModelRowCache* CModelRowCache::Active()
{
    return t_activeCache;
}

CModelRowCache::Table& CModelRowCache::Read(CAdoConnection* connection, const QString& table)
{
    auto [entry, added] = m_tables.try_emplace(table);
    if (added)
        entry->second.rows = ReadCatalogueRows(connection, table);
    return entry->second;
}

bool CModelRowCache::Walk(CAdoConnection* connection, const QString& table, const CatalogueRowHandler& onRow,
                          const char* walkErrorKey)
{
    Table& read = Read(connection, table);
    return read.rows && WalkCatalogueRows(connection, *read.rows, onRow, walkErrorKey);
}

bool CModelRowCache::ReadModelRow(CAdoConnection* connection, const QString& table, const QString& model,
                                  const CatalogueRowHandler& onModelRow, const char* walkErrorKey)
{
    Table& read = Read(connection, table);
    if (!read.rows)
        return false;
    if (!read.modelsNoted) {
        // One walk notes where each model first stands; a failed walk is tried again next time.
        QHash<QString, int> firstRows;
        int position = 0;
        const auto note = [&](CAdoRecordSet& rs) {
            const QString rowModel = FieldText(rs, kModelColumn);
            if (!firstRows.contains(rowModel))
                firstRows.insert(rowModel, position);
            ++position;
        };
        if (!WalkCatalogueRows(connection, *read.rows, note, walkErrorKey))
            return false;
        read.firstRowOfModel = std::move(firstRows);
        read.modelsNoted = true;
    }
    const auto found = read.firstRowOfModel.constFind(model);
    if (found == read.firstRowOfModel.cend())
        return true;
    CAdoRecordSet& rs = *read.rows;
    rs.MoveFirst();
    for (int i = 0; i < *found; ++i)
        rs.MoveNext();
    onModelRow(rs);
    return true;
}

bool ReadModelRow(const QString& table, const QString& model,
                  const CatalogueRowHandler& onModelRow, const char* walkErrorKey)
{
    CHexlonCore* core = GetHexlonCore();
    if (!core)
        return false;
    if (CModelRowCache* cache = CModelRowCache::Active())
        return cache->ReadModelRow(&core->m_Connection, table, model, onModelRow, walkErrorKey);
    bool matched = false;
    // Only the first equal row counts; later ones are passed over.
    const auto onRow = [&](CAdoRecordSet& rs) {
        if (matched || FieldText(rs, kModelColumn) != model)
            return;
        matched = true;
        onModelRow(rs);
    };
    return ReadCatalogueMatches(&core->m_Connection, table, kModelCandidates, {BoundText(model)}, onRow,
                                walkErrorKey);
}

bool WalkCatalogueTable(const QString& table, const CatalogueRowHandler& onRow, const char* walkErrorKey)
{
    CHexlonCore* core = GetHexlonCore();
    if (!core)
        return false;
    if (CModelRowCache* cache = CModelRowCache::Active())
        return cache->Walk(&core->m_Connection, table, onRow, walkErrorKey);
    return ReadCatalogueTable(&core->m_Connection, table, onRow, walkErrorKey);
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
