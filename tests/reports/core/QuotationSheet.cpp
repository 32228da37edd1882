/*
 * Unpacks a workbook, streams through its XML parts and gathers what tests ask about into a
 * QuotationSheet. The shared texts are read first, because a cell stores only an index into them;
 * then come the sheet, the styles and the workbook's print titles. Cells without content are moved
 * to a map of their own before the result is returned, and the query methods rely on that split.
 */
#include "QuotationSheet.h"

#include "platform/ZipPackage.h"

#include <QXmlStreamReader>

// A cell without a type is a number by the format's default. A blank cell also has no type, but it
// has been moved out of cells and so is not taken for one.
bool QuotationSheet::IsNumber(const QString& ref) const
{
    const auto cell = cells.constFind(ref);
    return cell != cells.constEnd() && (cell->type.isEmpty() || cell->type == QLatin1String("n"));
}

QString QuotationSheet::Text(const QString& ref) const
{
    const auto cell = cells.constFind(ref);
    return cell != cells.constEnd() && cell->type == QLatin1String("s") ? cell->value : QString();
}

// A reference that is not in cells, a blank one included, reads as style 0 and gives the first
// format's code; an index beyond the list gives an empty text.
QString QuotationSheet::NumberFormat(const QString& ref) const
{
    return numberFormats.value(cells.value(ref).style);
}

// Blanks are asked first because they carry their own format index. The check for presence in
// cells keeps an unknown reference from being judged by format 0.
bool QuotationSheet::IsFramed(const QString& ref) const
{
    if (blanks.contains(ref))
        return framed.value(blanks.value(ref));
    return cells.contains(ref) && framed.value(cells.value(ref).style);
}

namespace {
// Relies on the order of the styles part, where number formats and borders stand before cellXfs.
// Both result lists grow by one for each xf, so a cell's style index fits either of them.
void ReadStyles(const QByteArray& xml, QuotationSheet& sheet)
{
    // the built-in formats the writer uses by number
    QMap<int, QString> formats{{0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}};
    QList<bool> borders;
    bool inCellFormats = false;
    QXmlStreamReader styles(xml);
    while (!styles.atEnd()) {
        styles.readNext();
        // xf elements also occur under cellStyleXfs; counting those would shift the indexes the
        // cells use.
        if (styles.isEndElement() && styles.name() == QLatin1String("cellXfs"))
            inCellFormats = false;
        if (!styles.isStartElement())
            continue;
        // A border counts as framed by its left side alone: it starts as false and becomes true
        // when its left element has a style. A border with only a bottom line stays unframed.
        const QXmlStreamAttributes attributes = styles.attributes();
        if (styles.name() == QLatin1String("numFmt"))
            formats[attributes.value(QLatin1String("numFmtId")).toInt()] = attributes.value(QLatin1String("formatCode")).toString();
        else if (styles.name() == QLatin1String("border"))
            borders.append(false);
        else if (styles.name() == QLatin1String("left") && !borders.isEmpty() && attributes.hasAttribute(QLatin1String("style")))
            borders.last() = true;
        else if (styles.name() == QLatin1String("cellXfs"))
            inCellFormats = true;
        else if (styles.name() == QLatin1String("xf") && inCellFormats) {
            sheet.numberFormats.append(formats.value(attributes.value(QLatin1String("numFmtId")).toInt()));
            sheet.framed.append(borders.value(attributes.value(QLatin1String("borderId")).toInt()));
        }
    }
}
} // namespace

QuotationSheet ReadQuotationSheet(const QString& path)
{
    QuotationSheet sheet;
    ZipParts parts;
    QString error;
    // The sheet goes back with read still false, which tells a failed reading from an empty sheet.
    if (!ReadZipPackage(path, &parts, &error))
        return sheet;
    QStringList shared;
    QXmlStreamReader strings(parts.value(QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
        strings.readNext();
        if (!strings.isStartElement())
            continue;
        // Each si takes an index even when it is empty. A text of several formatted runs has
        // several t elements, which are joined into the one entry.
        if (strings.name() == QLatin1String("si"))
            shared.append(QString());
        else if (strings.name() == QLatin1String("t") && !shared.isEmpty())
            shared.last() += strings.readElementText();
    }
    // The cell's start tag comes before its formula and value, so ref names the cell that the f
    // and v elements belong to.
    QXmlStreamReader xml(parts.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("c")) {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            sheet.cells[ref].type = xml.attributes().value(QLatin1String("t")).toString();
            sheet.cells[ref].style = xml.attributes().value(QLatin1String("s")).toInt();
        } else if (xml.name() == QLatin1String("v")) {
            SheetCell& cell = sheet.cells[ref];
            cell.value = xml.readElementText();
            // The stored value is an index here: "3" becomes the fourth shared text, and an index
            // beyond the list an empty text.
            if (cell.type == QLatin1String("s"))
                cell.value = shared.value(cell.value.toInt());
        } else if (xml.name() == QLatin1String("f")) {
            sheet.cells[ref].formula = xml.readElementText();
        } else if (xml.name() == QLatin1String("mergeCell")) {
            sheet.merges.append(xml.attributes().value(QLatin1String("ref")).toString());
        } else if (xml.name() == QLatin1String("pageSetup")) {
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                sheet.pageSetup.insert(attribute.name().toString(), attribute.value().toString());
        } else if (xml.name() == QLatin1String("col")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            // One col element covers a range: min 2 and max 4 set the same width for columns 2, 3
            // and 4.
            for (int column = attributes.value(QLatin1String("min")).toInt(); column <= attributes.value(QLatin1String("max")).toInt(); ++column)
                sheet.columnWidths.insert(column, attributes.value(QLatin1String("width")).toDouble());
        } else if (xml.name() == QLatin1String("row") && xml.attributes().hasAttribute(QLatin1String("ht"))) {
            sheet.rowHeights.insert(xml.attributes().value(QLatin1String("r")).toInt(), xml.attributes().value(QLatin1String("ht")).toDouble());
        } else if (xml.name() == QLatin1String("brk") && xml.attributes().value(QLatin1String("man")) == QLatin1String("1")) {
            sheet.rowBreaks.append(xml.attributes().value(QLatin1String("id")).toInt());
        } else if (xml.name() == QLatin1String("pageSetUpPr")) {
            sheet.fitToPage = xml.attributes().value(QLatin1String("fitToPage")) == QLatin1String("1");
        }
    }
    // The start tag made an entry for every cell, with content or not. Those with neither value
    // nor formula keep only their format index; erase returns the next cell, so the loop must not
    // step on after it.
    for (auto cell = sheet.cells.begin(); cell != sheet.cells.end();) {
        if (cell->value.isEmpty() && cell->formula.isEmpty()) {
            sheet.blanks.insert(cell.key(), cell->style);
            cell = sheet.cells.erase(cell);
        } else {
            ++cell;
        }
    }
    ReadStyles(parts.value(QStringLiteral("xl/styles.xml")), sheet);
    QXmlStreamReader workbook(parts.value(QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd()) {
        workbook.readNext();
        if (workbook.isStartElement() && workbook.name() == QLatin1String("definedName")
            && workbook.attributes().value(QLatin1String("name")) == QLatin1String("_xlnm.Print_Titles"))
            sheet.printTitles = workbook.readElementText();
    }
    // Only errors in the sheet's own XML count here; an empty part is such an error as well.
    sheet.read = !xml.hasError();
    return sheet;
}
