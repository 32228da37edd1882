#include "foundation/HexlonCore.h"

#include "foundation/CatalogueOpening.h"
#include "foundation/DatabaseConnectionString.h"
#include "foundation/Messages.h"
#include "foundation/ProgramName.h"
#include "foundation/UserCatalogue.h"

#include <QDir>

namespace {
CHexlonCore* g_core = nullptr;

void ReportDatabaseError()
{
    // Not translated: the translations come from the catalogue that just failed.
    ShowMessage(QStringLiteral("Database error"));
}

// Why the product index cannot serve a design; empty when it can.
QString ProductIndexCause(const CProductIndex& index)
{
    if (index.m_arIndexContent.isEmpty())
        return QStringLiteral("Its table \"_INDEX\" lists no products.");
    if (!index.OffersOutdoorUnits())
        return QStringLiteral("Its table \"_INDEX\" lists no outdoor unit the program can read.");
    return QString();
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
    const QString path = ActiveCatalogueFile();
    QString cause = OpenCatalogueFile(m_Connection, path);
    if (cause.isEmpty()) {
        // Read once here: an index that offers nothing would let the program start and then
        // stop every design on a unit it cannot find.
        LoadProductIndex();
        cause = ProductIndexCause(m_ProductIndex);
        if (cause.isEmpty())
            return true;
        m_Connection.Close();
    }
    const bool locked = cause == LockedCatalogueCause();
    const bool userCopy = IsUserCatalogueInUse();
    const QString text = CatalogueFaultText(path, cause, locked, userCopy);
    if (!userCopy || locked) {
        ShowMessage(text);
        return false;
    }
    // The user's copy is offered for removal: the shipped catalogue is sound more often than not.
    if (!AskOkCancel(nullptr, ProgramName(), text))
        return false;
    if (!RevertToShippedCatalogue()) {
        ShowMessage(QStringLiteral("The copy could not be removed:\n%1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return ConnectCatalogueAtStartUp();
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
