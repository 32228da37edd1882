#include "reports/core/QuotationWorkbook.h"

#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "platform/AtomicFile.h"
#include "platform/NumberText.h"
#include "platform/XmlText.h"
#include "reports/core/Quotation.h"
#include "reports/core/SheetLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cerrno>
#include <locale.h>
#include <vector>

namespace {
constexpr lxw_col_t kLastColumn = 7;  // H
constexpr uint8_t kPaperA4 = 9;
// The page's margins in inches, and the height they leave of an A4 page in landscape, in points.
constexpr double kSideMargin = 0.7;
constexpr double kTopMargin = 0.75;
constexpr double kPrintHeight = 210 / 25.4 * 72 - 2 * kTopMargin * 72;
// The rows written from this one (from 0) are the lines; those above are printed on every page.
constexpr int kFirstLineRow = 2;
// The columns' widths in characters before their words widen them.
const QList<double> kLeastWidths = {6, 16, 24, 8, 6, 22, 12, 20};
// The sizes of the sheet's font, Arial, the office documents' font, whose widths the columns and
// rows are fitted by.
constexpr double kTextPoints = 10;
constexpr double kTitlePoints = 14;

// The cell formats of the sheet, in Arial: every cell of the item table centred in a thin frame,
// prices and amounts with two decimals (and the list's currency when it names one), quantities
// whole.
struct SheetFormats {
    SheetFormats(lxw_workbook* workbook, const QString& currency)
    {
        title = Arial(workbook, kTitlePoints);
        format_set_align(title, LXW_ALIGN_CENTER);
        format_set_align(title, LXW_ALIGN_VERTICAL_CENTER);
        format_set_bold(title);
        text = Framed(workbook);
        format_set_text_wrap(text);
        head = Framed(workbook);
        format_set_text_wrap(head);
        format_set_bold(head);
        whole = Framed(workbook);
        format_set_num_format(whole, "0");
        coefficient = Framed(workbook);
        format_set_num_format(coefficient, "0.00");
        money = Framed(workbook);
        QString moneyFormat = QStringLiteral("#,##0.00");
        if (!currency.isEmpty())
            moneyFormat += QStringLiteral(" \"") + QString(currency).remove(QLatin1Char('"')) + QLatin1Char('"');
        m_moneyFormat = ReplaceXmlForbidden(moneyFormat).toUtf8();
        format_set_num_format(money, m_moneyFormat.constData());
        note = Arial(workbook, kTextPoints);
        format_set_align(note, LXW_ALIGN_LEFT);
        format_set_italic(note);
    }

    // The text as the format shows it, for fitting its row and column.
    SheetText Styled(const QString& text, const lxw_format* format) const
    {
        SheetText styled;
        styled.text = text;
        styled.points = format == title ? kTitlePoints : kTextPoints;
        styled.bold = format == title || format == head;
        styled.wraps = format != title && format != note;
        return styled;
    }

    lxw_format* title;
    lxw_format* text;
    lxw_format* head;
    lxw_format* whole;
    lxw_format* coefficient;
    lxw_format* money;
    lxw_format* note;

private:
    static lxw_format* Arial(lxw_workbook* workbook, double points)
    {
        lxw_format* format = workbook_add_format(workbook);
        format_set_font_name(format, "Arial");
        format_set_font_size(format, points);
        return format;
    }
    static lxw_format* Framed(lxw_workbook* workbook)
    {
        lxw_format* format = Arial(workbook, kTextPoints);
        format_set_align(format, LXW_ALIGN_CENTER);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        format_set_border(format, LXW_BORDER_THIN);
        return format;
    }
    QByteArray m_moneyFormat;  // the format keeps a pointer until the workbook is closed
};

class CSheetWriter {
public:
    CSheetWriter(lxw_worksheet* sheet, const SheetFormats& formats) : m_sheet(sheet), m_formats(formats) {}

