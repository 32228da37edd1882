/*
 * Fills a Word template in memory and saves it as a document. CWordDocument::Open unpacks the zip,
 * parses the document part and the relationships into element trees and leaves the body ending in
 * an open paragraph and its section properties. Typing, pictures, tables and sections are placed
 * by counting back from those two, so they need an Open that succeeded. CWordTable works on a
 * w:tbl element inside that tree, so its changes belong to the document at once. The first failure
 * is kept and stops later edits, and Save then writes nothing.
 */
#include "platform/WordDocument.h"

#include "platform/TextWidth.h"
#include "platform/XmlElement.h"
#include "platform/XmlText.h"

#include <QSet>
#include <QStringView>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <numeric>

namespace {
const QString kDocumentPart = QStringLiteral("word/document.xml");
const QString kStylesPart = QStringLiteral("word/styles.xml");
const QString kRelationshipsPart = QStringLiteral("word/_rels/document.xml.rels");
const QString kContentTypesPart = QStringLiteral("[Content_Types].xml");
const QString kDocumentContentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
const QString kRelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kImageRelationship =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
const QString kDrawingNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kPictureNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
const QString kWordDrawingNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
// An inch is 914400 EMU or 1440 twips, and 914400 / 1440 = 635.
constexpr qint64 kEmuPerTwip = 635;
constexpr qint64 kEmuPerInch = 914400;
// Room a picture leaves on its page for the heading above it.
constexpr int kHeadingRoom = 1440;
// No line breaks at it; it has no width.
constexpr QChar kWordJoiner = u'\u2060';
// A line may break at it; it has no width.
constexpr QChar kZeroWidthSpace = u'\u200B';
// Space left and right of a cell's text: narrow, so tables of many figures keep them whole.
constexpr int kCellMargin = 57;

// The font size of the table's runs in half points; 20 (10 points) where none is set.
int TableFontSize(const CXmlElement& table)
{
    // The search goes breadth first: the shallowest w:sz decides, and among equally deep ones the
    // first in document order. FitColumnsToText measures the whole table at that one size.
    QList<const CXmlElement*> pending{&table};
    while (!pending.isEmpty()) {
        const CXmlElement* element = pending.takeFirst();
        // A value that is no number reads as 0 and is raised to 2 half points, so no text is
        // measured at size zero.
        if (element->Name() == QLatin1String("w:sz"))
            return qMax(2, element->Attribute(QStringLiteral("w:val")).toInt());
        for (int i = 0; i < element->ChildCount(); ++i)
            pending.append(element->Child(i));
    }
    return 20;
}

// The smallest size a table shrinks to so that its words stay whole: 7 points.
constexpr int kSmallestFontSize = 14;

// The signs a figure too long for its column breaks after, where nothing else fits: first "*"
// alone, between the figures of a dimension ("33-5/64*" over "11-11/32*"), then "/" as well
// ("600/510/" over "420").
const QString kFigureBreaks[] = {QStringLiteral("*"), QStringLiteral("*/")};

// The widest texts of a column, in thousandths of an em.
struct ColumnText {
    int letters = 0;     // a word without a digit, a unit sign joined by word joiners too
    int joined = 0;      // a unit sign joined by word joiners
    int figure = 0;      // a word with a digit: a figure, a model, a size or a dimension
    // The index is that of kFigureBreaks: 0 for "*" alone, 1 for "*" and "/".
    int figurePiece[2] = {};  // such a word broken after the signs of kFigureBreaks
    int shortText = 0;   // a short text of a data row (KeepsToOneLine)
    int dataLine = 0;    // a line of a data row
    int textLine = 0;    // a line of a data row that is no figure
    int titleLine = 0;   // a line of a title row
};

// Looks only at the run's own w:rPr: bold that comes from a style is not seen here. A w:b counts
// as bold unless its value is "0" or "false".
bool IsBold(const CXmlElement& run)
{
    const CXmlElement* format = run.FirstChild(QStringLiteral("w:rPr"));
    const CXmlElement* bold = format ? format->FirstChild(QStringLiteral("w:b")) : nullptr;
    if (!bold)
        return false;
    const QString value = bold->Attribute(QStringLiteral("w:val"));
    return value != QLatin1String("0") && value != QLatin1String("false");
}

// A word with a digit and not joined by word joiners, which may break after its own signs.
bool IsFigureWord(QStringView word)
{
    // A word joiner anywhere in the word takes it out of the figures, digits or not. MeasureWord
    // then counts it with the letters, and BreakFiguresAfter leaves it as it is.
    return !word.contains(kWordJoiner) && std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

// The word, whose characters have the advances, as the column's widest texts count it.
void MeasureWord(QStringView word, const int* advances, ColumnText& column)
{
    // The advances hold one entry for each UTF-16 unit of the word, starting at its first.
    const int width = std::accumulate(advances, advances + word.size(), 0);
    if (!IsFigureWord(word)) {
        column.letters = qMax(column.letters, width);
        if (word.contains(kWordJoiner))
            column.joined = qMax(column.joined, width);
        return;
    }
    // "600/510/420" in regular type is 9 digits of 556 and 2 slashes of 278, so 5560 whole. Broken
    // after "/", its widest piece is "600/" with 1946; broken after "*" alone it stays at 5560,
    // for it has none.
    column.figure = qMax(column.figure, width);
    for (int signs = 0; signs < 2; ++signs) {
        int piece = 0;
        for (qsizetype i = 0; i < word.size(); ++i) {
            piece += advances[i];
            // The sign is added before the piece is closed, so it stays at the end of its line.
            if (kFigureBreaks[signs].contains(word[i])) {
                column.figurePiece[signs] = qMax(column.figurePiece[signs], piece);
                piece = 0;
            }
        }
        // What follows the last sign is a piece too; after a word that ends in a sign it is 0 and
        // changes nothing.
        column.figurePiece[signs] = qMax(column.figurePiece[signs], piece);
    }
}

// The paragraph's words (between blanks; each CJK character on its own unless word joiners hold
// it to its neighbours) and its whole line, in a title row or a data row.
void MeasureParagraph(const CXmlElement& paragraph, bool title, ColumnText& column)
{
    // The text and the advances grow together, one advance for each character, so that an index
    // into one fits the other. They run on across runs: a word half bold and half regular is still
    // measured as one word.
    QString text;
    QList<int> advances;
    for (int i = 0; i < paragraph.ChildCount(); ++i) {
        const CXmlElement* run = paragraph.Child(i);
        if (run->Name() != QLatin1String("w:r"))
            continue;
        const bool bold = IsBold(*run);
        for (int j = 0; j < run->ChildCount(); ++j) {
            const CXmlElement* piece = run->Child(j);
            // A tab is taken as four blanks, 1112 thousandths of an em, wherever the tab stops
            // stand.
            if (piece->Name() == QLatin1String("w:tab")) {
                text += QLatin1Char('\t');
                advances.append(4 * TextWidthMillis(u" ", bold));
            } else if (piece->Name() == QLatin1String("w:t")) {
                text += piece->Text();
                for (const QChar c : piece->Text())
                    advances.append(TextWidthMillis(QStringView(&c, 1), bold));
            }
        }
    }
    qsizetype start = 0;
    // One step past the end closes the last word.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        // The zero-width space is no blank to QChar::isSpace, so it is tested by itself.
        // BreakFiguresAfter puts it where a figure may break.
        const bool blank = !end && (text[i].isSpace() || text[i] == kZeroWidthSpace);
        // a line may break before and after a CJK character, unless a word joiner holds it
        const bool asian = !end && i > start && (BreaksAnywhere(text[i]) || BreaksAnywhere(text[i - 1]))
                           && text[i] != kWordJoiner && text[i - 1] != kWordJoiner;
        // "办公室A" is cut before each character but the first, so its widest word is 1000, while the
        // whole line, 3 × 1000 + 667 = 3667, is what goes to shortText below.
        if (!end && !blank && !asian)
            continue;
        // Blanks in a row, or at either end of the text, make no empty word.
        if (i > start)
            MeasureWord(QStringView(text).mid(start, i - start), advances.constData() + start, column);
        // A blank belongs to no word, but a character that a line may break before begins the next
        // one.
        start = blank ? i + 1 : i;
    }
    const int line = std::accumulate(advances.cbegin(), advances.cend(), 0);
    // A title row asks only for its words to stay whole, as measured above. Its line is kept
    // apart, so that a long title does not count as a data line and gets room only once the data
    // lines have had theirs.
    if (title) {
        column.titleLine = qMax(column.titleLine, line);
        return;
    }
    column.dataLine = qMax(column.dataLine, line);
    // textLine later decides which columns share the spare room, so a column of nothing but
    // figures must leave it at 0.
    if (!IsFigureText(text))
        column.textLine = qMax(column.textLine, line);
    // "办公室A" or "해당 없음" is laid out on one line when the table has room for it
    if (KeepsToOneLine(text))
        column.shortText = qMax(column.shortText, line);
}

// The cell width in twips that holds the text at the size (half points), with a tenth more for
// renderers whose metrics or rounding differ from Arial's.
int CellTwips(int millis, int halfPoints)
{
    // An em is halfPoints / 2 points, or halfPoints × 10 twips, and the extra tenth makes that 11.
    // A width of 1946 at 20 half points gives 1946 × 20 × 11 / 1000 = 428, and 542 with both
    // margins. The product is taken in 64 bits because it can pass the range of an int.
    return int(qint64(millis) * halfPoints * 11 / 1000) + 2 * kCellMargin;
}

// Lets each figure of the paragraph that is wider than its column (twips, at the size in half
// points) break after its signs, and nowhere else: a zero-width space after each sign, and word
// joiners between its other characters, for office programs break a figure after its "-" too
// ("11-" over "11/32").
void BreakFiguresAfter(const QString& signs, CXmlElement& paragraph, int columnTwips, int halfPoints)
{
    // Unlike MeasureParagraph, which joins the runs, each w:t is handled by itself here: a word
    // ends where its w:t ends.
    for (CXmlElement* run : paragraph.Children(QStringLiteral("w:r"))) {
        const bool bold = IsBold(*run);
        for (CXmlElement* piece : run->Children(QStringLiteral("w:t"))) {
            // The words below are views into this copy, so the new text is gathered in another
            // string and set once all of them are done.
            const QString text = piece->Text();
            QString broken;
            qsizetype start = 0;
            for (qsizetype i = 0; i <= text.size(); ++i) {
                if (i < text.size() && !text[i].isSpace())
                    continue;
                const QStringView word = QStringView(text).mid(start, i - start);
                // Uses the same formula that gave the columns their widths, so a figure whose
                // column has been widened enough stays in one piece.
                if (IsFigureWord(word) && CellTwips(TextWidthMillis(word, bold), halfPoints) > columnTwips) {
                    qsizetype from = 0;
                    for (qsizetype j = 0; j < word.size(); ++j) {
                        // A piece ends at a sign or at the word's last character. With both signs,
                        // "600/510/420" becomes "600/", "510/" and "420", with a zero-width space
                        // between the pieces and word joiners inside them.
                        if (!signs.contains(word[j]) && j + 1 < word.size())
                            continue;
                        if (from > 0)
                            broken += kZeroWidthSpace;
                        broken += UnbreakableWord(word.mid(from, j + 1 - from));
                        from = j + 1;
                    }
                } else {
                    broken += word;
                }
                // The blank that ended the word goes back unchanged; there is none at the end of
                // the text.
                if (i < text.size())
                    broken += text[i];
                start = i + 1;
            }
            piece->SetText(broken);
        }
    }
}

// A4 portrait with 2 cm margins, for a template without section properties.
std::unique_ptr<CXmlElement> DefaultSection()
{
    // TextWidth and TextHeight fall back on these same numbers when a section lacks its size or
    // margins, so a change here must be made there too.
    auto section = std::make_unique<CXmlElement>(QStringLiteral("w:sectPr"));
    CXmlElement* size = section->Append(QStringLiteral("w:pgSz"));
    size->SetAttribute(QStringLiteral("w:w"), QStringLiteral("11906"));
    size->SetAttribute(QStringLiteral("w:h"), QStringLiteral("16838"));
    CXmlElement* margins = section->Append(QStringLiteral("w:pgMar"));
    for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"})
        margins->SetAttribute(QLatin1String(side), QStringLiteral("1134"));
    return section;
}

// The n-th child (from 1) of that name, without listing them all; null when there are fewer.
CXmlElement* NthChild(const CXmlElement& element, const QString& name, int n)
{
    // Counts n down at each match. An n below 1 never enters the loop and gives null, as does one
    // past the last match.
    for (int i = 0; i < element.ChildCount() && n >= 1; ++i)
        if (element.Child(i)->Name() == name && --n == 0)
            return element.Child(i);
    return nullptr;
}

// Counts direct children only, so the rows of a table nested in a cell do not count for the outer
// table, nor the nested table for the body.
int CountChildren(const CXmlElement& element, const QString& name)
{
    int count = 0;
    for (int i = 0; i < element.ChildCount(); ++i)
        count += element.Child(i)->Name() == name ? 1 : 0;
    return count;
}

// Blanks alone, or a lone "\a", leave a cell free.
bool IsOccupied(const QString& cellText)
{
    const QString trimmed = cellText.trimmed();
    return !trimmed.isEmpty() && trimmed != QStringLiteral("\a");
}

// Puts text at the end of the paragraph as a run of its own. Line feeds and characters XML forbids
// have to be dealt with before the call, as SetCellText and TypeText do; tabs are handled here.
CXmlElement* AppendRun(CXmlElement* paragraph, const QString& text)
{
    CXmlElement* run = paragraph->Append(QStringLiteral("w:r"));
    if (!text.contains(QLatin1Char('\t'))) {
        CXmlElement* textElement = run->Append(QStringLiteral("w:t"));
        // Without "preserve", blanks at the start or end of the text could be dropped by the
        // program that reads it.
        textElement->SetAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        textElement->SetText(text);
        return run;
    }
    // The split gives one piece more than there are tabs, and each piece but the first is preceded
    // by a w:tab. "a\t\tb" has the pieces "a", "" and "b" and gives text, tab, tab, text.
    const QStringList pieces = text.split(QLatin1Char('\t'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            run->Append(QStringLiteral("w:tab"));
        if (pieces[i].isEmpty())
            continue;
        CXmlElement* textElement = run->Append(QStringLiteral("w:t"));
        textElement->SetAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        textElement->SetText(pieces[i]);
    }
    return run;
}

// Pixel size and resolution (dots per inch, 96 when unstated) of a PNG image.
bool ReadPngSize(const QByteArray& png, int* width, int* height, double* dpi)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // The 33 bytes are the signature (8) and the whole IHDR chunk: length (4), type (4), data (13)
    // and checksum (4). With them present, the reads of the width at 16 and the height at 20 stay
    // inside the data.
    if (!png.startsWith(signature) || png.size() < 33 || png.mid(12, 4) != "IHDR")
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(png.constData());
    *width = int(qFromBigEndian<quint32>(bytes + 16));
    *height = int(qFromBigEndian<quint32>(bytes + 20));
    *dpi = 96;
    // The first chunk starts right after the signature. Each has a length, a type, its data and a
    // checksum, the numbers with their high byte first.
    qsizetype offset = 8;
    while (offset + 8 <= png.size()) {
        const qsizetype length = qFromBigEndian<quint32>(bytes + offset);
        const QByteArray type = png.mid(offset + 4, 4);
        // The data holds the pixels per unit across (4 bytes), down (4 bytes) and the unit (1
        // byte). Only the value across is used, for both directions, and only when the unit is 1,
        // the metre: 3780 to the metre × 0.0254 is about 96 dots per inch.
        if (type == "pHYs" && length >= 9 && offset + 17 <= png.size()) {
            const quint32 perMetre = qFromBigEndian<quint32>(bytes + offset + 8);
            if (bytes[offset + 16] == 1 && perMetre > 0)
                *dpi = perMetre * 0.0254;
            break;
        }
        // In a PNG file pHYs stands before the image data, so there is no need to look further.
        if (type == "IDAT" || type == "IEND")
            break;
        // The length counts the data alone; the other 12 bytes are the length field, the type and
        // the checksum.
        offset += 12 + length;
    }
    // A size of zero is refused here, for InsertPicture divides by the width and the height.
    return *width > 0 && *height > 0;
}
}  // namespace

