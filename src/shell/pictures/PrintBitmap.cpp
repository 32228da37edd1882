/*
 * Prints one bitmap file on one page. PrintBitmapFile gets a printer from the installed choice or
 * the dialog, then PrintBitmapOnPrinter checks it, loads the picture and draws it where
 * PrintTargetRect says.
 */
#include "shell/pictures/PrintBitmap.h"

#include "foundation/Messages.h"
#include "shell/pictures/BitmapFile.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace {
// Shared by the whole program; while empty, the print dialog is used.
PrinterChoice g_choice;

bool AskForPrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer);
    // One page, always all of it; printing to a file stays offered (a PDF is how many print here).
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}
} // namespace

PrinterChoice SetPrinterChoice(PrinterChoice choice)
{
    // Handing back the old choice lets the caller put it back afterwards.
    return std::exchange(g_choice, std::move(choice));
}

void PrintBitmapFile(const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!(g_choice ? g_choice(printer) : AskForPrinter(printer)))
        return;
    PrintBitmapOnPrinter(path, printer);
}

bool PrintBitmapOnPrinter(const QString& path, QPrinter& printer)
{
    if (!printer.isValid()) {
        ShowMessage("No printer found!");
        return false;
    }
    // Loaded before the job starts, so a bad file leaves no empty job behind.
    const QImage picture = LoadBitmapFile(path);
    if (picture.isNull()) {
        ShowMessage("Error loading bitmap!");
        return false;
    }
    printer.setDocName(path);
    printer.setFromTo(1, 1);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target = PrintTargetRect(picture.size(), {painter.device()->width(), painter.device()->height()});
    painter.drawImage(target, picture);
    // Ending the painter finishes the job, so its result decides success.
    return painter.end();
}

QRect PrintTargetRect(QSize picture, QSize page)
{
    // On a 4960 x 7016 page, 200 x 100 becomes 4000 x 2000, while 1000 x 500 is too wide at 20
    // times and becomes 4960 x 2480.
    if (20 * picture.width() < page.width() && 20 * picture.height() < page.height())
        return QRect(0, 0, 20 * picture.width(), 20 * picture.height());
    if (picture.width() <= 0)
        return {};
    // Multiplied in 64 bits, since height times page width can exceed an int.
    return QRect(0, 0, page.width(), int(qint64(picture.height()) * page.width() / picture.width()));
}
