#pragma once
// One HTML table made from a numbered table section of the report template: 3 the grid of
// texts, 5 the picture with its optional link. Its texts are plain text; the table escapes them.
#include <QString>
#include <QStringList>

#include <memory>

class CHtmlFile;
class CHtmlTableCache;
class CTable;

class CHtmlTable {
public:
    // Uses the template of the current language, read when the table is built.
    CHtmlTable();
    // Uses the template the page has read already, so a page reads its template once.
    explicit CHtmlTable(const CHtmlFile& page);
    virtual ~CHtmlTable() = default;

    // Takes the grid's cells as a grid table (section 3) with the given header rows, full width,
    // and builds it; 0 after a message when the header rows do not fit the grid.
    int SetData(const CTable& grid, int headerRows);
    // Takes the pieces of section n; 0 (nothing taken) when the template has no such section.
    int LoadTemplate(int number);
    // Builds m_szHtml from the section's pieces, the numbers and the texts.
    void BuildHtml();

    int m_nTableNo = 0;
    int m_nRows = 0;
    int m_nCols = 0;
    int m_nHeaderRows = 0;
    int m_nDataHeaderCols = 0;  // leading data columns drawn with the data-header cells (0 to 2)
    int m_nWidth = 0;           // percent of the page
    QString m_szTitle;
    QStringList m_arAddress;    // table 5: link target per column, empty for no link
    QStringList m_arData;       // data cells row by row; table 5: picture path per column
    QStringList m_arHeader;     // header cells row by row
    QString m_szHtml;
    QString m_szTableHead;
    QString m_szHeaderCell;
    QString m_szDataHeader1Cell;
    QString m_szDataHeader2Cell;
    QString m_szDataCell;

private:
    QString BuildGridRows() const;
    QString BuildPictureRow() const;
    // The cell template for a data column.
    const QString& DataCellFor(int column) const;

    QString m_szTemplatePath;
    QString m_szTemplateText;
    bool m_bTemplateRead = false;
    std::shared_ptr<CHtmlTableCache> m_pageCache;  // null for a table made without a page
};
