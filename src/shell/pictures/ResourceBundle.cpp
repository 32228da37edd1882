#include "shell/pictures/ResourceBundle.h"

#include "foundation/AppFolder.h"
#include "foundation/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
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
QString PicturePath(const QString& name)
{
    if (LoadedBundle().isEmpty() || name.isEmpty() || name.contains('/'))
        return {};
    const QString path = ":" + kMountPoint + "/" + name + ".svg";
    return QFile::exists(path) ? path : QString();
}

// Icons rendered so far from the loaded bundle: each picture is drawn once. They go with the
// application, before the pictures' painting system does.
QHash<QString, QIcon>& RenderedIcons()
{
    static QHash<QString, QIcon> icons;
    static const bool cleared = [] {
        qAddPostRoutine([] { RenderedIcons().clear(); });
        return true;
    }();
    (void)cleared;
    return icons;
}

QImage Render(QSvgRenderer& renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

}  // namespace

bool LoadResourceLibrary(const QString& bundlePath)
{
    RenderedIcons().clear();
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
    const QString path = PicturePath(name);
    if (path.isEmpty())
        return {0, 0};
    QSvgRenderer renderer(path);
    return renderer.isValid() ? renderer.defaultSize() : QSize(0, 0);
}

QIcon LoadResourceIcon(const QString& name)
{
    if (const auto rendered = RenderedIcons().constFind(name); rendered != RenderedIcons().cend())
        return *rendered;
    const QString path = PicturePath(name);
    if (path.isEmpty())
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (int scale = 1; scale <= 2; ++scale)
        icon.addPixmap(QPixmap::fromImage(Render(renderer, renderer.defaultSize() * scale)));
    RenderedIcons().insert(name, icon);
    return icon;
}

QImage LoadResourceBitmap(const QString& name)
{
    const QString path = PicturePath(name);
    if (path.isEmpty())
        return {};
    QSvgRenderer renderer(path);
    return renderer.isValid() ? Render(renderer, renderer.defaultSize()) : QImage();
}
