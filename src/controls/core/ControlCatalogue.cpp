#include "controls/core/ControlCatalogue.h"

#include "foundation/CatalogueReader.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "model/storage/KeyedTreeFile.h"
#include "platform/NumberText.h"

#include <optional>

namespace {
const QString kTable = QStringLiteral("_ControlSystem");
const QString kCentralKey = QStringLiteral("m_CentrAr");
const QString kNetWorkKey = QStringLiteral("m_NetWorkAr");
const QString kModelKey = QStringLiteral("m_szModel");
const QString kNameKey = QStringLiteral("m_szControlName");
const QString kSelectKey = QStringLiteral("m_bSelect");
const QString kNumKey = QStringLiteral("m_nNum");

CControlStyle ReadRow(CAdoRecordSet& rs)
{
    CControlStyle row;
    row.m_szModel = FieldText(rs, QStringLiteral("Model"));
    row.m_szKind = FieldText(rs, QStringLiteral("Kind"));
    row.m_szBmp = FieldText(rs, QStringLiteral("BMP"));
    row.m_nMaxUnitNum = ParseLeadingInt(FieldText(rs, QStringLiteral("MaxUnitNum")));
    row.m_nLinkUnitMode = ParseLeadingInt(FieldText(rs, QStringLiteral("nLinkUnitMode")));
    row.m_bSelect = SelectFlag(FieldText(rs, QStringLiteral("bSelect")));
    row.m_szControlName = FieldText(rs, QStringLiteral("ControlName"));
    row.m_szNotice = FieldText(rs, QStringLiteral("Notice"));
    row.m_bShow = YesNoFlag(FieldText(rs, QStringLiteral("ISSHOW")));
    row.m_bDraw = YesNoFlag(FieldText(rs, QStringLiteral("ISDRAW")));
    return row;
}

void SaveList(CIDPExHandle& node, const QString& key, const QList<CControlStyle>& rows)
{
    node.SetInt(key, qint32(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const QString path = key + QLatin1Char('\\') + QString::number(i) + QLatin1Char('\\');
        node.SetString(key + QLatin1Char('\\') + QString::number(i), QString());
        node.SetString(path + kNameKey, rows.at(i).m_szControlName);
        node.SetInt(path + kSelectKey, rows.at(i).m_bSelect);
        node.SetInt(path + kNumKey, rows.at(i).m_nNum);
        node.SetString(path + kModelKey, rows.at(i).m_szModel);
    }
}

// The stored rows in position order, up to the first position missing.
std::vector<CIDPExHandle> StoredRows(const CIDPExHandle& node, const QString& key)
{
    std::vector<CIDPExHandle> rows;
    for (int i = 0;; ++i) {
        std::optional<CIDPExHandle> row = node.GetNode(key + QLatin1Char('\\') + QString::number(i));
        if (!row)
            return rows;
        rows.push_back(*row);
    }
}

void ApplyStoredRow(const CIDPExHandle& stored, CControlStyle& row)
{
    stored.GetString(kNameKey, row.m_szControlName);
    stored.GetInt(kSelectKey, row.m_bSelect);
    stored.GetInt(kNumKey, row.m_nNum);
}

void LoadList(const CIDPExHandle& node, const QString& key, QList<CControlStyle>& rows)
{
    const std::vector<CIDPExHandle> stored = StoredRows(node, key);
    QStringList storedModels;
    bool byModel = false;
    for (const CIDPExHandle& row : stored) {
        QString model;
        byModel = row.GetString(kModelKey, model) || byModel;
        storedModels.append(model);
    }
    if (!byModel) {
        // A file of the time before models were stored: rows by position.
        for (int i = 0; i < rows.size() && i < int(stored.size()); ++i)
            ApplyStoredRow(stored.at(i), rows[i]);
        return;
    }
    std::vector<bool> taken(stored.size(), false);
    for (CControlStyle& row : rows) {
        for (int j = 0; j < int(stored.size()); ++j) {
            if (!taken.at(j) && storedModels.at(j) == row.m_szModel) {
                taken.at(j) = true;
                ApplyStoredRow(stored.at(j), row);
                break;
            }
        }
    }
}
} // namespace

void CControlCatalogue::Load()
{
    m_ControllerAr.clear();
    m_CentrAr.clear();
    m_NetWorkAr.clear();
    m_bLoaded = true;
    ReadCatalogueTable(kTable, [this](CAdoRecordSet& rs) {
        const CControlStyle row = ReadRow(rs);
        if (!row.m_bShow)
            return;
        if (row.m_szKind == QLatin1String(kKindController))
            m_ControllerAr.append(row);
        else if (row.m_szKind == QLatin1String(kKindCentral))
            m_CentrAr.append(row);
        else if (row.m_szKind == QLatin1String(kKindBms))
            m_NetWorkAr.append(row);
    });
    m_CentrRead = m_CentrAr;
    m_NetWorkRead = m_NetWorkAr;
}

void CControlCatalogue::SaveSelection(CIDPExHandle& node) const
{
    SaveList(node, kCentralKey, m_CentrAr);
    SaveList(node, kNetWorkKey, m_NetWorkAr);
}

void CControlCatalogue::LoadSelection(const CIDPExHandle& node)
{
    LoadList(node, kCentralKey, m_CentrAr);
    LoadList(node, kNetWorkKey, m_NetWorkAr);
}

void CControlCatalogue::ResetChoices()
{
    m_CentrAr = m_CentrRead;
    m_NetWorkAr = m_NetWorkRead;
}

const CControlStyle* CControlCatalogue::Find(const QString& model) const
{
    for (const QList<CControlStyle>* list : {&m_ControllerAr, &m_CentrAr, &m_NetWorkAr})
        for (const CControlStyle& row : *list)
            if (row.m_szModel == model)
                return &row;
    return nullptr;
}

CControlStyle CControlCatalogue::FindByModel(const QString& model) const
{
    const CControlStyle* row = Find(model);
    return row ? *row : CControlStyle();
}

QString CControlCatalogue::FindPicture(const QString& model) const
{
    const CControlStyle* row = Find(model);
    // A row without a picture name names no file (the folder alone is not a picture).
    return row && !row->m_szBmp.isEmpty() ? GetBmpPath(row->m_szBmp) : QString();
}

QString CControlCatalogue::GetPictureList(const QString& model) const
{
    const CControlStyle* row = Find(model);
    if (!row || row->m_szBmp.isEmpty())
        return QString();
    const QString hover = GetBmpPath(QLatin1Char('_') + row->m_szBmp);
    return !hover.isEmpty() && FileExists(hover) ? hover : FindPicture(model);
}

QString CControlCatalogue::GetDescriptionText(const QString& model) const
{
    const CControlStyle* row = Find(model);
    if (!row)
        return QString();
    return Translate(row->m_szControlName) + QLatin1Char('\n') + Translate(row->m_szNotice);
}

void CControlCatalogue::ResetCounts()
{
    for (CControlStyle& row : m_ControllerAr) {
        row.m_bSelect = 0;
        row.m_nNum = 0;
    }
}

int CControlCatalogue::CountSelected() const
{
    int count = 0;
    for (const QList<CControlStyle>* list : {&m_CentrAr, &m_NetWorkAr, &m_ControllerAr})
        for (const CControlStyle& row : *list)
            count += row.m_bSelect ? 1 : 0;
    return count;
}

QString CControlCatalogue::ChoiceModel(int index) const
{
    return index >= 0 && index < m_ControllerAr.size() ? m_ControllerAr.at(index).m_szModel : QString();
}

void CControlCatalogue::AddUnit(int index)
{
    if (index < 0 || index >= m_ControllerAr.size())
        return;
    m_ControllerAr[index].m_nNum += 1;
    m_ControllerAr[index].m_bSelect = 1;
}

bool CControlCatalogue::IsInUse(int index) const
{
    return index >= 0 && index < m_ControllerAr.size() && m_ControllerAr.at(index).m_bSelect
           && m_ControllerAr.at(index).m_nNum > 0;
}

CControlCatalogue& GetControlCatalogue()
{
    static CControlCatalogue catalogue;
    if (!catalogue.IsLoaded()) {
        const CHexlonCore* core = GetHexlonCore();
        if (core && core->m_Connection.IsOpen())
            catalogue.Load();
    }
    return catalogue;
}

void RecountControllers(const QList<CUnitSystem*>& systems)
{
    CControlCatalogue& catalogue = GetControlCatalogue();
    catalogue.ResetCounts();
    for (const CUnitSystem* system : systems)
        if (system)
            system->CountControllers(catalogue);
}
