#include "shell/pictures/ResourceBundle.h"

#include "foundation/AppFolder.h"
#include "foundation/Messages.h"
#include "shell/pictures/IconScales.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPixmap>
#include <QResource>
#include <QSvgRenderer>

namespace {

const QString kMountPoint = "/lumra-resources";

QString& LoadedBundle()
{
    static QString path;
    return path;
}

// Pictures are kept as drawings, so they stay crisp at any size.
QString PicturePath(const QString& name, const char* ending = ".svg")
{
    if (LoadedBundle().isEmpty() || name.isEmpty() || name.contains('/'))
        return {};
    const QString path = ":" + kMountPoint + "/" + name + QLatin1String(ending);
    return QFile::exists(path) ? path : QString();
}

// The picture as the build rendered it beside its drawing; nothing where it did not.
QList<QImage> RenderedScales(const QString& name)
{
    const QString path = PicturePath(name, ".icon");
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return DecodeIconScales(file.readAll());
}

// The picture at its own size and twice it: as the build rendered it, or drawn now.
QList<QImage> IconScales(const QString& name)
{
    if (QList<QImage> rendered = RenderedScales(name); !rendered.isEmpty())
        return rendered;
    const QString path = PicturePath(name);
    if (path.isEmpty())
        return {};
    QSvgRenderer renderer(path);
    return renderer.isValid() ? RenderIconScales(renderer) : QList<QImage>();
}

// The icons' own sizes, kept beside them.
QHash<QString, QSize>& IconSizes()
{
    static QHash<QString, QSize> sizes;
    return sizes;
}

// Bitmaps read so far from the loaded bundle: the drawings paint them box by box, each read once
// (and one picture, one image, so that a drawing's file encodes it once).
QHash<QString, QImage>& LoadedBitmaps()
{
    static QHash<QString, QImage> bitmaps;
    return bitmaps;
}

// Icons rendered so far from the loaded bundle: each picture is drawn once. They go with the
// application, before the pictures' painting system does.
QHash<QString, QIcon>& RenderedIcons()
{
    static QHash<QString, QIcon> icons;
    static const bool cleared = [] {
        qAddPostRoutine([] {
            RenderedIcons().clear();
            IconSizes().clear();
            LoadedBitmaps().clear();
        });
        return true;
    }();
    (void)cleared;
    return icons;
}

}  // namespace

bool LoadResourceLibrary(const QString& bundlePath)
{
    RenderedIcons().clear();
    IconSizes().clear();
    LoadedBitmaps().clear();
    if (!LoadedBundle().isEmpty()) {
        QResource::unregisterResource(LoadedBundle(), kMountPoint);
        LoadedBundle().clear();
    }
    if (!QFile::exists(bundlePath) || !QResource::registerResource(bundlePath, kMountPoint)) {
        ShowMessage("Initialize resource file(resoure.dll) failed!");
        return false;
    }
    LoadedBundle() = bundlePath;
    return true;
}

bool LoadResourceBundle()
{
    return LoadResourceLibrary(QDir(GetAppFolder()).filePath("Resource.rcc"));
}

bool IsResourceBundleLoaded()
{
    return !LoadedBundle().isEmpty();
}

QSize GetResourcePictureSize(const QString& name)
{
    if (const auto known = IconSizes().constFind(name); known != IconSizes().cend())
        return *known;
    // A drawing's own size is its bitmap's; nothing for a missing one.
    const QImage bitmap = LoadResourceBitmap(name);
    return bitmap.isNull() ? QSize(0, 0) : bitmap.size();
}

QIcon LoadResourceIcon(const QString& name)
{
    if (const auto rendered = RenderedIcons().constFind(name); rendered != RenderedIcons().cend())
        return *rendered;
    const QList<QImage> scales = IconScales(name);
    if (scales.isEmpty())
        return {};
    QIcon icon;
    for (const QImage& scale : scales)
        icon.addPixmap(QPixmap::fromImage(scale));
    RenderedIcons().insert(name, icon);
    IconSizes().insert(name, scales.first().size());
    return icon;
}

QImage LoadResourceBitmap(const QString& name)
{
    if (const auto loaded = LoadedBitmaps().constFind(name); loaded != LoadedBitmaps().cend())
        return *loaded;
    QImage bitmap;
    if (const QList<QImage> rendered = RenderedScales(name); !rendered.isEmpty()) {
        bitmap = rendered.first();
    } else if (const QString path = PicturePath(name); !path.isEmpty()) {
        QSvgRenderer renderer(path);
        if (renderer.isValid())
            bitmap = RenderIconScale(renderer, 1);
    }
    if (!bitmap.isNull())
        LoadedBitmaps().insert(name, bitmap);
    return bitmap;
}
