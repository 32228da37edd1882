/*
 * Builds a quotation in memory from three sections, each a heading line followed by priced lines
 * that differ only in their number.
 */
#include "LongQuotation.h"

#include "foundation/Language.h"

Quotation LongQuotation(int firstLines)
{
    Quotation quotation;
    const auto section = [&quotation](const QString& heading, int lines, const QString& kind, const QString& model) {
        QuotationLine head;
        head.heading = true;
        head.text = heading;
        quotation.lines << head;
        // Numbering restarts at 1 under each heading. With firstLines 30 the quotation has 30 + 10
        // + 3 numbered lines and three headings, 46 in all; with 0 the first heading stands alone.
        for (int number = 1; number <= lines; ++number) {
            QuotationLine line;
            line.number = number;
            line.kind = kind;
            line.model = model;
            line.quantity = 1;
            line.price = QStringLiteral("820");
            line.coefficient = QStringLiteral("0.5");
            quotation.lines << line;
        }
    };
    const QString indoor = Translate(QStringLiteral("Indoor Unit"));
    section(QStringLiteral("GROUP1"), firstLines, indoor, QStringLiteral("LV4C-028"));
    section(QStringLiteral("GROUP2"), 10, indoor, QStringLiteral("LV4C-028"));
    section(Translate(QStringLiteral("Controller")), 3, QString(), QStringLiteral("LZ-WR01"));
    return quotation;
}
