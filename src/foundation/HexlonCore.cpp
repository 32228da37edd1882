#include "foundation/HexlonCore.h"

#include "foundation/DatabaseConnectionString.h"
#include "foundation/Messages.h"
#include "foundation/UserCatalogue.h"

namespace {
CHexlonCore* g_core = nullptr;

void ReportDatabaseError()
{
    // Not translated: the translations come from the catalogue that just failed.
    ShowMessage(QStringLiteral("Database error"));
}
} // namespace

bool CHexlonCore::ConnectProductDatabase(CAdoConnection::OpenMode mode)
{
    m_Connection.Close();
    if (m_Connection.Open(BuildDatabaseConnectionStringForPath(ActiveCatalogueFile()), mode))
        return true;
    m_Connection.GetLastErrorText();
    ReportDatabaseError();
    return false;
}

bool CHexlonCore::ConnectCatalogueAtStartUp()
{
    if (!ConnectProductDatabase())
        return false;
    // An empty file or a stray database opens as well; without these tables the program would
    // start with nothing to offer.
    const QStringList tables = m_Connection.Database().tables();
    if (tables.contains(QStringLiteral("_INDEX"), Qt::CaseInsensitive)
        && tables.contains(QStringLiteral("_TRANSLATE"), Qt::CaseInsensitive))
        return true;
    m_Connection.Close();
    ReportDatabaseError();
    return false;
}

int CHexlonCore::LoadProductIndex()
{
    return m_ProductIndex.Load(&m_Connection) ? 1 : 0;
}

CHexlonCore* GetHexlonCore()
{
    return g_core;
}

void SetHexlonCore(CHexlonCore* core)
{
    g_core = core;
}
