// Turns one of our drawings into the bitmap the program loads (".bmp").
#include "shell/pictures/DrawingBitmap.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: lumra_picture_tool drawing.svg out.bmp\n");
        return 2;
    }
    return ConvertMetafileToBitmap(args[1], args[2], false) ? 0 : 1;
}
