// Turns one of our drawings into the bitmap the program loads (".bmp"); with --screen into a
// screen bitmap, which the program draws from the file's mapped pages (the backgrounds); with
// --icon into the scales an interface picture's icon holds (".icon", bundled beside the drawing).
#include "platform/AtomicFile.h"
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/DrawingBitmap.h"
#include "shell/pictures/IconScales.h"

#include <QGuiApplication>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool screen = args.size() == 4 && args[3] == QStringLiteral("--screen");
    const bool icon = args.size() == 4 && args[3] == QStringLiteral("--icon");
    if (args.size() != 3 && !screen && !icon) {
        std::fprintf(stderr, "usage: lumra_picture_tool drawing.svg out.bmp [--screen]\n"
                             "       lumra_picture_tool drawing.svg out.icon --icon\n");
        return 2;
    }
    if (icon) {
        QSvgRenderer renderer(args[1]);
        return renderer.isValid() && WriteFileAtomically(args[2], EncodeIconScales(RenderIconScales(renderer))) ? 0 : 1;
    }
    if (!screen)
        return ConvertMetafileToBitmap(args[1], args[2], false) ? 0 : 1;
    // The same pixels as the plain bitmap, in the screen layout.
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.bmp"));
    return dir.isValid() && ConvertMetafileToBitmap(args[1], plain, false)
            && WriteScreenBitmapFile(args[2], LoadBitmapFile(plain))
        ? 0
        : 1;
}
