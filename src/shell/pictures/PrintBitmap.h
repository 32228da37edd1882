#pragma once
#include <QRect>
#include <QString>

#include <functional>

class QPrinter;

// Asks for a printer and prints the bitmap file on one page.
void PrintBitmapFile(const QString& path);

// How PrintBitmapFile gets its printer: the print dialog sets it up, true unless cancelled.
using PrinterChoice = std::function<bool(QPrinter& printer)>;
// Installs another way (tests print to a file) and returns the one it replaces; an empty one
// restores the print dialog.
PrinterChoice SetPrinterChoice(PrinterChoice choice);

// Prints the bitmap file on one page of a printer already chosen: at 20 printer pixels per
// picture pixel when that fits the page, otherwise across the page width. False when nothing
// was printed (the reason has been shown).
bool PrintBitmapOnPrinter(const QString& path, QPrinter& printer);

// Where the picture goes on a page of that many printer pixels, from its top-left corner.
QRect PrintTargetRect(QSize picture, QSize page);
