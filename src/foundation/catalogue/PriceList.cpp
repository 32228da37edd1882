#include "foundation/catalogue/PriceList.h"

#include "foundation/AppFolder.h"
#include "foundation/CatalogueOpening.h"
#include "foundation/CatalogueReader.h"
#include "foundation/Language.h"
#include "foundation/ProgramName.h"
#include "platform/AdoConnection.h"
#include "platform/AdoRecordSet.h"

#include <QDir>

namespace {
// Positions past the table's last column read as the empty text.
QString TextAt(CAdoRecordSet& rs, int position)
{
    QString text;
    rs.GetFieldValue(position, text);
    return text;
}
} // namespace

QString PriceDatabasePath()
{
    return GetAppFolder() + QStringLiteral("/Price.db");
}

void CPriceList::LoadPriceList()
{
    // The price database is optional and separate from the catalogue: a connection per load.
    CAdoConnection connection;
    const QString path = PriceDatabasePath();
    m_szFault.clear();
    // Checked whole first, as the catalogue is: a damaged file is named with its cause.
    if (const QString cause = OpenDatabaseFile(connection, path, {QStringLiteral("Price")}); !cause.isEmpty()) {
        m_szFault = QDir::toNativeSeparators(path) + QLatin1Char('\n') + cause + QLatin1Char('\n')
            + Translate(QStringLiteral("Install %1 again to restore its price list.")).arg(ProgramName());
        return;
    }
    const bool walked = ReadCatalogueTable(&connection, "Price", [this](CAdoRecordSet& rs) {
        CPriceInfo info{TextAt(rs, 2), TextAt(rs, 3), TextAt(rs, 4), TextAt(rs, 5)};
        m_mapPrice.insert(info.m_szModel, info);
        // a list may name its currency in a column of its own
        QString currency;
        if (m_szCurrency.isEmpty() && rs.GetFieldValue(QStringLiteral("Currency"), currency) == 1)
            m_szCurrency = currency.trimmed();
    });
    if (walked)
        m_bLoaded = true;
}

const CPriceInfo* CPriceList::FindPrice(const QString& model) const
{
    const auto found = m_mapPrice.constFind(model);
    return found == m_mapPrice.constEnd() ? nullptr : &found.value();
}
