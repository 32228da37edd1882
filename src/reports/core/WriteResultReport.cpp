/*
 * Renders a project's ResultReport as a single HTML page. WriteResultReport opens the page, builds
 * the report, writes the two project chapters and then has WriteSystem add a chapter for each
 * system. Every table of texts passes through WriteGrid, which copies it into a CTable for
 * CHtmlTable, while the drawings go in as one-cell tables. The calls write straight to the page,
 * so their order is the order the reader sees.
 */
#include "reports/core/WriteResultReport.h"

#include "foundation/AppFolder.h"
#include "foundation/Language.h"
#include "model/project/Project.h"
#include "model/units/ModelRow.h"
#include "platform/NumberText.h"
#include "reports/core/HtmlFile.h"
#include "reports/core/HtmlTable.h"
#include "reports/core/ResultReportRows.h"
#include "reports/core/Table.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kLeft = QStringLiteral("left");

// A row shorter than the grid leaves its remaining cells empty, and texts beyond the grid's
// columns are dropped, so SetCell is never given a column outside the grid.
void WriteGrid(CHtmlFile& page, const ReportGrid& rows)
{
    CTable grid(rows.columns, int(rows.rows.size()));
    for (int row = 0; row < rows.rows.size(); ++row)
        for (int column = 0; column < rows.columns && column < rows.rows[row].size(); ++column)
            grid.SetCell(row, column, rows.rows[row][column]);
    CHtmlTable table(page);
    table.SetData(grid, rows.headerRows);
    page.WriteTable(table);
}

// The cell holds the picture's path, which is relative to the page, so the page and its image
// folder have to stay together.
void WritePicture(CHtmlFile& page, const QString& picture)
{
    CHtmlTable table(page);
    table.m_nTableNo = 5;
    table.m_nCols = 1;
    table.m_nRows = 1;
    table.m_nWidth = 50;
    table.m_arAddress = QStringList{QString()};
    table.m_arData = QStringList{picture};
    page.WriteTable(table);
}

QString Numbered(int chapter, int section, const char* key)
{
    return FormatC("%d.%d ", chapter, section) + Translate(QString::fromUtf8(key));
}

// Sections keep fixed numbers from 1 to 5; a system without nodes ends after the note in section
// 2.
void WriteSystem(CHtmlFile& page, const SystemReport& system, int chapter)
{
    page.WriteHeading(FormatC("%d.", chapter) + system.name, 4, kLeft);
    page.WriteHeading(Numbered(chapter, 1, "Material List"), 2, kLeft);
    WriteGrid(page, system.materials);
    page.WriteHeading(Numbered(chapter, 2, "Specifications"), 2, kLeft);
    if (!system.hasNodes) {
        page.WriteParagraph(NoNodesNote(), 2, kLeft);
        return;
    }
    WriteGrid(page, WithWholeUnitSigns(system.specifications));
    for (const QString& line : system.legend)
        page.WriteParagraph(line, 1, kLeft);
    page.WriteParagraph(QString(), 1, kLeft);

    page.WriteHeading(Numbered(chapter, 3, "Pipe And Refrigerant Distributors"), 2, kLeft);
    if (system.resultLines.rows.isEmpty())
        page.WriteParagraph(NotCalculatedNote(), 2, kLeft);
    else
        WriteGrid(page, system.resultLines);
    page.WriteHeading(Translate(QStringLiteral("Pipe")), 2, kLeft);
    WriteGrid(page, system.pipes);
    for (const ReportDistributors& distributors : system.distributors) {
        page.WriteHeading(distributors.title, 2, kLeft);
        WriteGrid(page, WithWholeUnitSigns(distributors.grid));
    }

    page.WriteHeading(Numbered(chapter, 4, "Drawing"), 2, kLeft);
    WritePicture(page, system.pipingPicture);
    page.WriteHeading(Numbered(chapter, 5, "Optional controller"), 2, kLeft);
    WritePicture(page, system.wiringPicture);
}
} // namespace

QString GetResultReportPath()
{
    return GetWritableFolder() + QStringLiteral("/result/result.htm");
}

int ResultReportSteps(const CProject& project)
{
    // Two project chapters and one step per entry: three systems give 5.
    return 2 + int(project.m_arSystem.size());
}

bool WriteResultReport(CProject& project, const QString& path, const ReportStep& step)
{
    // Every unit and system looks up its catalogue row: each table is read once.
    const CModelRowCache catalogueRows;
    const auto done = [&step] {
        if (step)
            step();
    };
    // The folder is made here when no drawing has made it; a failure shows as the page's own.
    QDir().mkpath(QFileInfo(path).absolutePath());
    CHtmlFile page;
    // Opened before the report is built, so a page that cannot be opened ends the run before
    // BuildResultReport rebuilds the project's material lists.
    if (!page.Open(path, QString()))
        return false;
    const ResultReport report = BuildResultReport(project);
    page.WriteHeading(report.title, 6, QStringLiteral("center"));

    page.WriteHeading(QStringLiteral("1.") + Translate(QStringLiteral("Project Parameter")), 4, kLeft);
    WriteGrid(page, report.projectParameters);
    done();

    page.WriteHeading(QStringLiteral("2.") + Translate(QStringLiteral("Material List")), 4, kLeft);
    WriteGrid(page, report.materials);
    if (!report.hasControllers)
        page.WriteParagraph(NoControllersNote(), 2, kLeft);
    done();

    for (int i = 0; i < report.systems.size(); ++i) {
        // Chapters 1 and 2 are the project's, so the first system is chapter 3.
        WriteSystem(page, report.systems[i], i + 3);
        done();
    }
    // The writes above are not checked one by one; the result of Close alone decides whether the
    // page counts as written.
    return page.Close() != 0;
}
