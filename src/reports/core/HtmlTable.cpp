/*
 * Turns a grid of texts, or a row of pictures, into the HTML of one table. SetData stores the
 * cells and calls BuildHtml, which loads the numbered section's pieces, builds the rows and then
 * fills the section's head with width, title and rows. A caller that sets the public fields itself
 * calls BuildHtml directly. A table made from a page shares that page's template text and cache,
 * so sections and cell frames are worked out once for its tables.
 */
#include "reports/core/HtmlTable.h"

#include "foundation/Messages.h"
#include "platform/TextWidth.h"
#include "platform/WordDocument.h"
#include "reports/core/HtmlFile.h"
#include "reports/core/HtmlMarkers.h"
#include "reports/core/HtmlTableCache.h"
#include "reports/core/HtmlTemplate.h"
#include "reports/core/Table.h"

#include <optional>

namespace {
const QString kData = QStringLiteral("^DATA^");

// The picture's link cut out of a picture cell: the opening tag from "<a href" to the ">" after
// its "^ADDRESS^", and the first "</a>" after it.
QString WithoutLink(QString cell)
{
    // Each search starts where the last one ended, so the marker must lie after the opening tag
    // and the ">" after the marker. A missing step passes -1 on to `end`.
    const qsizetype open = cell.indexOf(QStringLiteral("<a href"));
    const qsizetype marker = open < 0 ? -1 : cell.indexOf(QStringLiteral("^ADDRESS^"), open);
    const qsizetype end = marker < 0 ? -1 : cell.indexOf(QLatin1Char('>'), marker);
    // With no complete opening tag to cut, just the marker goes and the rest of the cell stays.
    if (end < 0)
        return ReplaceCellMarker(cell, QStringLiteral("^ADDRESS^"), QStringLiteral("none"));
    cell.remove(open, end + 1 - open);
    const qsizetype close = cell.indexOf(QStringLiteral("</a>"), open);
    if (close >= 0)
        cell.remove(close, 4);
    return cell;
}
} // namespace

CHtmlTable::CHtmlTable() : m_szTemplatePath(GetHtmlTemplatePath()) {}

// The cache is held by shared ownership, so it stays valid even if the table outlives the page.
CHtmlTable::CHtmlTable(const CHtmlFile& page)
    : m_szTemplatePath(page.TemplatePath()), m_szTemplateText(page.TemplateText()),
      m_bTemplateRead(page.TemplateTried()), m_pageCache(page.TableCache())
{
}

int CHtmlTable::SetData(const CTable& grid, int headerRows)
{
    // An earlier title is dropped here. To show one, set m_szTitle after SetData and call
    // BuildHtml again.
    m_szTitle.clear();
    m_nTableNo = 3;
    m_nRows = grid.Rows();
    m_nCols = grid.Columns();
    m_nHeaderRows = headerRows;
    m_nDataHeaderCols = 1;
    m_nWidth = 100;
    if (headerRows < 0 || headerRows > m_nRows) {
        ShowMessage(QStringLiteral("Warning file's Header data count is not equal to table header size."));
        return 0;
    }
    m_arHeader.clear();
    m_arData.clear();
    // Cells are stored row by row, header rows first: 3 rows of 2 columns with 1 header row put 2
    // cells in m_arHeader and 4 in m_arData.
    for (int row = 0; row < m_nRows; ++row)
        for (int column = 0; column < m_nCols; ++column)
            (row < headerRows ? m_arHeader : m_arData).append(grid.GetCell(row, column));
    BuildHtml();
    return 1;
}

int CHtmlTable::LoadTemplate(int number)
{
    // Read once: a template that cannot be read is reported once per table.
    if (!m_bTemplateRead) {
        // Set before the read, so a failed read counts as done and its message does not come
        // again.
        m_bTemplateRead = true;
        ReadHtmlTemplate(m_szTemplatePath, m_szTemplateText);
    }
    HtmlTableSection section{m_szTableHead, m_szHeaderCell, m_szDataCell, m_szDataHeader1Cell,
                             m_szDataHeader2Cell};
    // A table that holds no piece yet takes the section the page has found; one that does keeps
    // the pieces its section lacks.
    const bool empty = m_szTableHead.isEmpty() && m_szHeaderCell.isEmpty() && m_szDataCell.isEmpty()
                       && m_szDataHeader1Cell.isEmpty() && m_szDataHeader2Cell.isEmpty();
    if (m_pageCache && empty) {
        const HtmlTableSection* found = m_pageCache->Section(number);
        if (!found)
            return 0;
        // The copied strings share their storage with the cache's section, and that storage is
        // what Frame recognises a cell template by.
        section = *found;
    } else if (!FindHtmlTableSection(m_szTemplateText, number, section)) {
        return 0;
    }
    m_szTableHead = section.tableHead;
    m_szHeaderCell = section.headerCell;
    m_szDataCell = section.dataCell;
    m_szDataHeader1Cell = section.dataHeader1Cell;
    m_szDataHeader2Cell = section.dataHeader2Cell;
    return 1;
}

