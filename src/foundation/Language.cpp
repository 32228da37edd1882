#include "foundation/Language.h"

#include "foundation/CatalogueReader.h"
#include "foundation/HexlonCore.h"
#include "foundation/Rating.h"
#include "platform/AdoConnection.h"
#include "platform/AdoRecordSet.h"

namespace {
CLanguage* g_language = nullptr;
}

CLanguage::CLanguage(CAdoConnection* connection, const QString& language)
    : m_szLanguage(language), m_pConnection(connection)
{
    m_Metric.LoadMetricTable(connection);
    // Horse-power ratings ask the catalogue's table first while this object lives.
    SetHorseLookup([this](double kilowatts) { return m_Metric.GetHorse(kilowatts); });
}

CLanguage::~CLanguage()
{
    SetHorseLookup({});
    if (g_language == this)
        g_language = nullptr;
}

int CLanguage::LoadTranslation()
{
    if (m_pConnection && !m_pConnection->IsOpen()) {
        CHexlonCore* core = GetHexlonCore();
        if (core && &core->m_Connection == m_pConnection && !core->ConnectProductDatabase())
            return 0;
    }
    m_Translation.clear();
    int column = -1;
    const bool read = ReadCatalogueTable(m_pConnection, QStringLiteral("_TRANSLATE"), [&](CAdoRecordSet& rs) {
        if (column < 0) {
            // Headings are compared exactly; with no match every key maps to itself.
            column = 1;
            for (int i = 1; i < rs.GetFieldCount(); ++i) {
                if (rs.GetFieldName(i) == m_szLanguage) {
                    column = i;
                    break;
                }
            }
        }
        QString key;
        QString text;
        rs.GetFieldValue(1, key);
        rs.GetFieldValue(column, text);
        m_Translation.insert(key, text);
    });
    return read ? 1 : 0;
}

QString CLanguage::Lookup(const QString& key) const
{
    const auto found = m_Translation.constFind(key);
    return found != m_Translation.cend() && !found->isEmpty() ? *found : key;
}

CLanguage* GetLanguageObject()
{
    return g_language;
}

void SetLanguageObject(CLanguage* language)
{
    g_language = language;
}

QString GetLanguageName()
{
    return g_language ? g_language->m_szLanguage : QStringLiteral("English");
}

QString Translate(const QString& key)
{
    return g_language ? g_language->Lookup(key) : key;
}

void SetLanguage(const QString& language)
{
    if (!g_language)
        return;
    g_language->m_szLanguage = language;
    g_language->LoadTranslation();
}
