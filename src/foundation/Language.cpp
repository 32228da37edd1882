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
    // The table holds every language: only the keys (the second column) and the language's own
    // column are read. Headings are compared exactly; with no match every key maps to itself.
    const QString table = QStringLiteral("_TRANSLATE");
    const QStringList headings = CatalogueColumnNames(m_pConnection, table);
    if (headings.size() < 2)
        return 0;
    const QString& keyColumn = headings[1];
    const qsizetype language = headings.indexOf(m_szLanguage, 1);
    const QString& textColumn = language > 0 ? headings[language] : keyColumn;
    const bool read = ReadCatalogueColumns(m_pConnection, table, {keyColumn, textColumn}, [&](CAdoRecordSet& rs) {
        QString key;
        QString text;
        rs.GetFieldValue(0, key);
        rs.GetFieldValue(1, text);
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

QLocale LocaleOfLanguage(const QString& language)
{
    static const QPair<const char*, QLocale::Language> languages[] = {
        {"Italian", QLocale::Italian}, {"Russian", QLocale::Russian}, {"Spanish", QLocale::Spanish},
        {"German", QLocale::German},   {"French", QLocale::French},   {"Korean", QLocale::Korean},
        {"Turkish", QLocale::Turkish}, {"Polish", QLocale::Polish}};
    for (const auto& [name, locale] : languages)
        if (language == QLatin1String(name))
            return QLocale(locale);
    if (language == QLatin1String("Chinese"))
        return QLocale(QLocale::Chinese, QLocale::China);
    if (language == QLatin1String("Portuguese"))
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return QLocale(QLocale::English);
}

QString Translate(const QString& key)
{
    return g_language ? g_language->Lookup(key) : key;
}

QString TranslateWithFigure(const QString& key, const QString& keyFigure, const QString& figure)
{
    QString text = Translate(key);
    if (text.contains(QLatin1String("%1")))
        return text.replace(QLatin1String("%1"), figure);
    return text.replace(keyFigure, figure);
}

void SetLanguage(const QString& language)
{
    if (!g_language)
        return;
    g_language->m_szLanguage = language;
    g_language->LoadTranslation();
}
