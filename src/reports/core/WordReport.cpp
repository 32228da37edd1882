/*
 * Turns a project into a Word document in one pass: the template is opened, the project's values
 * are gathered into a ResultReport, and CWordReportWriter puts them into the document, which is
 * saved last. The writer's methods add headings, texts, tables and pictures one after another, so
 * the order of calls is the order of the report. Page orientation belongs to sections, and System
 * changes it around the specifications and the piping drawing. Drawing and progress are left to
 * the two callbacks that the caller hands in.
 */
#include "reports/core/WordReport.h"

#include "controls/core/ControlCatalogue.h"
#include "foundation/AppFolder.h"
#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "model/project/Project.h"
#include "model/units/ModelRow.h"
#include "platform/NumberText.h"
#include "platform/TextWidth.h"
#include "platform/WordDocument.h"
#include "reports/core/ResultReportRows.h"

#include <QFileInfo>

namespace {
const QString kHeading = QStringLiteral("TITLE 2");
const QString kText = QStringLiteral("TEXT");
// Drawings are drawn this wide at 200 dots per inch (9 inches); the writer fits them to the page.
constexpr int kPictureWidth = 1800;

QString T(const char* key)
{
    return Translate(QString::fromUtf8(key));
}

// Keeps references to the document and both callbacks, so all three must outlive the writer;
// WriteWordReport holds them for its whole run.
class CWordReportWriter {
public:
    CWordReportWriter(CWordDocument& document, const PictureSource& pictures, const ReportStep& step)
        : m_doc(document), m_pictures(pictures), m_step(step)
    {
    }

    // Must run before any other table is added, because it takes the document's last table for the
    // template's own.
    void ProjectTable(const ReportGrid& parameters)
    {
        // the template's last table; a template without one gets it added
        CWordTable table = m_doc.TableCount() > 0 ? m_doc.Table(m_doc.TableCount())
                                                  : m_doc.AddTable(parameters.rows.size(), parameters.columns);
        Fill(table, parameters.rows);
    }

    void Heading(const QString& text) { m_doc.TypeText(text + QLatin1Char('\n'), kHeading); }
    void Text(const QString& text) { m_doc.TypeText(text + QLatin1Char('\n'), kText); }
    void Step()
    {
        if (m_step)
            m_step();
    }

    // A table of the grid's rows; a grid without rows makes none.
    void Table(const ReportGrid& grid)
    {
        // Also keeps AddTable from being asked for a table without rows or columns.
        if (grid.rows.isEmpty() || grid.columns < 1)
            return;
        // The cells are filled before the columns are fitted, since the fit goes by the texts in
        // them.
        CWordTable table = m_doc.AddTable(grid.rows.size(), grid.columns);
        Fill(table, WithWholeTitleWords(grid));
        table.FitColumnsToText(grid.headerRows);
        table.RepeatHeaderRows(grid.headerRows);
    }

    // A table whose headers end in their unit signs, which never break.
    void UnitTable(const ReportGrid& grid) { Table(WithWholeUnitSigns(grid)); }

    // Writes sections 1 to 5 of a system's chapter. It expects a portrait section on entry and
    // leaves one on both ways out, so that the next chapter's heading does not land on a landscape
    // page. It takes four steps itself; the caller takes the fifth.
    void System(const SystemReport& system, int chapter)
    {
        // Chapter 3 and section 2 give "3.2 " followed by the translated key.
        const auto numbered = [chapter](int section, const char* key) {
            return FormatC("%d.%d ", chapter, section) + T(key);
        };
        Heading(numbered(1, "Material List"));
        Table(system.materials);
        Step();
        m_doc.StartSection(WordOrientation::Landscape);

        Heading(numbered(2, "Specifications"));
        // The landscape section is already open here, so portrait has to be restored before
        // leaving early. Sections 3 to 5 and their three steps are left out.
        if (!system.hasNodes) {
            Text(NoNodesNote());
            m_doc.StartSection(WordOrientation::Portrait);
            return;
        }
        UnitTable(system.specifications);
        for (const QString& line : system.legend)
            Text(line);
        m_doc.StartSection(WordOrientation::Portrait);

        Heading(numbered(3, "Pipe And Refrigerant Distributors"));
        Step();
        // a system not calculated since it was opened has no result lines
        if (system.resultLines.rows.isEmpty())
            Text(NotCalculatedNote());
        else
            Table(system.resultLines);
        m_doc.TypeText(QStringLiteral("\n") + T("Pipe") + QLatin1Char('\n'), kText);
        Table(system.pipes);
        for (const ReportDistributors& distributors : system.distributors) {
            m_doc.TypeText(QStringLiteral("\n") + distributors.title + QLatin1Char('\n'), kText);
            UnitTable(distributors.grid);
        }
        m_doc.StartSection(WordOrientation::Landscape);

        Heading(numbered(4, "Drawing"));
        Step();
        Picture(system.pipingPicture);
        m_doc.StartSection(WordOrientation::Portrait);

        Heading(numbered(5, "Optional controller"));
        Step();
        Picture(system.wiringPicture);
    }

private:
    // The rows with each column title's words kept whole, as the result page keeps them.
    static QList<QStringList> WithWholeTitleWords(const ReportGrid& grid)
    {
        // Works on a copy, as the same grid may be rendered elsewhere. Only the header rows are
        // changed, and of these the titles that IsFigureText accepts stay as they are.
        QList<QStringList> rows = grid.rows;
        for (int row = 0; row < grid.headerRows && row < rows.size(); ++row)
            for (QString& title : rows[row])
                if (!IsFigureText(title))
                    title = WithWholeWords(title);
        return rows;
    }