int CWordTable::RowCount() const
{
    return m_pTable ? CountChildren(*m_pTable, QStringLiteral("w:tr")) : 0;
}

// Takes the number from the table's grid, not from its cells. Without a w:tblGrid it is 0, and
// then SetWordTableCell and FitColumnsToText leave the table alone.
int CWordTable::ColumnCount() const
{
    if (!m_pTable)
        return 0;
    const CXmlElement* grid = m_pTable->FirstChild(QStringLiteral("w:tblGrid"));
    return grid ? CountChildren(*grid, QStringLiteral("w:gridCol")) : 0;
}

// Rows and columns count from 1. The column counts the row's w:tc elements, so in a row with
// merged cells it is not the column of the grid.
CXmlElement* CWordTable::Cell(int row, int column) const
{
    if (!m_pTable || row < 1 || column < 1)
        return nullptr;
    const CXmlElement* tableRow = NthChild(*m_pTable, QStringLiteral("w:tr"), row);
    return tableRow ? NthChild(*tableRow, QStringLiteral("w:tc"), column) : nullptr;
}

// Joins the cell's paragraphs with "\r". A cell that does not exist gives an empty string, just as
// an empty cell may.
QString CWordTable::CellText(int row, int column) const
{
    const CXmlElement* cell = Cell(row, column);
    if (!cell)
        return QString();
    QStringList paragraphs;
    for (const CXmlElement* paragraph : cell->Children(QStringLiteral("w:p")))
        paragraphs.append(paragraph->InnerText());
    return paragraphs.join(QLatin1Char('\r'));
}