    // A text over columns first to last of the row (from 1), centred; one cell is written alone,
    // since a merge needs two.
    void WriteCell(lxw_col_t first, int row, lxw_col_t last, const QString& text, lxw_format* format = nullptr)
    {
        const QByteArray bytes = ReplaceXmlForbidden(text).toUtf8();
        if (!format)
            format = m_formats.text;
        SheetText written = m_formats.Styled(text, format);
        written.row = row - 1;
        written.first = first;
        written.last = last;
        m_texts.append(written);
        m_lastRow = qMax(m_lastRow, row - 1);
        if (first == last)
            Check(worksheet_write_string(m_sheet, lxw_row_t(row - 1), first, bytes.constData(), format));
        else
            Check(worksheet_merge_range(m_sheet, lxw_row_t(row - 1), first, lxw_row_t(row - 1), last,
                                        bytes.constData(), format));
    }
    void WriteNumber(lxw_col_t column, int row, double value, lxw_format* format)
    {
        Check(worksheet_write_number(m_sheet, lxw_row_t(row - 1), column, value, format));
    }
    // A number when the text reads as one, else the text.
    void WriteNumberText(lxw_col_t column, int row, const QString& text, lxw_format* format)
    {
        if (const std::optional<double> value = ReadLeadingNumber(text))
            WriteNumber(column, row, *value, format);
        else
            WriteCell(column, row, column, text);
    }
    void WriteFormula(lxw_col_t column, int row, const QString& formula, double value)
    {
        Check(worksheet_write_formula_num(m_sheet, lxw_row_t(row - 1), column, formula.toLatin1().constData(),
                                          m_formats.money, value));
    }
    // An empty cell in the table's frame.
    void WriteBlank(lxw_col_t column, int row)
    {
        Check(worksheet_write_blank(m_sheet, lxw_row_t(row - 1), column, m_formats.text));
    }
    // The row (from 1) goes to the page of the row below it.
    void KeepWithNext(int row) { m_keptWithNext.insert(row - 1); }
    // The columns widened to their words and the rows heightened to their texts; the pages broken
    // between rows, a row kept with the next never last on a page, as they break at full size:
    // printed smaller to fit the page's width, a page holds more than it is given.
    void FitColumnsAndRows()
    {
        const SheetLayout layout = FitSheetLayout(m_texts, kLeastWidths);
        for (lxw_col_t column = 0; column <= kLastColumn; ++column)
            Check(worksheet_set_column(m_sheet, column, column, layout.columnWidths.value(column), nullptr));
        for (auto row = layout.rowHeights.cbegin(); row != layout.rowHeights.cend(); ++row)
            Check(worksheet_set_row(m_sheet, lxw_row_t(row.key()), row.value(), nullptr));
        std::vector<lxw_row_t> breaks;
        for (const int row : SheetPageStarts(layout, kFirstLineRow, m_lastRow, m_keptWithNext, kPrintHeight))
            breaks.push_back(lxw_row_t(row));
        if (breaks.empty())
            return;
        breaks.resize(qMin(breaks.size(), size_t(LXW_BREAKS_MAX)));
        breaks.push_back(0);
        Check(worksheet_set_h_pagebreaks(m_sheet, breaks.data()));
    }
    const SheetFormats& Formats() const { return m_formats; }
    lxw_error Error() const { return m_error; }

private:
    void Check(lxw_error error)
    {
        if (error != LXW_NO_ERROR && m_error == LXW_NO_ERROR)
            m_error = error;
    }

