#include "reports/core/HtmlFile.h"

#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "platform/AtomicFile.h"
#include "platform/NumberText.h"
#include "reports/core/HtmlMarkers.h"
#include "reports/core/HtmlTable.h"
#include "reports/core/HtmlTableCache.h"
#include "reports/core/HtmlTemplate.h"

#include <QFileInfo>

#include <cerrno>

namespace {
// The two inline formats; the text goes where "^TEXT^" stands.
QString Inline(const char* format, const QString& text, int fontSize, const QString& alignment)
{
    const QString line = FormatC(format, qPrintable(EscapeHtmlText(alignment)), fontSize);
    return ReplaceDataMarker(line, QStringLiteral("^TEXT^"), text);
}
} // namespace

CHtmlFile::CHtmlFile() : m_szTemplatePath(GetHtmlTemplatePath()) {}

CHtmlFile::~CHtmlFile() = default;

int CHtmlFile::ReadTemplate()
{
    m_bTemplateTried = true;
    const bool read = ReadHtmlTemplate(m_szTemplatePath, m_szTemplateText);
    m_tableCache = std::make_shared<CHtmlTableCache>(m_szTemplateText);
    if (!read)
        return 0;
    m_szPageTemplate = HtmlPageSection(m_szTemplateText);
    return 1;
}

int CHtmlFile::Open(const QString& path, const QString& title)
{
    m_page.reset();
    m_szPath = path;
    m_szTitle = title;
    m_szHead.clear();
    // Without its template the page would be a bare fragment: the template's message stands and
    // nothing is written, so an earlier page stays as it was.
    if (!ReadTemplate())
        return 0;
    // The title is the caller's text; the other two markers are the template's.
    QString head = title.isEmpty() ? ReplaceHtmlMarker(m_szPageTemplate, QStringLiteral("^TITLE^"), title)
                                   : ReplaceDataMarker(m_szPageTemplate, QStringLiteral("^TITLE^"), title);
    head = ReplaceHtmlMarker(head, QStringLiteral("^BODY^"), QStringLiteral("none"));
    head = ReplaceHtmlMarker(head, QStringLiteral("</html>"), QStringLiteral("none"));
    m_szHead = head;

    // A report written into no folder is refused before it is built.
    if (const QFileInfo folder(QFileInfo(path).absolutePath()); !folder.isDir()) {
        ShowNotWritten(folder.exists() ? ENOTDIR : ENOENT);
        return 0;
    }
    m_page = std::make_unique<CAtomicFileWriter>(path);
    Write(m_szHead);
    return 1;
}

void CHtmlFile::WriteHeading(const QString& text, int fontSize, const QString& alignment)
{
    Write(Inline("\n<p align=\"%s\"><b><font face=\"Arial, Helvetica, sans-serif\" size=\"%d\" "
                 "color=\"#808080\">^TEXT^</font></b></p>",
                 text, fontSize, alignment));
}

void CHtmlFile::WriteParagraph(const QString& text, int fontSize, const QString& alignment)
{
    Write(Inline("\n<p align=\"%s\"><font face=\"Arial, Helvetica, sans-serif\" size=\"%d\" "
                 "color=\"#000000\">^TEXT^</font></p>",
                 text, fontSize, alignment));
}

void CHtmlFile::WriteTable(CHtmlTable& table)
{
    if (table.m_szHtml.isEmpty())
        table.BuildHtml();
    Write(table.m_szHtml);
}

int CHtmlFile::Close()
{
    if (!m_page)
        return 0;
    Write(QStringLiteral("</html>"));
    FileWriteOutcome outcome;
    const bool written = m_page->Commit(&outcome);
    m_page.reset();
    if (!written) {
        ShowNotWritten(outcome.error);
        return 0;
    }
    // The page is in place: written, made permanent or not.
    WarnIfNotMadePermanent(m_szPath, outcome);
    return 1;
}

void CHtmlFile::Write(const QString& text)
{
    if (m_page)
        m_page->Write(text.toUtf8());
}

void CHtmlFile::ShowNotWritten(int error) const
{
    ShowWriteFailure(FileNotWrittenText(Translate(QStringLiteral("The report could not be written:")), m_szPath, error));
}