// Replaces all the cell's content but its properties. The new paragraphs take over the format of
// the old first one, while the formatting of the old runs, such as their font size, is lost with
// them. False means that there is no such cell.
bool CWordTable::SetCellText(int row, int column, const QString& text)
{
    CXmlElement* cell = Cell(row, column);
    if (!cell)
        return false;
    // Has to be cloned before the loop below takes the paragraph it belongs to out of the cell.
    std::unique_ptr<CXmlElement> paragraphFormat;
    if (const CXmlElement* first = cell->FirstChild(QStringLiteral("w:p"))) {
        if (const CXmlElement* format = first->FirstChild(QStringLiteral("w:pPr")))
            paragraphFormat = format->Clone();
    }
    // Goes from the last child to the first, so that taking one out does not shift the indexes
    // still to come.
    for (int i = cell->ChildCount() - 1; i >= 0; --i) {
        if (cell->Child(i)->Name() != QLatin1String("w:tcPr"))
            cell->Take(i);
    }
    QString allowed = ReplaceXmlForbidden(text);
    // Dropping "\r" makes "a\r\nb" two paragraphs, the same as "a\nb".
    if (allowed.contains(QLatin1Char('\r')))
        allowed.remove(QLatin1Char('\r'));
    // An empty text still gives one empty line, and so one empty paragraph: a cell in a Word
    // document must not be without one.
    const QStringList lines = allowed.contains(QLatin1Char('\n')) ? allowed.split(QLatin1Char('\n')) : QStringList{allowed};
    for (const QString& line : lines) {
        CXmlElement* paragraph = cell->Append(QStringLiteral("w:p"));
        if (paragraphFormat)
            paragraph->Append(paragraphFormat->Clone());
        if (!line.isEmpty())
            AppendRun(paragraph, line);
    }
    return true;
}

// Marks the first rows to be repeated at the top of each page the table runs on to. A count beyond
// the rows marks them all.
void CWordTable::RepeatHeaderRows(int count)
{
    if (!m_pTable)
        return;
    const QList<CXmlElement*> rows = m_pTable->Children(QStringLiteral("w:tr"));
    for (int row = 0; row < count && row < rows.size(); ++row)
        rows[row]->Ensure(QStringLiteral("w:trPr"), 0)->Ensure(QStringLiteral("w:tblHeader"));
}

// Writes the size into each run that exists now, in nested tables too. Runs that SetCellText makes
// afterwards carry no size, so the texts go in first.
void CWordTable::SetFontSize(int halfPoints)
{
    if (!m_pTable)
        return;
    const QString size = QString::number(halfPoints);
    QList<CXmlElement*> pending{m_pTable};
    while (!pending.isEmpty()) {
        CXmlElement* element = pending.takeFirst();
        if (element->Name() == QLatin1String("w:r")) {
            // The run's properties must stand before its text, hence position 0.
            CXmlElement* format = element->Ensure(QStringLiteral("w:rPr"), 0);
            format->Ensure(QStringLiteral("w:sz"))->SetAttribute(QStringLiteral("w:val"), size);
            // w:sz does not reach complex scripts such as Arabic; w:szCs sets their size.
            format->Ensure(QStringLiteral("w:szCs"))->SetAttribute(QStringLiteral("w:val"), size);
            continue;
        }
        for (int i = 0; i < element->ChildCount(); ++i)
            pending.append(element->Child(i));
    }
}

QList<int> CWordTable::ColumnWidths() const
{
    QList<int> widths;
    if (const CXmlElement* grid = m_pTable ? m_pTable->FirstChild(QStringLiteral("w:tblGrid")) : nullptr)
        for (const CXmlElement* column : grid->Children(QStringLiteral("w:gridCol")))
            widths.append(column->Attribute(QStringLiteral("w:w")).toInt());
    return widths;
}

