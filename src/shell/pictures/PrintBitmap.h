#pragma once
#include <QRect>
#include <QString>

class QPrinter;

// Asks for a printer and prints the bitmap file on one page.
void PrintBitmapFile(const QString& path);

// Prints the bitmap file on one page of a printer already chosen: at 20 printer pixels per
// picture pixel when that fits the page, otherwise across the page width. False when nothing
// was printed (the reason has been shown).
bool PrintBitmapOnPrinter(const QString& path, QPrinter& printer);

// Where the picture goes on a page of that many printer pixels, from its top-left corner.
QRect PrintTargetRect(QSize picture, QSize page);