void CHtmlTable::BuildHtml()
{
    // The result is not needed: without the section the pieces stay as they were, and a fresh
    // table's empty head gives empty HTML.
    LoadTemplate(m_nTableNo);
    const bool picture = m_nTableNo == 5;
    const QString rows = picture ? BuildPictureRow() : BuildGridRows();
    QString html = ReplacePercentMarker(m_szTableHead, QStringLiteral("^WIDTH^"), m_nWidth);
    if (!picture) {
        if (!m_szTitle.isEmpty()) {
            html = ReplaceDataMarker(html, QStringLiteral("^TABLETITLE^"), m_szTitle);
        } else {
            // A table without title loses the head's title row.
            const qsizetype open = html.indexOf(QStringLiteral("<tr>"));
            const qsizetype close = open < 0 ? -1 : html.indexOf(QStringLiteral("</tr>"), open);
            // The 5 is the length of the closing row tag. The search is for lower case and runs
            // before the body goes in, so it cannot hit the rows built here.
            if (close >= 0)
                html.remove(open, close + 5 - open);
            else
                html = ReplaceCellMarker(html, QStringLiteral("^TABLETITLE^"), QStringLiteral("none"));
        }
    }
    // The body goes in last, so the searches above never run through cell texts. Empty rows leave
    // "&nbsp;" in its place.
    m_szHtml = ReplaceCellMarker(html, QStringLiteral("^BODY^"), rows);
}

QString CHtmlTable::BuildGridRows() const
{
    // A table made without a page fills its own cells' frames, each once.
    std::optional<CHtmlTableCache> own;
    CHtmlTableCache& frames = m_pageCache ? *m_pageCache : own.emplace(m_szTemplateText);
    QString rows;
    // Header cells that do not fill the header rows exactly are left out without a message. The
    // wider type keeps the product from overflowing int.
    if (!m_arHeader.isEmpty() && m_arHeader.size() == qsizetype(m_nHeaderRows) * m_nCols) {
        for (int row = 0; row < m_nHeaderRows; ++row) {
            rows += QStringLiteral("<TR>");
            // Every header row draws its top edge.
            for (int column = 0; column < m_nCols; ++column) {
                // A figure keeps to its line as it is; the other titles break only between words.
                const QString& text = m_arHeader[row * m_nCols + column];
                const bool figure = IsFigureText(text);
                // The frame is used within the same statement because the next Frame call may move
                // the stored frames.
                frames.Frame(m_szHeaderCell, true, column == m_nCols - 1, figure)
                    .AppendFilled(rows, figure ? text : WithWholeWords(text));
            }
            rows += QStringLiteral("</TR>");
        }
    }
    if (m_arData.isEmpty())
        return rows;
    const int dataRows = m_nRows - m_nHeaderRows;
    // With 3 rows, 1 of them header, and 2 columns, exactly 4 data cells are needed; otherwise
    // only the header rows are returned.
    if (dataRows < 0 || m_arData.size() != qsizetype(dataRows) * m_nCols) {
        ShowMessage(QStringLiteral("data is lack to fill all table ce;."));
        return rows;
    }
    for (int row = 0; row < dataRows; ++row) {
        rows += QStringLiteral("<TR>");
        for (int column = 0; column < m_nCols; ++column) {
            const QString& text = m_arData[row * m_nCols + column];
            // A data row draws its top edge only when it is the table's first row: with 1 header
            // row, data row 0 gives 1 + 0 and draws none.
            frames.Frame(DataCellFor(column), m_nHeaderRows + row == 0, column == m_nCols - 1, KeepsToOneLine(text))
                .AppendFilled(rows, text);
        }
        rows += QStringLiteral("</TR>");
    }
    return rows;
}

QString CHtmlTable::BuildPictureRow() const
{
    // Both lists need one entry per column, so a picture without a link still needs an empty
    // address.
    if (m_arAddress.size() != m_nCols || m_arData.size() != m_nCols)
        return QString();
    QString row = QStringLiteral("<TR>");
    for (int column = 0; column < m_nCols; ++column) {
        const QString& address = m_arAddress[column];
        QString cell = address.isEmpty() ? WithoutLink(m_szDataCell)
                                         : ReplaceDataMarker(m_szDataCell, QStringLiteral("^ADDRESS^"), address);
        // The address is already in the cell, but escaped, so it cannot hold a second data marker
        // that would catch the picture path.
        cell = ReplaceDataMarker(cell, kData, m_arData[column]);
        row += QStringLiteral("<TD>") + cell + QStringLiteral("</TD>");
    }
    return row + QStringLiteral("</TR>");
}

const QString& CHtmlTable::DataCellFor(int column) const
{
    // A section without this piece falls back to the plain data cell.
    if (column == 0 && m_nDataHeaderCols >= 1 && !m_szDataHeader1Cell.isEmpty())
        return m_szDataHeader1Cell;
    if (column == 1 && m_nDataHeaderCols >= 2 && !m_szDataHeader2Cell.isEmpty())
        return m_szDataHeader2Cell;
    return m_szDataCell;
}