// Sets the column widths, and if need be a smaller font and breaks inside figures, from the texts
// the cells hold at the moment of the call; texts set later are not taken into account. It
// measures the cells, finds the least widths that fit the table's width, hands out the room left
// and writes the result to the grid and the cells. A table without a grid or a w:tblW is left as
// it is.
void CWordTable::FitColumnsToText(int titleRows)
{
    const int columns = ColumnCount();
    CXmlElement* format = m_pTable ? m_pTable->FirstChild(QStringLiteral("w:tblPr")) : nullptr;
    CXmlElement* tableWidth = format ? format->FirstChild(QStringLiteral("w:tblW")) : nullptr;
    if (columns < 1 || !tableWidth)
        return;
    int total = tableWidth->Attribute(QStringLiteral("w:w")).toInt();
    QList<ColumnText> texts(columns);
    // each row's cells by column
    QList<QList<CXmlElement*>> cells;
    for (CXmlElement* row : m_pTable->Children(QStringLiteral("w:tr"))) {
        // Before the row is added, the size of the list is the number of rows above it, so the
        // first titleRows rows are titles.
        const bool title = cells.size() < titleRows;
        // Cells beyond the grid are cut off, for they have no entry in texts; a row may also have
        // fewer cells than the grid.
        cells.append(row->Children(QStringLiteral("w:tc")).mid(0, columns));
        for (int column = 0; column < cells.last().size(); ++column)
            for (const CXmlElement* paragraph : cells.last()[column]->Children(QStringLiteral("w:p")))
                MeasureParagraph(*paragraph, title, texts[column]);
    }

    const int size = TableFontSize(*m_pTable);
    // Each width includes the margins, so even an empty column takes 2 × 57 = 114 twips.
    const auto twips = [columns](const QList<int>& millis, int halfPoints) {
        QList<int> widths(columns);
        for (int column = 0; column < columns; ++column)
            widths[column] = CellTwips(millis[column], halfPoints);
        return widths;
    };
    const auto sum = [](const QList<int>& widths) { return std::accumulate(widths.cbegin(), widths.cend(), 0); };
    // The least width of each column as the table gives way, step by step: every short text of a
    // data row on one line; every word whole; figures broken after "*"; after "*" and "/". Words
    // of letters and unit signs never break.
    const auto leastAt = [&texts, columns](int step) {
        QList<int> millis(columns);
        for (int column = 0; column < columns; ++column) {
            const ColumnText& text = texts[column];
            // Steps 0 and 1 keep figures whole; step 2 reads figurePiece[0] and step 3
            // figurePiece[1]. The letters count at each step, so a long word can make all four
            // fail.
            millis[column] = qMax(text.letters, step < 2 ? text.figure : text.figurePiece[step - 2]);
            if (step == 0)
                millis[column] = qMax(millis[column], text.shortText);
        }
        return millis;
    };
    // the largest size, down to 7 points, that holds those widths; 0 when none does
    const auto largestSize = [&](const QList<int>& millis) {
        // A table set smaller than 7 points is tried at its own size only: for size 12 the loop
        // runs just once, and the font is never enlarged.
        for (int halfPoints = size; halfPoints >= qMin(size, kSmallestFontSize); --halfPoints)
            if (sum(twips(millis, halfPoints)) <= total)
                return halfPoints;
        return 0;
    };
    constexpr int kSteps = 4;
    int step = 0;
    int fitted = largestSize(leastAt(step));
    // The font gives way first: all sizes down to the smallest are tried at one step before the
    // next step is taken. At 10 points that means sizes 20 to 14 with short texts on one line, and
    // only then lines that wrap.
    while (fitted == 0 && step + 1 < kSteps)
        fitted = largestSize(leastAt(++step));
    QList<int> least;
    if (fitted != 0) {
        least = twips(leastAt(step), fitted);
    } else {
        // Not even a word fits at 7 points (a name longer than the table): words without a digit
        // give way, the longest first, down to the widest cap that fits, at the largest size that
        // keeps the figures, models, dimensions and unit signs whole; these never break, the
        // table rather outgrows the text area.
        step = 1;
        QList<int> wholeMillis(columns);
        for (int column = 0; column < columns; ++column)
            wholeMillis[column] = qMax(texts[column].figure, texts[column].joined);
        fitted = size;
        // This may stop at the smallest size with the table still too wide; the check after the
        // search deals with that.
        while (fitted > kSmallestFontSize && sum(twips(wholeMillis, fitted)) > total)
            --fitted;
        const QList<int> whole = twips(wholeMillis, fitted);
        const QList<int> words = twips(leastAt(step), fitted);
        // No column falls below its whole figures and joined signs, and none goes beyond its
        // widest word. The sum never falls as the cap rises, which the search below relies on.
        const auto capped = [&](int cap) {
            QList<int> widths(columns);
            for (int column = 0; column < columns; ++column)
                widths[column] = qMax(whole[column], qMin(words[column], cap));
            return widths;
        };
        int low = 0;
        int high = *std::max_element(words.begin(), words.end());
        while (low < high) {
            // Rounded up so that the search ends: with low 5 and high 6 the cap is 6, and either
            // low becomes 6 or high becomes 5. Rounded down it would be 5, and low = 5 would
            // repeat for ever.
            const int cap = (low + high + 1) / 2;
            if (sum(capped(cap)) <= total)
                low = cap;
            else
                high = cap - 1;
        }
        least = capped(low);
        // True only when even a cap of 0 is too wide. The total has to grow with the columns, or
        // the room left, worked out below, would be negative.
        if (sum(least) > total) {
            total = sum(least);
            tableWidth->SetAttribute(QStringLiteral("w:w"), QString::number(total));
        }
    }
    // A table that fits as it is keeps its runs untouched, without a size written into them.
    if (fitted != size)
        SetFontSize(fitted);

    // The room left goes to the data rows' lines, then to the titles' lines, each column in
    // proportion to what it lacks, and the rest to the columns of text: a column of figures is
    // no wider than its figures and its title need.
    QList<int> widths = least;
    // Not negative: either the least widths fit the total, or the total was raised to their sum.
    int extra = total - sum(least);
    const auto widen = [&](const QList<int>& wanted) {
        QList<int> lacking(columns);
        for (int column = 0; column < columns; ++column)
            lacking[column] = qMax(0, wanted[column] - widths[column]);
        const int lacks = sum(lacking);
        // With 300 to give and columns that lack 400 and 200, they get 200 and 100. When nothing
        // is lacking, the first branch applies, so there is no division by zero; what rounding
        // down leaves over stays in extra.
        for (int column = 0; column < columns; ++column)
            widths[column] += lacks <= extra ? lacking[column] : int(qint64(extra) * lacking[column] / lacks);
        extra = total - sum(widths);
    };
    QList<int> lines(columns);
    for (int column = 0; column < columns; ++column)
        lines[column] = texts[column].dataLine;
    widen(twips(lines, fitted));
    for (int column = 0; column < columns; ++column)
        lines[column] = qMax(texts[column].dataLine, texts[column].titleLine);
    widen(twips(lines, fitted));
    QList<int> shares(columns);
    for (int column = 0; column < columns; ++column)
        shares[column] = texts[column].textLine;
    // In a table of figures alone the room left is spread evenly, which also keeps the division
    // below from having a zero divisor.
    if (sum(shares) == 0)
        shares.fill(1);
    const int shared = sum(shares);
    for (int column = 0; column < columns; ++column)
        widths[column] += int(qint64(extra) * shares[column] / shared);
    // The few twips lost to rounding go to the last column, so that the widths add up to the
    // table's width exactly.
    widths[columns - 1] += total - sum(widths);

    // Has to wait for the final widths: a column may have been widened since its least width was
    // set, and figures that now fit need no break. Where words were capped, step is back at 1 and
    // no figure is broken.
    if (step >= 2)
        for (const QList<CXmlElement*>& row : std::as_const(cells))
            for (int column = 0; column < row.size(); ++column)
                for (CXmlElement* paragraph : row[column]->Children(QStringLiteral("w:p")))
                    BreakFiguresAfter(kFigureBreaks[step - 2], *paragraph, widths[column], fitted);

    QStringList widthTexts;
    for (const int width : widths)
        widthTexts << QString::number(width);
    // The grid is there, for ColumnCount was at least 1.
    const QList<CXmlElement*> grid = m_pTable->FirstChild(QStringLiteral("w:tblGrid"))->Children(QStringLiteral("w:gridCol"));
    for (int column = 0; column < columns; ++column)
        grid[column]->SetAttribute(QStringLiteral("w:w"), widthTexts[column]);
    // The cells repeat the widths of the grid, so that both say the same whichever one a program
    // goes by.
    for (const QList<CXmlElement*>& row : std::as_const(cells)) {
        for (int column = 0; column < row.size(); ++column) {
            // The properties come first in a cell, and the width first among the properties set
            // here.
            CXmlElement* cellFormat = row[column]->Ensure(QStringLiteral("w:tcPr"), 0);
            CXmlElement* cellWidth = cellFormat->Ensure(QStringLiteral("w:tcW"), 0);
            cellWidth->SetAttribute(QStringLiteral("w:w"), widthTexts[column]);
            cellWidth->SetAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
        }
    }
}

