#include "SelectionHome.h"

#include <QDir>

SelectionHome::SelectionHome(const QString& language) : CatalogueHome(language)
{
    if (!GetHexlonCore()->LoadProductIndex())
        qFatal("the sample catalogue has no product index");
    const QDir pictures(QStringLiteral(LUMRA_BIN_DIR "/bmp"));
    QDir(Folder()).mkpath(QStringLiteral("bmp"));
    for (const QString& name : pictures.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        QFile::copy(pictures.filePath(name), FilePath(QStringLiteral("bmp/") + name));
}

void SelectionHome::RemovePicture(const QString& name)
{
    QFile::remove(FilePath(QStringLiteral("bmp/") + name));
}
