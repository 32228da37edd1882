/*
 * Chooses between the shipped catalogue and a per-user copy. The presence of the user's file is
 * the whole state: creating it switches ActiveCatalogueFile over, and removing it switches back.
 * Nothing is cached, so a change shows at the next call.
 */
#include "foundation/UserCatalogue.h"

#include "foundation/AppFolder.h"
#include "platform/AtomicFile.h"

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
    // An existing copy may hold the user's edits and must not be overwritten.
    if (IsUserCatalogueInUse())
        return true;
    const QString target = UserCatalogueFile();
    if (!QDir().mkpath(QFileInfo(target).path()))
        return false;
    // Written atomically: a half-written copy is never taken for the catalogue.
    QFile shipped(ShippedCatalogueFile());
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = shipped.readAll();
    // The size comparison catches a short read, which would otherwise be stored as a complete
    // catalogue.
    return bytes.size() == shipped.size() && WriteFileAtomically(target, bytes);
}

bool RevertToShippedCatalogue()
{
    // With no user copy there is nothing to remove, and that counts as success.
    return !IsUserCatalogueInUse() || QFile::remove(UserCatalogueFile());
}