    // Word's cells count from 1, so the text at row 0, column 0 goes to cell 1, 1. An empty text
    // is skipped, which leaves whatever the template's table already holds in that cell.
    void Fill(CWordTable& table, const QList<QStringList>& rows)
    {
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < rows[row].size(); ++column)
                if (!rows[row][column].isEmpty())
                    SetWordTableCell(row + 1, column + 1, rows[row][column], table);
    }

    // The drawing's SVG beside the page's picture ("image/<label>.bmp"); a missing drawing leaves
    // its section with the heading only.
    void Picture(const QString& pagePicture)
    {
        if (pagePicture.isEmpty() || !m_pictures)
            return;
        // For "image/A.bmp" this looks for "result/image/A.svg" in the writable folder.
        // completeBaseName drops only the last suffix, so a label with a dot in it, as in
        // "A.1.bmp", still finds "A.1.svg".
        const QFileInfo bitmap(GetWritableFolder() + QStringLiteral("/result/") + pagePicture);
        const QString drawing = bitmap.absolutePath() + QLatin1Char('/') + bitmap.completeBaseName()
            + QStringLiteral(".svg");
        if (!QFileInfo(drawing).isFile())
            return;
        const QByteArray png = m_pictures(drawing, kPictureWidth);
        if (!png.isEmpty())
            m_doc.InsertPicture(png);
    }

    CWordDocument& m_doc;
    const PictureSource& m_pictures;
    const ReportStep& m_step;
};
} // namespace

int WordReportSteps(const CProject& project)
{
    // The two are the project table and the material list. Three systems give 2 + 5 * 3 = 17. This
    // is the most that can be taken: a system without nodes takes two steps and a null entry none.
    return 2 + 5 * int(project.m_arSystem.size());
}

// error must point to a string, as it is written on every return, on success too.
bool WriteWordReport(CProject& project, const QString& templatePath, const QString& path,
                     const PictureSource& pictures, const ReportStep& step, QString* error)
{
    // Every unit and system looks up its catalogue row: each table is read once.
    const CModelRowCache catalogueRows;
    CWordDocument document;
    if (!document.Open(templatePath)) {
        *error = document.ErrorText();
        return false;
    }
    // Done before the report is built, so that its rows are read from the project with the
    // controllers already recounted.
    RecountControllers(project.m_arSystem);
    const ResultReport report = BuildResultReport(project, QLatin1Char(','));
    CWordReportWriter writer(document, pictures, step);

    writer.ProjectTable(report.projectParameters);
    writer.Step();
    writer.Heading(QStringLiteral("2.") + T("Material List"));
    writer.Table(report.materials);
    writer.Step();

    // chapters count every entry of the list, as the page's do
    int next = 0;
    // Chapters 1 and 2 belong to the project, so the entry at position 0 is chapter 3. next moves
    // only past entries that are not null: for the entries A, null, B it is 0 and then 1, while
    // the chapters are 3 and 5.
    for (int position = 0; position < project.m_arSystem.size(); ++position) {
        if (!project.m_arSystem[position] || next >= report.systems.size())
            continue;
        const SystemReport& system = report.systems[next++];
        writer.Heading(FormatC("%d.", position + 3) + system.name);
        writer.System(system, position + 3);
        writer.Step();
    }
    if (!document.Save(path)) {
        *error = WriteFailureOr(document.ErrorText(), document.Written().error);
        return false;
    }
    *error = FileNotMadePermanentText(path, document.Written());
    return true;
}