    lxw_worksheet* m_sheet;
    const SheetFormats& m_formats;
    QList<SheetText> m_texts;
    int m_lastRow = 0;  // from 0
    QSet<int> m_keptWithNext;
    lxw_error m_error = LXW_NO_ERROR;
};

double Amount(const QuotationLine& line)
{
    // an empty price cell counts as 0 in the product
    return line.quantity * ParseLeadingNumber(line.price) * ParseLeadingNumber(line.coefficient);
}

void WriteSheet(CSheetWriter& sheet, const Quotation& quotation)
{
    const SheetFormats& formats = sheet.Formats();
    sheet.WriteCell(0, 1, kLastColumn, Translate(QStringLiteral("Quotation")), formats.title);
    // "No." heads the item number; "No" alone is the answer No to the translations
    const char* heads[] = {"No.", "Type", "Model", "Qty", "Unit", "Unit Price (US Dollar)", "Coefficient",
                           "Amount (US Dollar)"};
    for (lxw_col_t column = 0; column <= kLastColumn; ++column)
        sheet.WriteCell(column, 2, column, Translate(QString::fromUtf8(heads[column])), formats.head);

    int row = 3;
    double total = 0;
    for (const QuotationLine& line : quotation.lines) {
        if (line.heading) {
            sheet.KeepWithNext(row);
            sheet.WriteCell(0, row, 6, line.text, formats.head);
            sheet.WriteBlank(kLastColumn, row++);
            continue;
        }
        sheet.WriteNumber(0, row, line.number, formats.whole);
        if (!line.kind.isEmpty())
            sheet.WriteCell(1, row, 1, line.kind);
        else
            sheet.WriteBlank(1, row);
        sheet.WriteCell(2, row, 2, line.model);
        sheet.WriteNumber(3, row, line.quantity, formats.whole);
        sheet.WriteCell(4, row, 4, line.unit);
        if (line.unpriced) {
            // no amount: the total leaves the line out, and says so below it
            sheet.WriteCell(5, row, kLastColumn, Translate(QStringLiteral("not in the price list")));
            ++row;
            continue;
        }
        if (!line.price.isEmpty())
            sheet.WriteNumberText(5, row, line.price, formats.money);
        else
            sheet.WriteBlank(5, row);
        if (!line.coefficient.isEmpty())
            sheet.WriteNumberText(6, row, line.coefficient, formats.coefficient);
        else
            sheet.WriteBlank(6, row);
        const double amount = Amount(line);
        total += amount;
        sheet.WriteFormula(kLastColumn, row, QString::asprintf("=D%d*F%d*G%d", row, row, row), amount);
        ++row;
    }
    // one empty row, then the total over every row from 4 on (a range: a formula has 8192
    // characters at most)
    const int totalRow = row + 1;
    sheet.WriteCell(0, totalRow, 4, Translate(QStringLiteral("Total Amount (US Dollar)")), formats.head);
    sheet.WriteBlank(5, totalRow);
    sheet.WriteBlank(6, totalRow);
    sheet.WriteFormula(kLastColumn, totalRow, QString::asprintf("=SUM(H4:H%d)", totalRow - 1), total);
    if (const int unpriced = quotation.UnpricedLines(); unpriced > 0)
        sheet.WriteCell(0, totalRow + 1, kLastColumn,
                        Translate(QStringLiteral("Lines not in the price list, left out of the total:"))
                            + QLatin1Char(' ') + QString::number(unpriced),
                        formats.note);
}

// Printed landscape on A4, one page wide, the title and the column heads on every page; the page
// breaks follow from the rows (FitColumnsAndRows).
void SetPageSetup(lxw_worksheet* sheet)
{
    worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, kPaperA4);
    worksheet_set_margins(sheet, kSideMargin, kSideMargin, kTopMargin, kTopMargin);
    worksheet_fit_to_pages(sheet, 1, 0);
    worksheet_repeat_rows(sheet, 0, kFirstLineRow - 1);
    worksheet_center_horizontally(sheet);
}
} // namespace

bool WriteQuotationWorkbook(const Quotation& quotation, const QString& path, QString* error)
{
    // libxlsxwriter writes to a file of its own; it goes to a temporary beside the target, whose
    // bytes then replace the target in one step.
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + QStringLiteral("/.quotation-XXXXXX.xlsx"));
    errno = 0;
    if (!temporary.open()) {
        *error = WriteFailureOr(temporary.errorString(), errno);
        return false;
    }
    temporary.close();
    const QByteArray temporaryName = QFile::encodeName(temporary.fileName());
    lxw_workbook* workbook = workbook_new(temporaryName.constData());
    lxw_worksheet* worksheet = workbook ? workbook_add_worksheet(workbook, nullptr) : nullptr;
    if (!worksheet) {
        *error = QStringLiteral("the workbook could not be started");
        if (workbook)
            workbook_close(workbook);
        return false;
    }
    SetPageSetup(worksheet);
    const SheetFormats formats(workbook, quotation.currency);
    CSheetWriter sheet(worksheet, formats);
    WriteSheet(sheet, quotation);
    sheet.FitColumnsAndRows();
    lxw_error failure = sheet.Error();
    // libxlsxwriter prints its numbers with the C library's locale, which Qt set from the
    // desktop's: a German one would store 0.5 as "0,5", which no reader takes for a number.
    const locale_t numbers = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    const locale_t previous = numbers ? uselocale(numbers) : locale_t(0);
    errno = 0;
    const lxw_error closed = workbook_close(workbook);
    const int closeError = errno;
    if (numbers) {
        uselocale(previous);
        freelocale(numbers);
    }
    // The temporary's own write failing (a full disk) is told in words as the other writes are.
    const int writeCause = failure == LXW_NO_ERROR && closed != LXW_NO_ERROR ? closeError : 0;
    if (failure == LXW_NO_ERROR)
        failure = closed;
    if (failure != LXW_NO_ERROR) {
        *error = WriteFailureOr(QString::fromUtf8(lxw_strerror(failure)), writeCause);
        return false;
    }
    QFile written(temporary.fileName());
    errno = 0;
    if (!written.open(QIODevice::ReadOnly)) {
        *error = WriteFailureOr(written.errorString(), errno);
        return false;
    }
    FileWriteOutcome outcome;
    if (!WriteFileAtomically(path, written.readAll(), &outcome)) {
        *error = WriteFailureOr(QStringLiteral("the file could not be written completely to the disk"), outcome.error);
        return false;
    }
    *error = FileNotMadePermanentText(path, outcome);
    return true;
}