// Writes to the cell named, or to its right neighbour when the cell is taken and the neighbour is
// free. With (2, 1) filled and (2, 2) empty, the text goes to (2, 2); with both filled, or in the
// last column, it replaces what the named cell holds. Positions outside the table are passed over
// without an error.
void SetWordTableCell(int row, int column, const QString& text, CWordTable& table)
{
    const int columns = table.ColumnCount();
    if (row < 1 || row > table.RowCount() || column < 1 || column > columns)
        return;
    int target = column;
    if (IsOccupied(table.CellText(row, column)) && column != columns &&
        !IsOccupied(table.CellText(row, column + 1)))
        target = column + 1;
    table.SetCellText(row, target, text);
}

// Puts a word joiner between neighbouring characters: "m/h" gets two. Joiners already in the word
// are kept and get more beside them, so WithWholeWords takes them out first.
QString UnbreakableWord(QStringView word)
{
    QString joined;
    for (const QChar c : word) {
        // never inside a surrogate pair
        if (!joined.isEmpty() && !c.isLowSurrogate())
            joined += kWordJoiner;
        joined += c;
    }
    return joined;
}

namespace {
// Whether a line may break beside the character inside a word: between Chinese or Korean
// characters, and after a sign ("kcal/" over "h", "Кол-" over "во").
bool BreaksBeside(QChar c)
{
    // The word joiner is left out of the signs, so a word of letters that already holds joiners is
    // not picked out on their account.
    return BreaksAnywhere(c) || !(c.isLetterOrNumber() || c.isMark() || c == kWordJoiner);
}
} // namespace

// Joins only the words a line could break inside: in "Heat kcal/h" the first word stays as it is
// and the second gets five joiners. FitColumnsToText then keeps such a word whole, and no longer
// counts it as a figure even if it has a digit.
QString WithWholeWords(const QString& title)
{
    QString whole;
    qsizetype start = 0;
    // Each round takes a word, the blanks after it, or both, so start moves on. Blanks at the very
    // beginning come with an empty word, which adds nothing.
    while (start < title.size()) {
        qsizetype end = start;
        while (end < title.size() && !title[end].isSpace())
            ++end;
        const QStringView word = QStringView(title).mid(start, end - start);
        if (std::any_of(word.begin(), word.end(), BreaksBeside))
            // joined once, whatever joiners the word has already
            whole += UnbreakableWord(word.toString().remove(kWordJoiner));
        else
            whole += word;
        // the blanks after it as they are
        for (start = end; start < title.size() && title[start].isSpace(); ++start)
            whole += title[start];
    }
    return whole;
}

CWordDocument::CWordDocument() = default;
CWordDocument::~CWordDocument() = default;

