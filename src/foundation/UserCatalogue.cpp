#include "foundation/UserCatalogue.h"

#include "foundation/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kCatalogueName = QStringLiteral("Product.db");
}

QString ShippedCatalogueFile()
{
    return GetAppFolder() + QLatin1Char('/') + kCatalogueName;
}

QString UserCatalogueFile()
{
    const QString data = QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return data + QLatin1Char('/') + kCatalogueName;
}

bool IsUserCatalogueInUse()
{
    return QFileInfo(UserCatalogueFile()).isFile();
}

QString ActiveCatalogueFile()
{
    return IsUserCatalogueInUse() ? UserCatalogueFile() : ShippedCatalogueFile();
}

bool EnsureUserCatalogueCopy()
{
    if (IsUserCatalogueInUse())
        return true;
    const QString target = UserCatalogueFile();
    if (!QDir().mkpath(QFileInfo(target).path()))
        return false;
    // Copy beside the target first, then rename: a half-written copy is never taken for the catalogue.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(ShippedCatalogueFile(), partial))
        return false;
    QFile(partial).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

bool RevertToShippedCatalogue()
{
    return !IsUserCatalogueInUse() || QFile::remove(UserCatalogueFile());
}
