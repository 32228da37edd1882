#pragma once
// The bundle of the interface's pictures ("Resource.rcc" beside the program), loaded once at
// start-up; icons and bitmaps are then looked up by resource name.
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// Loads the bundle file; on failure shows the program's message once and goes on without it.
bool LoadResourceLibrary(const QString& bundlePath);
// Loads "Resource.rcc" from the program folder (GetAppFolder).
bool LoadResourceBundle();
bool IsResourceBundleLoaded();

// The picture of that name at its own size (and sharper copies for larger screens); a null
// icon when the bundle or the name is missing.
QIcon LoadResourceIcon(const QString& name);
// The picture of that name drawn at its own size; a null image when missing.
QImage LoadResourceBitmap(const QString& name);
// The size the picture is drawn at by default; 0 x 0 when missing.
QSize GetResourcePictureSize(const QString& name);