// Keeps the first message, since later failures may only follow from it. The result is false so
// that a caller can report and return in one statement.
bool CWordDocument::Fail(const QString& message)
{
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

// Reads the template and brings the body into the shape the other methods count on. The error is
// cleared at the start, so the object can be opened again after a failure.
bool CWordDocument::Open(const QString& templatePath)
{
    m_error.clear();
    m_written = {};
    QString error;
    if (!ReadZipPackage(templatePath, &m_parts, &error))
        return Fail(QStringLiteral("The template \"%1\" cannot be read: %2").arg(templatePath, error));
    if (!m_parts.contains(kDocumentPart) || !m_parts.contains(kContentTypesPart))
        return Fail(QStringLiteral("The template \"%1\" is not a Word template.").arg(templatePath));

    m_document = CXmlElement::Parse(m_parts[kDocumentPart], &error);
    // A template may come without this part; an empty root then stands in for it, to which
    // AddRelationship can append.
    const QByteArray relationships = m_parts.value(
        kRelationshipsPart,
        QByteArrayLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>"));
    m_relationships = CXmlElement::Parse(relationships, &error);
    if (!m_document || !m_relationships || !m_document->FirstChild(QStringLiteral("w:body")))
        return Fail(QStringLiteral("The template \"%1\" is damaged: %2").arg(templatePath, error));

    // pictures need these prefixes on the root
    for (const auto& [prefix, uri] : {std::pair{QStringLiteral("xmlns:r"), kRelationshipsNamespace},
                                      std::pair{QStringLiteral("xmlns:wp"), kWordDrawingNamespace}}) {
        // The pictures are written with these prefixes as plain text in the element names. A
        // prefix already bound to another namespace would give them another meaning, so such a
        // template is refused.
        if (!m_document->HasAttribute(prefix))
            m_document->SetAttribute(prefix, uri);
        else if (m_document->Attribute(prefix) != uri)
            return Fail(QStringLiteral("The template \"%1\" is not supported.").arg(templatePath));
    }

    // Paragraphs refer to a style by its id, while TypeText is given its name, so the map leads
    // from name to id.
    m_styleIds.clear();
    QXmlStreamReader styles(m_parts.value(kStylesPart));
    QString styleId;
    while (!styles.atEnd()) {
        if (styles.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The id stands on w:style and the name in a child element after it, so the id is held
        // until the name comes.
        if (styles.qualifiedName() == QLatin1String("w:style"))
            styleId = styles.attributes().value(QStringLiteral("w:styleId")).toString();
        else if (styles.qualifiedName() == QLatin1String("w:name") && !styleId.isEmpty())
            m_styleIds.insert(styles.attributes().value(QStringLiteral("w:val")).toString(), styleId);
    }
    if (styles.hasError())
        return Fail(QStringLiteral("The template \"%1\" is damaged: %2").arg(templatePath, styles.errorString()));

    // the body ends in its section properties, after the paragraph where the text goes
    CXmlElement* body = Body();
    if (body->ChildCount() == 0 || body->Child(body->ChildCount() - 1)->Name() != QLatin1String("w:sectPr"))
        body->Append(DefaultSection());
    // Here last is the index of the section properties. When nothing stands before them, or
    // something other than a paragraph such as a table, an empty paragraph is put in between.
    const int last = body->ChildCount() - 1;
    if (last == 0 || body->Child(last - 1)->Name() != QLatin1String("w:p"))
        body->Insert(last, std::make_unique<CXmlElement>(QStringLiteral("w:p")));
    return true;
}

CXmlElement* CWordDocument::Body() const
{
    return m_document ? m_document->FirstChild(QStringLiteral("w:body")) : nullptr;
}

// Counts on the order Open sets up: the open paragraph, then the section properties. The methods
// that add to the body keep these two last, so this must not be called before a successful Open.
CXmlElement* CWordDocument::CurrentParagraph()
{
    CXmlElement* body = Body();
    return body->Child(body->ChildCount() - 2);
}

// Gives the style's id, not its name, and an empty string where the paragraph sets none.
QString CWordDocument::ParagraphStyle(CXmlElement* paragraph) const
{
    const CXmlElement* format = paragraph->FirstChild(QStringLiteral("w:pPr"));
    const CXmlElement* style = format ? format->FirstChild(QStringLiteral("w:pStyle")) : nullptr;
    return style ? style->Attribute(QStringLiteral("w:val")) : QString();
}

// An empty id takes the style away, so that TypeText can put back a paragraph that had none.
void CWordDocument::SetParagraphStyle(CXmlElement* paragraph, const QString& styleId)
{
    if (styleId.isEmpty()) {
        if (CXmlElement* format = paragraph->FirstChild(QStringLiteral("w:pPr")))
            format->RemoveChildren(QStringLiteral("w:pStyle"));
        return;
    }
    CXmlElement* format = paragraph->Ensure(QStringLiteral("w:pPr"), 0);
    // Word expects w:pStyle as the first of the paragraph's properties, and those ahead of its
    // runs.
    format->Ensure(QStringLiteral("w:pStyle"), 0)->SetAttribute(QStringLiteral("w:val"), styleId);
}

// Opens an empty paragraph after the current one, with the same format but none of its runs. It
// lands just before the section properties and so becomes the current paragraph.
void CWordDocument::EndParagraph()
{
    CXmlElement* current = CurrentParagraph();
    auto next = std::make_unique<CXmlElement>(QStringLiteral("w:p"));
    if (const CXmlElement* format = current->FirstChild(QStringLiteral("w:pPr"))) {
        std::unique_ptr<CXmlElement> copy = format->Clone();
        // StartSection stores a section's properties in the paragraph that ends it; copied along,
        // they would end another section at the next paragraph.
        copy->RemoveChildren(QStringLiteral("w:sectPr"));
        next->Append(std::move(copy));
    }
    // the current paragraph stands just before the body's section properties
    CXmlElement* body = Body();
    body->Insert(body->ChildCount() - 1, std::move(next));
}

// Each "\n" ends a paragraph, and the style goes only to paragraphs ended that way. "Title\n"
// styles the title and leaves an empty paragraph in the earlier style; "a\nb" styles "a", while
// "b" stays in the open paragraph without the style.
void CWordDocument::TypeText(const QString& text, const QString& styleName)
{
    if (!m_document || HasError())
        return;
    QString styleId;
    if (!styleName.isEmpty()) {
        styleId = m_styleIds.value(styleName);
        if (styleId.isEmpty()) {
            Fail(QStringLiteral("The style \"%1\" is not in the template.").arg(styleName));
            return;
        }
    }
    // Read before the loop, which sets the new style on this paragraph and hands it on to the next
    // through EndParagraph.
    const QString earlierStyle = ParagraphStyle(CurrentParagraph());
    const QStringList pieces = ReplaceXmlForbidden(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].isEmpty())
            AppendRun(CurrentParagraph(), pieces[i]);
        if (i + 1 < pieces.size()) {
            if (!styleId.isEmpty())
                SetParagraphStyle(CurrentParagraph(), styleId);
            EndParagraph();
        }
    }
    // the paragraph left open goes back to the style it had
    if (!styleId.isEmpty())
        SetParagraphStyle(CurrentParagraph(), earlierStyle);
}

// The body's last child describes the section being written; sections already ended keep their
// properties in their last paragraphs.
CXmlElement* CWordDocument::CurrentSection() const
{
    const CXmlElement* body = Body();
    return body->Child(body->ChildCount() - 1);
}

// In twips, taken from the section as it is now. A4 with the default margins gives 16838 − 2 ×
// 1134 = 14570, and the result is at least 1440, an inch, whatever the template says.
int CWordDocument::TextHeight() const
{
    const CXmlElement* section = CurrentSection();
    const CXmlElement* size = section->FirstChild(QStringLiteral("w:pgSz"));
    const CXmlElement* margins = section->FirstChild(QStringLiteral("w:pgMar"));
    const int page = size ? size->Attribute(QStringLiteral("w:h")).toInt() : 16838;
    // a negative margin is one the text may not push
    const int top = margins ? qAbs(margins->Attribute(QStringLiteral("w:top")).toInt()) : 1134;
    const int bottom = margins ? qAbs(margins->Attribute(QStringLiteral("w:bottom")).toInt()) : 1134;
    return qMax(1440, page - top - bottom);
}

// A4 upright with the default margins gives 11906 − 2 × 1134 = 9638 twips. The result changes with
// the section's orientation.
int CWordDocument::TextWidth() const
{
    const CXmlElement* section = CurrentSection();
    const CXmlElement* size = section->FirstChild(QStringLiteral("w:pgSz"));
    const CXmlElement* margins = section->FirstChild(QStringLiteral("w:pgMar"));
    const int page = size ? size->Attribute(QStringLiteral("w:w")).toInt() : 11906;
    const int left = margins ? margins->Attribute(QStringLiteral("w:left")).toInt() : 1134;
    const int right = margins ? margins->Attribute(QStringLiteral("w:right")).toInt() : 1134;
    return qMax(1440, page - left - right);
}

int CWordDocument::TableCount() const
{
    return Body() ? CountChildren(*Body(), QStringLiteral("w:tbl")) : 0;
}

// Counts from 1, like the rows and cells. An index that matches no table gives a CWordTable around
// null, which has no rows and no columns.
CWordTable CWordDocument::Table(int index) const
{
    return Body() ? CWordTable(NthChild(*Body(), QStringLiteral("w:tbl"), index)) : CWordTable();
}

// Adds an empty table as wide as the text of the current section, with columns of equal width. The
// width is read once, at the call, so the orientation has to be set before.
CWordTable CWordDocument::AddTable(int rows, int columns)
{
    if (!m_document || HasError())
        return CWordTable();
    if (rows < 1 || columns < 1) {
        Fail(QStringLiteral("A table of %1 x %2 cells cannot be made.").arg(rows).arg(columns));
        return CWordTable();
    }
    // a table cannot split a paragraph: text typed before it keeps its own paragraph
    if (CurrentParagraph()->FirstChild(QStringLiteral("w:r")))
        EndParagraph();

    const int width = TextWidth();
    // Rounded down: 9638 twips over 7 columns give 1376 each, 6 short of the table's width.
    // FitColumnsToText later makes the sum exact.
    const QString columnWidth = QString::number(width / columns);
    auto table = std::make_unique<CXmlElement>(QStringLiteral("w:tbl"));
    CXmlElement* format = table->Append(QStringLiteral("w:tblPr"));
    CXmlElement* tableWidth = format->Append(QStringLiteral("w:tblW"));
    tableWidth->SetAttribute(QStringLiteral("w:w"), QString::number(width));
    tableWidth->SetAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
    // Called only after the borders are in place, for the format wants w:tblBorders ahead of
    // w:tblLayout and w:tblCellMar. The margins must stay the kCellMargin that CellTwips adds, or
    // the fitted widths would be wrong.
    auto fixedLayout = [&format] {
        // the widths hold as set, whatever the texts
        format->Append(QStringLiteral("w:tblLayout"))->SetAttribute(QStringLiteral("w:type"), QStringLiteral("fixed"));
        CXmlElement* cellMargins = format->Append(QStringLiteral("w:tblCellMar"));
        for (const char* side : {"w:left", "w:right"}) {
            CXmlElement* margin = cellMargins->Append(QLatin1String(side));
            margin->SetAttribute(QStringLiteral("w:w"), QString::number(kCellMargin));
            margin->SetAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
        }
    };
    // Looked up while the new table is still outside the body, so it cannot find itself.
    const CWordTable first = Table(1);
    const CXmlElement* firstFormat =
        first.IsValid() ? first.Element()->FirstChild(QStringLiteral("w:tblPr")) : nullptr;
    const CXmlElement* firstBorders = firstFormat ? firstFormat->FirstChild(QStringLiteral("w:tblBorders")) : nullptr;
    // New tables look like the first one in the document: its borders are copied, and if it sets
    // none of its own, none are added. Only a document without a table gets the plain lines below.
    if (firstBorders) {
        format->Append(firstBorders->Clone());
    } else if (!first.IsValid()) {
        CXmlElement* borders = format->Append(QStringLiteral("w:tblBorders"));
        for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
            CXmlElement* border = borders->Append(QLatin1String(side));
            border->SetAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
            border->SetAttribute(QStringLiteral("w:sz"), QStringLiteral("4"));
            border->SetAttribute(QStringLiteral("w:space"), QStringLiteral("0"));
            border->SetAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
        }
    }
    fixedLayout();
    CXmlElement* grid = table->Append(QStringLiteral("w:tblGrid"));
    for (int c = 0; c < columns; ++c)
        grid->Append(QStringLiteral("w:gridCol"))->SetAttribute(QStringLiteral("w:w"), columnWidth);
    for (int r = 0; r < rows; ++r) {
        CXmlElement* row = table->Append(QStringLiteral("w:tr"));
        // a row split over two pages leaves an empty fragment behind
        row->Append(QStringLiteral("w:trPr"))->Append(QStringLiteral("w:cantSplit"));
        for (int c = 0; c < columns; ++c) {
            CXmlElement* cell = row->Append(QStringLiteral("w:tc"));
            CXmlElement* cellWidth = cell->Append(QStringLiteral("w:tcPr"))->Append(QStringLiteral("w:tcW"));
            cellWidth->SetAttribute(QStringLiteral("w:w"), columnWidth);
            cellWidth->SetAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
            // A cell needs at least one paragraph, even with no text.
            cell->Append(QStringLiteral("w:p"));
        }
    }
    // before the current paragraph, which stands just before the body's section properties
    CXmlElement* body = Body();
    // Two from the end is the place of the open paragraph, which moves down by one: text typed
    // next comes below the table.
    return CWordTable(body->Insert(body->ChildCount() - 2, std::move(table)));
}

