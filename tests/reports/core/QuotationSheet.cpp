#include "QuotationSheet.h"

#include "platform/ZipPackage.h"

#include <QXmlStreamReader>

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

QuotationSheet ReadQuotationSheet(const QString& path)
{
    QuotationSheet sheet;
    ZipParts parts;
    QString error;
    if (!ReadZipPackage(path, &parts, &error))
        return sheet;
    QStringList shared;
    QXmlStreamReader strings(parts.value(QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
        strings.readNext();
        if (!strings.isStartElement())
            continue;
        if (strings.name() == QLatin1String("si"))
            shared.append(QString());
        else if (strings.name() == QLatin1String("t") && !shared.isEmpty())
            shared.last() += strings.readElementText();
    }
    QXmlStreamReader xml(parts.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("c")) {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            sheet.cells[ref].type = xml.attributes().value(QLatin1String("t")).toString();
        } else if (xml.name() == QLatin1String("v")) {
            SheetCell& cell = sheet.cells[ref];
            cell.value = xml.readElementText();
            if (cell.type == QLatin1String("s"))
                cell.value = shared.value(cell.value.toInt());
        } else if (xml.name() == QLatin1String("f")) {
            sheet.cells[ref].formula = xml.readElementText();
        } else if (xml.name() == QLatin1String("mergeCell")) {
            sheet.merges.append(xml.attributes().value(QLatin1String("ref")).toString());
        }
    }
    sheet.read = !xml.hasError();
    return sheet;
}
