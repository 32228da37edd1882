#include "foundation/CatalogueAccessCode.h"

#include "foundation/AppFolder.h"

#include <QSettings>

bool IsCatalogueAccessCode(const QString& typed)
{
    const QSettings settings(GetAppFolder() + QStringLiteral("/lumra.conf"), QSettings::IniFormat);
    const QString code = settings.value(QStringLiteral("Catalogue/AccessCode")).toString();
    // An installation without a code keeps the catalogue closed to editing.
    return !code.isEmpty() && typed == code;
}