// Starts at the count plus one and goes up past ids already taken: with "rId1" and "rId3" present
// it tries "rId3", then returns "rId4".
QString CWordDocument::AddRelationship(const QString& type, const QString& target)
{
    QSet<QString> used;
    for (int i = 0; i < m_relationships->ChildCount(); ++i)
        used.insert(m_relationships->Child(i)->Attribute(QStringLiteral("Id")));
    int number = m_relationships->ChildCount() + 1;
    while (used.contains(QStringLiteral("rId%1").arg(number)))
        ++number;
    const QString id = QStringLiteral("rId%1").arg(number);
    CXmlElement* relationship = m_relationships->Append(QStringLiteral("Relationship"));
    relationship->SetAttribute(QStringLiteral("Id"), id);
    relationship->SetAttribute(QStringLiteral("Type"), type);
    relationship->SetAttribute(QStringLiteral("Target"), target);
    return id;
}

// Stores the PNG as a new part of the package, links it through a relationship and places it in
// the current paragraph at its printed size, made smaller if the page requires it. Data that
// ReadPngSize refuses is an error, which stops the document.
void CWordDocument::InsertPicture(const QByteArray& png)
{
    if (!m_document || HasError())
        return;
    int width = 0;
    int height = 0;
    double dpi = 96;
    if (!ReadPngSize(png, &width, &height, &dpi)) {
        Fail(QStringLiteral("A picture of the document is not a PNG image."));
        return;
    }
    // 1920 pixels at 96 dots per inch are 20 inches, or 18288000 EMU.
    qint64 cx = qint64(width * kEmuPerInch / dpi);
    qint64 cy = qint64(height * kEmuPerInch / dpi);
    const double widest = double(TextWidth()) * kEmuPerTwip;
    // At least 720 twips, half an inch, so that a low page still leaves the picture some height.
    const double tallest = double(qMax(720, TextHeight() - kHeadingRoom)) * kEmuPerTwip;
    // One factor for both sides keeps the proportions, and the 1.0 keeps small pictures from being
    // enlarged. 18288000 EMU in a text 9638 × 635 = 6120130 wide gives about 0.33.
    const double scale = std::min({1.0, widest / double(cx), tallest / double(cy)});
    if (scale < 1) {
        cx = qint64(cx * scale);
        cy = qint64(cy * scale);
    }
    // The template may bring images under the same names, so taken numbers are skipped; otherwise
    // its picture would be overwritten.
    int number = ++m_pictureCount;
    while (m_parts.contains(QStringLiteral("word/media/image%1.png").arg(number)))
        number = ++m_pictureCount;
    const QString fileName = QStringLiteral("image%1.png").arg(number);
    m_parts.insert(QStringLiteral("word/media/") + fileName, png);
    // The target is relative to the folder of the document part, hence "media/" here and
    // "word/media/" in the package.
    const QString id = AddRelationship(kImageRelationship, QStringLiteral("media/") + fileName);

    // The size appears twice, on the frame and on the shape inside it, and both must agree.
    auto extent = [&](CXmlElement* element) {
        element->SetAttribute(QStringLiteral("cx"), QString::number(cx));
        element->SetAttribute(QStringLiteral("cy"), QString::number(cy));
    };
    CXmlElement* run = CurrentParagraph()->Append(QStringLiteral("w:r"));
    CXmlElement* inlined = run->Append(QStringLiteral("w:drawing"))->Append(QStringLiteral("wp:inline"));
    for (const char* distance : {"distT", "distB", "distL", "distR"})
        inlined->SetAttribute(QLatin1String(distance), QStringLiteral("0"));
    extent(inlined->Append(QStringLiteral("wp:extent")));
    CXmlElement* properties = inlined->Append(QStringLiteral("wp:docPr"));
    properties->SetAttribute(QStringLiteral("id"), QString::number(number));
    properties->SetAttribute(QStringLiteral("name"), QStringLiteral("Picture %1").arg(number));
    CXmlElement* locks =
        inlined->Append(QStringLiteral("wp:cNvGraphicFramePr"))->Append(QStringLiteral("a:graphicFrameLocks"));
    // Open puts only the "r" and "wp" prefixes on the root. The "a" prefix is declared here and
    // again on a:graphic, because neither element stands inside the other.
    locks->SetAttribute(QStringLiteral("xmlns:a"), kDrawingNamespace);
    locks->SetAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    CXmlElement* graphic = inlined->Append(QStringLiteral("a:graphic"));
    graphic->SetAttribute(QStringLiteral("xmlns:a"), kDrawingNamespace);
    CXmlElement* data = graphic->Append(QStringLiteral("a:graphicData"));
    data->SetAttribute(QStringLiteral("uri"), kPictureNamespace);
    CXmlElement* picture = data->Append(QStringLiteral("pic:pic"));
    picture->SetAttribute(QStringLiteral("xmlns:pic"), kPictureNamespace);
    CXmlElement* names = picture->Append(QStringLiteral("pic:nvPicPr"));
    CXmlElement* name = names->Append(QStringLiteral("pic:cNvPr"));
    name->SetAttribute(QStringLiteral("id"), QStringLiteral("0"));
    name->SetAttribute(QStringLiteral("name"), fileName);
    names->Append(QStringLiteral("pic:cNvPicPr"));
    CXmlElement* fill = picture->Append(QStringLiteral("pic:blipFill"));
    // The id leads through the relationship added above to the image part.
    fill->Append(QStringLiteral("a:blip"))->SetAttribute(QStringLiteral("r:embed"), id);
    fill->Append(QStringLiteral("a:stretch"))->Append(QStringLiteral("a:fillRect"));
    CXmlElement* shape = picture->Append(QStringLiteral("pic:spPr"));
    CXmlElement* transform = shape->Append(QStringLiteral("a:xfrm"));
    CXmlElement* offset = transform->Append(QStringLiteral("a:off"));
    offset->SetAttribute(QStringLiteral("x"), QStringLiteral("0"));
    offset->SetAttribute(QStringLiteral("y"), QStringLiteral("0"));
    extent(transform->Append(QStringLiteral("a:ext")));
    CXmlElement* geometry = shape->Append(QStringLiteral("a:prstGeom"));
    geometry->SetAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    geometry->Append(QStringLiteral("a:avLst"));

    // what follows starts on the next line
    TypeText(QStringLiteral("\n"));
}

