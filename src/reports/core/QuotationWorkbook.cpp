#include "reports/core/QuotationWorkbook.h"

#include "foundation/Language.h"
#include "platform/AtomicFile.h"
#include "platform/NumberText.h"
#include "platform/XmlText.h"
#include "reports/core/Quotation.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <locale.h>

namespace {
constexpr lxw_col_t kLastColumn = 7;  // H

class CSheetWriter {
public:
    CSheetWriter(lxw_workbook* workbook, lxw_worksheet* sheet) : m_sheet(sheet)
    {
        m_centred = workbook_add_format(workbook);
        format_set_align(m_centred, LXW_ALIGN_CENTER);
        format_set_align(m_centred, LXW_ALIGN_VERTICAL_CENTER);
        m_title = workbook_add_format(workbook);
        format_set_align(m_title, LXW_ALIGN_CENTER);
        format_set_align(m_title, LXW_ALIGN_VERTICAL_CENTER);
        format_set_bold(m_title);
        format_set_font_size(m_title, 14);
    }

    // A text over columns first to last of the row (from 1), centred; one cell is written alone,
    // since a merge needs two.
    void WriteCell(lxw_col_t first, int row, lxw_col_t last, const QString& text, lxw_format* format = nullptr)
    {
        const QByteArray bytes = ReplaceXmlForbidden(text).toUtf8();
        if (!format)
            format = m_centred;
        if (first == last)
            Check(worksheet_write_string(m_sheet, lxw_row_t(row - 1), first, bytes.constData(), format));
        else
            Check(worksheet_merge_range(m_sheet, lxw_row_t(row - 1), first, lxw_row_t(row - 1), last,
                                        bytes.constData(), format));
    }
    void WriteNumber(lxw_col_t column, int row, double value)
    {
        Check(worksheet_write_number(m_sheet, lxw_row_t(row - 1), column, value, m_centred));
    }
    // A number when the text reads as one, else the text.
    void WriteNumberText(lxw_col_t column, int row, const QString& text)
    {
        if (const std::optional<double> value = ReadLeadingNumber(text))
            WriteNumber(column, row, *value);
        else
            WriteCell(column, row, column, text);
    }
    void WriteFormula(lxw_col_t column, int row, const QString& formula, double value)
    {
        Check(worksheet_write_formula_num(m_sheet, lxw_row_t(row - 1), column, formula.toLatin1().constData(),
                                          m_centred, value));
    }
    lxw_format* Title() const { return m_title; }
    lxw_error Error() const { return m_error; }

private:
    void Check(lxw_error error)
    {
        if (error != LXW_NO_ERROR && m_error == LXW_NO_ERROR)
            m_error = error;
    }

    lxw_worksheet* m_sheet;
    lxw_format* m_centred;
    lxw_format* m_title;
    lxw_error m_error = LXW_NO_ERROR;
};

double Amount(const QuotationLine& line)
{
    // an empty price cell counts as 0 in the product
    return line.quantity * ParseLeadingNumber(line.price) * ParseLeadingNumber(line.coefficient);
}

void WriteSheet(CSheetWriter& sheet, const Quotation& quotation)
{
    sheet.WriteCell(0, 1, kLastColumn, Translate(QStringLiteral("Quotation")), sheet.Title());
    const char* heads[] = {"No", "Type", "Model", "Qty", "Unit", "Unit Price (US Dollar)", "Coefficient",
                           "Amount (US Dollar)"};
    for (lxw_col_t column = 0; column <= kLastColumn; ++column)
        sheet.WriteCell(column, 2, column, Translate(QString::fromUtf8(heads[column])));

    int row = 3;
    double total = 0;
    for (const QuotationLine& line : quotation.lines) {
        if (line.heading) {
            sheet.WriteCell(0, row++, 6, line.text);
            continue;
        }
        sheet.WriteNumber(0, row, line.number);
        if (!line.kind.isEmpty())
            sheet.WriteCell(1, row, 1, line.kind);
        sheet.WriteCell(2, row, 2, line.model);
        sheet.WriteNumber(3, row, line.quantity);
        sheet.WriteCell(4, row, 4, line.unit);
        if (!line.price.isEmpty())
            sheet.WriteNumberText(5, row, line.price);
        if (!line.coefficient.isEmpty())
            sheet.WriteNumberText(6, row, line.coefficient);
        const double amount = Amount(line);
        total += amount;
        sheet.WriteFormula(kLastColumn, row, QString::asprintf("=D%d*F%d*G%d", row, row, row), amount);
        ++row;
    }
    // one empty row, then the total over every row from 4 on (a range: a formula has 8192
    // characters at most)
    const int totalRow = row + 1;
    sheet.WriteCell(0, totalRow, 4, Translate(QStringLiteral("Total Amount (US Dollar)")));
    sheet.WriteFormula(kLastColumn, totalRow, QString::asprintf("=SUM(H4:H%d)", totalRow - 1), total);
}

void SetColumnWidths(lxw_worksheet* sheet)
{
    const double widths[] = {6, 16, 24, 8, 6, 22, 12, 20};
    for (lxw_col_t column = 0; column <= kLastColumn; ++column)
        worksheet_set_column(sheet, column, column, widths[column], nullptr);
}
} // namespace

bool WriteQuotationWorkbook(const Quotation& quotation, const QString& path, QString* error)
{
    // libxlsxwriter writes to a file of its own; it goes to a temporary beside the target, whose
    // bytes then replace the target in one step.
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + QStringLiteral("/.quotation-XXXXXX.xlsx"));
    if (!temporary.open()) {
        *error = temporary.errorString();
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
    SetColumnWidths(worksheet);
    CSheetWriter sheet(workbook, worksheet);
    WriteSheet(sheet, quotation);
    lxw_error failure = sheet.Error();
    // libxlsxwriter prints its numbers with the C library's locale, which Qt set from the
    // desktop's: a German one would store 0.5 as "0,5", which no reader takes for a number.
    const locale_t numbers = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    const locale_t previous = numbers ? uselocale(numbers) : locale_t(0);
    const lxw_error closed = workbook_close(workbook);
    if (numbers) {
        uselocale(previous);
        freelocale(numbers);
    }
    if (failure == LXW_NO_ERROR)
        failure = closed;
    if (failure != LXW_NO_ERROR) {
        *error = QString::fromUtf8(lxw_strerror(failure));
        return false;
    }
    QFile written(temporary.fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        *error = written.errorString();
        return false;
    }
    if (!WriteFileAtomically(path, written.readAll())) {
        *error = QStringLiteral("the file could not be written completely to the disk");
        return false;
    }
    return true;
}
