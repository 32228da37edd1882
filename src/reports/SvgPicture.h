#pragma once
// Drawing pictures (SVG) as PNG for the Word report, the size stated for print.
#include <QByteArray>
#include <QString>

// The picture drawn on white, widthPixels wide in its own proportions, at 200 dots per inch;
// empty when the file is not a picture that can be drawn.
QByteArray RenderSvgToPng(const QString& path, int widthPixels);