// Ends the current section and starts another on a new page. A section's properties stand at its
// end: in its last paragraph, or, for the last section, at the end of the body. So the old ones
// are copied into the paragraph first, and only then are the body's own changed for the new
// section.
void CWordDocument::StartSection(WordOrientation orientation)
{
    if (!m_document || HasError())
        return;
    CXmlElement* body = Body();
    CXmlElement* lastSection = body->Child(body->ChildCount() - 1);
    // the section ending here keeps its page; its properties move into its last paragraph
    CurrentParagraph()->Ensure(QStringLiteral("w:pPr"), 0)->Append(lastSection->Clone());
    EndParagraph();

    // Without a w:type one is put in after the header and footer references, which come first.
    // Those references stay, so the new section has the same headers and footers.
    CXmlElement* type = lastSection->FirstChild(QStringLiteral("w:type"));
    if (!type) {
        int position = 0;
        while (position < lastSection->ChildCount() &&
               lastSection->Child(position)->Name().contains(QLatin1String("Reference")))
            ++position;
        type = lastSection->Insert(position, std::make_unique<CXmlElement>(QStringLiteral("w:type")));
    }
    type->SetAttribute(QStringLiteral("w:val"), QStringLiteral("nextPage"));

    Orient(lastSection, orientation);
}

// Turns the whole current section, including what was typed since it began.
void CWordDocument::SetOrientation(WordOrientation orientation)
{
    if (!m_document || HasError())
        return;
    Orient(CurrentSection(), orientation);
}

void CWordDocument::Orient(CXmlElement* section, WordOrientation orientation)
{
    // the page size follows the header and footer references and the section's type
    int position = 0;
    while (position < section->ChildCount() && (section->Child(position)->Name().contains(QLatin1String("Reference"))
                                                || section->Child(position)->Name() == QLatin1String("w:type")))
        ++position;
    CXmlElement* size = section->Ensure(QStringLiteral("w:pgSz"), position);
    // Without a width both sides are set to A4 upright, so that there is something to swap.
    if (!size->HasAttribute(QStringLiteral("w:w"))) {
        size->SetAttribute(QStringLiteral("w:w"), QStringLiteral("11906"));
        size->SetAttribute(QStringLiteral("w:h"), QStringLiteral("16838"));
    }
    const bool landscape = size->Attribute(QStringLiteral("w:orient")) == QLatin1String("landscape");
    const bool wantLandscape = orientation == WordOrientation::Landscape;
    // The sides change places only when the orientation differs, so asking twice for the same one
    // does nothing. A4 goes from 11906 × 16838 to 16838 × 11906; the margins stay as they are.
    if (landscape != wantLandscape) {
        const QString width = size->Attribute(QStringLiteral("w:w"));
        size->SetAttribute(QStringLiteral("w:w"), size->Attribute(QStringLiteral("w:h")));
        size->SetAttribute(QStringLiteral("w:h"), width);
    }
    size->SetAttribute(QStringLiteral("w:orient"), wantLandscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
}

// Writes the package without changing the parts kept in memory. After an earlier error nothing is
// written, and the first message stands.
bool CWordDocument::Save(const QString& path)
{
    if (!m_document)
        return Fail(QStringLiteral("No document was made."));
    if (HasError())
        return false;
    QString error;
    std::unique_ptr<CXmlElement> contentTypes = CXmlElement::Parse(m_parts.value(kContentTypesPart), &error);
    if (!contentTypes)
        return Fail(QStringLiteral("The template's content types are damaged: %1").arg(error));
    // a document made from a template is a document, not a template
    bool declared = false;
    for (CXmlElement* override : contentTypes->Children(QStringLiteral("Override"))) {
        if (override->Attribute(QStringLiteral("PartName")) == QLatin1String("/word/document.xml")) {
            override->SetAttribute(QStringLiteral("ContentType"), kDocumentContentType);
            declared = true;
        }
    }
    // The part's type may have been left to a default for its extension; an entry for this one
    // part takes precedence over that.
    if (!declared) {
        CXmlElement* override = contentTypes->Append(QStringLiteral("Override"));
        override->SetAttribute(QStringLiteral("PartName"), QStringLiteral("/word/document.xml"));
        override->SetAttribute(QStringLiteral("ContentType"), kDocumentContentType);
    }
    bool hasPng = false;
    for (const CXmlElement* fallback : contentTypes->Children(QStringLiteral("Default")))
        hasPng = hasPng || fallback->Attribute(QStringLiteral("Extension")).compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    // Each part of the package needs a content type, and the images InsertPicture adds have no
    // entry of their own.
    if (!hasPng) {
        CXmlElement* fallback = contentTypes->Insert(0, std::make_unique<CXmlElement>(QStringLiteral("Default")));
        fallback->SetAttribute(QStringLiteral("Extension"), QStringLiteral("png"));
        fallback->SetAttribute(QStringLiteral("ContentType"), QStringLiteral("image/png"));
    }

    // The trees are written into a copy, so a failure on the way leaves the template's parts as
    // they were read.
    ZipParts parts = m_parts;
    if (!contentTypes->Write(&parts[kContentTypesPart]) || !m_relationships->Write(&parts[kRelationshipsPart]) ||
        !m_document->Write(&parts[kDocumentPart]))
        return Fail(QStringLiteral("The document \"%1\" could not be written: it holds text XML does not allow.").arg(path));
    if (!WriteZipPackage(path, parts, &error, &m_written))
        return Fail(QStringLiteral("The document \"%1\" could not be written: %2").arg(path, error));
    return true;
}
