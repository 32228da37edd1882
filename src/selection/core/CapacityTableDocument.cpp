#include "selection/core/CapacityTableDocument.h"

#include "foundation/FileWriteFailure.h"
#include "platform/WordDocument.h"
#include "selection/core/CapacityTable.h"

bool WriteCapacityTableDocument(const QStringList& entries, const QString& templatePath, const QString& path,
                                const CapacityTableStep& step, QStringList* unreadable, QString* error)
{
    CWordDocument document;
    if (!document.Open(templatePath)) {
        *error = document.ErrorText();
        return false;
    }
    // twenty columns of figures need the page's width
    document.SetOrientation(WordOrientation::Landscape);
    for (const QString& entry : entries) {
        document.TypeText(entry + QLatin1Char('\n'), QStringLiteral("TITLE 2"));
        const std::optional<CCapacityTable> table = ReadCapacityTable(entry);
        if (!table) {
            unreadable->append(entry);
            continue;
        }
        const int columns = int(table->m_arTitles.size());
        CWordTable cells = document.AddTable(int(table->m_arRows.size()) + 1, columns);
        for (int column = 0; column < columns; ++column)
            SetWordTableCell(1, column + 1, table->m_arTitles[column], cells);
        for (int row = 0; row < table->m_arRows.size(); ++row) {
            for (int column = 0; column < columns && column < table->m_arRows[row].size(); ++column)
                if (!table->m_arRows[row][column].isEmpty())
                    SetWordTableCell(row + 2, column + 1, table->m_arRows[row][column], cells);
            if (step)
                step(entry);
        }
        // nine points keep twenty columns of figures such as "130.29" on one line each
        cells.SetFontSize(18);
        cells.FitColumnsToText(1);
        cells.RepeatHeaderRows(1);
    }
    if (!document.Save(path)) {
        *error = WriteFailureOr(document.ErrorText(), document.Written().error);
        return false;
    }
    *error = FileNotMadePermanentText(path, document.Written());
    return true;
}
