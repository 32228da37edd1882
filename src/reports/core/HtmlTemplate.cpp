/*
 * Locates, reads and cuts up the report templates. The path is chosen by language, the file is
 * decoded into one string, and the page head and table sections are then cut from that string by
 * searching for bracketed markers. FindHtmlTableSection first isolates one section's body and then
 * splits it at its inner markers, which must come in the expected order.
 */
#include "reports/core/HtmlTemplate.h"

#include "foundation/AppFolder.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/Language.h"
#include "foundation/LegacyCodePage.h"
#include "foundation/Messages.h"
#include "platform/NumberText.h"

#include <QFile>

namespace {
const QString kEnd = QStringLiteral("[END]");

// The text between the start marker and the end marker (both searched from `from`); empty when
// the end marker is missing.
QString Between(const QString& text, qsizetype from, const QString& start, const QString& end)
{
    const qsizetype begin = text.indexOf(start, from);
    if (begin < 0)
        return QString();
    // For "[A]x[B]" with start "[A]", begin is 0 and stop is 4, so one character is taken from
    // position 3: "x".
    const qsizetype stop = text.indexOf(end, begin + start.size());
    return stop < 0 ? QString() : text.mid(begin + start.size(), stop - begin - start.size());
}
} // namespace

QString GetHtmlTemplatePath()
{
    const QString folder = GetAppFolder() + QStringLiteral("/style/");
    const QString own = folder + QStringLiteral("Html_") + GetLanguageName() + QStringLiteral(".dat");
    return FileExists(own) ? own : folder + QStringLiteral("Html.dat");
}

bool ReadHtmlTemplate(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // On failure `text` is left untouched, so a caller that passed an empty string finds no
        // sections in it.
        ShowMessage(QStringLiteral("Can't Open %1 File!").arg(path));
        return false;
    }
    text = DecodeStoredText(file.readAll(), GetLanguageName());
    return true;
}

QString HtmlPageSection(const QString& templateText)
{
    return Between(templateText, 0, QStringLiteral("[HTML_BODY]"), kEnd);
}

bool FindHtmlTableSection(const QString& templateText, int number, HtmlTableSection& section)
{
    // The bracket and underscore belong to the key, so 3 looks for "[3_" and matches neither
    // "[13_" nor "[30_".
    const qsizetype key = templateText.indexOf(FormatC("[%d_", number));
    if (key < 0)
        return false;
    const QString tableMarker = QStringLiteral("[TABLE]");
    const qsizetype table = templateText.indexOf(tableMarker, key);
    if (table < 0)
        return false;
    const qsizetype end = templateText.indexOf(kEnd, table);
    // The section runs to its "[END]"; one without it runs to the end of the template.
    const QString body = templateText.mid(table + tableMarker.size(),
                                          end < 0 ? -1 : end - table - tableMarker.size())
                         + kEnd;
    const QString header = QStringLiteral("[HEADER]");
    // The closing bracket matters: it keeps this marker from matching the start of
    // "[DATAHEADER1]".
    const QString data = QStringLiteral("[DATA]");
    const QString dataHeader1 = QStringLiteral("[DATAHEADER1]");
    const QString dataHeader2 = QStringLiteral("[DATAHEADER2]");
    const qsizetype headerAt = body.indexOf(header);
    // Without a header marker the caller's tableHead stays as it came in.
    if (headerAt >= 0)
        section.tableHead = body.left(headerAt);
    // This piece is always assigned: it becomes empty when either marker is missing.
    section.headerCell = Between(body, 0, header, data);
    const qsizetype dataAt = body.indexOf(data);
    if (dataAt < 0)
        return true;
    const qsizetype cellFrom = dataAt + data.size();
    const qsizetype first = body.indexOf(dataHeader1, cellFrom);
    if (first < 0) {
        // The end marker appended to the body guarantees that this search succeeds.
        section.dataCell = body.mid(cellFrom, body.indexOf(kEnd, cellFrom) - cellFrom);
        return true;
    }
    section.dataCell = body.mid(cellFrom, first - cellFrom);
    // The search starts at the first data-header marker, so the second counts only after it. When
    // present, it also ends the first piece.
    const qsizetype second = body.indexOf(dataHeader2, first);
    if (second >= 0) {
        section.dataHeader1Cell = Between(body, first, dataHeader1, dataHeader2);
        section.dataHeader2Cell = Between(body, second, dataHeader2, kEnd);
    } else {
        section.dataHeader1Cell = Between(body, first, dataHeader1, kEnd);
    }
    return true;
}
