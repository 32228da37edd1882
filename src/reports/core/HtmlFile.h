#pragma once
// One HTML page written from the report template: the template's head, then headings,
// paragraphs and tables in the order the report writes them, then the closing tag. The page is
// written in UTF-8 as it is made, beside the file, and replaces it atomically when Close
// succeeds, so an unfinished page never takes the place of the last complete one.
#include <QString>

#include <memory>

class CAtomicFileWriter;
class CHtmlTable;
class CHtmlTableCache;

class CHtmlFile {
public:
    // Chooses the template of the current language.
    CHtmlFile();
    virtual ~CHtmlFile();
    CHtmlFile(const CHtmlFile&) = delete;
    CHtmlFile& operator=(const CHtmlFile&) = delete;

    // Reads the template and its page head; 0 after its message when it cannot be read.
    int ReadTemplate();
    // Starts the page at the path with the title (plain text; an empty one gives "&nbsp"). 0,
    // the page writing nothing, when the template cannot be read (after its message) or the
    // file's folder does not exist (a message names the path).
    int Open(const QString& path, const QString& title);
    // Heading (bold grey) and paragraph of plain text; font size 1 to 7, alignment "left" or
    // "center".
    void WriteHeading(const QString& text, int fontSize, const QString& alignment);
    void WriteParagraph(const QString& text, int fontSize, const QString& alignment);
    // The table's HTML, built first when it has not been.
    void WriteTable(CHtmlTable& table);
    // Writes the closing tag and puts the page in place; 0 when the page was not opened, or,
    // after a message naming the path and the cause, could not be written. A page in place but
    // not made permanent is written (1), after the warning that says so.
    int Close();

    // The template's whole text once read; tables made for this page take it from here.
    const QString& TemplateText() const { return m_szTemplateText; }
    const QString& TemplatePath() const { return m_szTemplatePath; }
    // Whether the template has been read (or tried): its tables then never read it again.
    bool TemplateTried() const { return m_bTemplateTried; }
    // The sections and cell frames the page's tables share; null before the template is read.
    std::shared_ptr<CHtmlTableCache> TableCache() const { return m_tableCache; }

    QString m_szHead;
    QString m_szPageTemplate;
    QString m_szTitle;
    QString m_szPath;

private:
    void Write(const QString& text);
    void ShowNotWritten(int error) const;

    std::unique_ptr<CAtomicFileWriter> m_page;  // while the page is open
    QString m_szTemplatePath;
    QString m_szTemplateText;
    bool m_bTemplateTried = false;
    std::shared_ptr<CHtmlTableCache> m_tableCache;
};
