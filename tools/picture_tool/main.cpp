// Turns one of our drawings into the bitmap the program loads (".bmp"), or into a ".png"
// preview at a chosen size for looking at it.
#include "shell/pictures/DrawingBitmap.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 5) {
        std::fprintf(stderr, "usage: lumra_picture_tool drawing.svg out.bmp|out.png [width height]\n");
        return 2;
    }
    const QString input = args[1];
    const QString output = args[2];
    if (output.endsWith(".bmp", Qt::CaseInsensitive))
        return ConvertMetafileToBitmap(input, output, false) ? 0 : 1;

    QSvgRenderer renderer(input);
    if (!renderer.isValid())
        return 1;
    QSize size = renderer.defaultSize();
    if (args.size() == 5)
        size = QSize(args[3].toInt(), args[4].toInt());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image.save(output) ? 0 : 1;
}
