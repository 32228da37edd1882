#include "foundation/HexlonCore.h"

#include "foundation/DatabaseConnectionString.h"
#include "foundation/Messages.h"
#include "foundation/UserCatalogue.h"

namespace {
CHexlonCore* g_core = nullptr;
}

bool CHexlonCore::ConnectProductDatabase(CAdoConnection::OpenMode mode)
{
    m_Connection.Close();
    if (m_Connection.Open(BuildDatabaseConnectionStringForPath(ActiveCatalogueFile()), mode))
        return true;
    m_Connection.GetLastErrorText();
    // Not translated: the translations come from the catalogue that just failed.
    ShowMessage(QStringLiteral("Database error"));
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
