#include "reports/ReportPrint.h"

#include "platform/NumberText.h"
#include "reports/ReportPages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextObjectInterface>
#include <QTextTable>

#include <cmath>

namespace {
// Around the text of each page, as Qt leaves around a printed document.
qreal Margin(const QPrinter& printer)
{
    return 2 / 2.54 * printer.resolution();
}

// The text's area on a page of the printer in the orientation, in the printer's pixels.
QSizeF TextArea(const QPrinter& printer, QPageLayout::Orientation orientation)
{
    QPageLayout page = printer.pageLayout();
    page.setOrientation(orientation);
    const QSizeF paint = page.paintRectPixels(printer.resolution()).size();
    const qreal margin = Margin(printer);
    return {std::floor(paint.width() - 2 * margin), std::floor(paint.height() - 2 * margin)};
}

// The pictures drawn no larger than the page, as the Word report fits its drawings: a picture
// wider or taller than nine tenths of the text, the rest left to the table around it, shrinks to
// that, so that a drawing is printed whole on one page and neither turns nor shrinks the tables.
void FitPictures(QTextDocument& copy, const QSizeF& text)
{
    const QSizeF room = text * 0.9;
    QTextObjectInterface* pictures = copy.documentLayout()->handlerForObject(QTextFormat::ImageObject);
    if (!pictures)
        return;
    struct Picture {
        int position;
        int length;
        QTextImageFormat format;
    };
    QList<Picture> found;
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            if (const QTextImageFormat format = piece.fragment().charFormat().toImageFormat(); format.isValid())
                found.append({piece.fragment().position(), piece.fragment().length(), format});
    QTextCursor cursor(&copy);
    for (Picture& picture : found) {
        const QSizeF size = pictures->intrinsicSize(&copy, picture.position, picture.format);
        if (size.isEmpty() || (size.width() <= room.width() && size.height() <= room.height()))
            continue;
        // A size set in the picture's format is in the screen's pixels, turned into the printer's
        // as the picture's own size is: the same factor, measured on a square of 1000.
        QTextImageFormat square = picture.format;
        square.setWidth(1000);
        square.setHeight(1000);
        const qreal printerPixels = pictures->intrinsicSize(&copy, picture.position, square).width() / 1000;
        const qreal shrink = qMin(room.width() / size.width(), room.height() / size.height());
        picture.format.setWidth(std::floor(size.width() * shrink / printerPixels));
        picture.format.setHeight(std::floor(size.height() * shrink / printerPixels));
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
}

// A copy of the report laid out on the printer as one long page of the page's width (the pages are
// cut from it where nothing is cut in two), its pictures fitted to the page and read as the
// report's are.
std::unique_ptr<QTextDocument> CopyOnPrinter(const QTextDocument& report, QPrinter& printer, const QSizeF& page)
{
    std::unique_ptr<QTextDocument> copy(report.clone(const_cast<QTextDocument*>(&report)));
    copy->documentLayout()->setPaintDevice(&printer);
    FitPictures(*copy, page);
    // laid out whole after the pictures changed: laid out again only from a changed picture on,
    // the paragraphs below would keep their places from before
    copy->setPageSize(QSizeF(page.width(), -1));
    return copy;
}

// The width the copy takes: its page's, or more where a table, a picture or a word is wider.
qreal LaidOutWidth(const QTextDocument& copy)
{
    return std::ceil(copy.size().width());
}

// The most columns a table of the copy has.
int WidestTableColumns(const QTextDocument& copy)
{
    int columns = 0;
    for (const QTextFrame* frame : copy.rootFrame()->childFrames())
        if (const auto* table = qobject_cast<const QTextTable*>(frame))
            columns = qMax(columns, table->columns());
    return columns;
}

// Whether the copy fits its pages' width; a table of the page's width may end up to a pixel a
// column beyond it, each of its columns rounded to whole pixels.
bool FitsPageWidth(const QTextDocument& copy)
{
    return LaidOutWidth(copy) <= copy.pageSize().width() + qMax(1, WidestTableColumns(copy));
}
} // namespace

void ChooseReportOrientation(const QTextDocument& report, QPrinter& printer)
{
    const QSizeF portrait = TextArea(printer, QPageLayout::Portrait);
    const std::unique_ptr<QTextDocument> copy = CopyOnPrinter(report, printer, portrait);
    printer.setPageOrientation(FitsPageWidth(*copy) ? QPageLayout::Portrait : QPageLayout::Landscape);
}

ReportPrintLayout LayOutForPrinter(const QTextDocument& report, QPrinter& printer)
{
    const QSizeF text = TextArea(printer, printer.pageLayout().orientation());
    ReportPrintLayout layout;
    layout.document = CopyOnPrinter(report, printer, text);
    layout.page = text;
    if (!FitsPageWidth(*layout.document)) {
        // The pages as large as the widest part needs, printed smaller to the text's width.
        const qreal width = LaidOutWidth(*layout.document);
        layout.scale = text.width() / width;
        layout.page = QSizeF(width, std::floor(text.height() / layout.scale));
        layout.document->setPageSize(QSizeF(width, -1));
    }
    layout.pageTops = ReportPageTops(*layout.document, layout.page.height());
    return layout;
}

void PrintReport(const QTextDocument& report, QPrinter& printer)
{
    const ReportPrintLayout layout = LayOutForPrinter(report, printer);
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    const QTextDocument& copy = *layout.document;
    const QSizeF page = layout.page;
    const qreal margin = Margin(printer);
    const QFont numberFont(copy.defaultFont(), &printer);
    const QFontMetricsF numberMetrics(numberFont, &printer);
    const qsizetype pages = layout.pageTops.size();
    for (qsizetype index = 0; index < pages; ++index) {
        if (index > 0)
            printer.newPage();
        painter.save();
        painter.translate(margin, margin);
        painter.scale(layout.scale, layout.scale);
        // The page's part of the copy, up to where the next page begins; as wide as the laid-out
        // copy: a table's rounded columns may end a few pixels beyond the page.
        const qreal top = layout.pageTops[index];
        const qreal bottom = qMin(index + 1 < pages ? layout.pageTops[index + 1] : copy.size().height(), top + page.height());
        const QRectF view(0, top, LaidOutWidth(copy), bottom - top);
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        // A line that only touches the page's edge from outside is not drawn: the clip would hide
        // it, but its text would still stand in the printed file, beyond the page's text.
        context.clip = view.adjusted(0, 1, 0, -1);
        // black on paper, whatever the desktop's text colour
        context.palette.setColor(QPalette::Text, Qt::black);
        copy.documentLayout()->draw(&painter, context);
        painter.restore();

        // The page's number at the right, below the text.
        const QString number = FormatC("%d", int(index + 1));
        painter.setFont(numberFont);
        const qreal right = margin + page.width() * layout.scale;
        const qreal below = margin + page.height() * layout.scale + numberMetrics.ascent()
                            + 5 * printer.logicalDpiY() / 72.0;
        painter.drawText(QPointF(right - numberMetrics.horizontalAdvance(number), below), number);
    }
}
