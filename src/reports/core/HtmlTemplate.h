#pragma once
// The report templates: "style/Html_<language>.dat" in the program folder, or "style/Html.dat"
// for a language without its own. A template holds the page head between "[HTML_BODY]" and
// "[END]", and numbered table sections "[<n>_caption ... [TABLE] head [HEADER] header cell
// [DATA] data cell [DATAHEADER1] ... [DATAHEADER2] ... [END]".
#include <QString>

// The template of the current language, chosen when a page or table is made.
QString GetHtmlTemplatePath();

// The template's whole text (UTF-8, or the language's legacy code page for an old file); false
// after the message "Can't Open <path> File!" when it cannot be read.
bool ReadHtmlTemplate(const QString& path, QString& text);

// The page head: the text between the first "[HTML_BODY]" and the first "[END]" after it; empty
// when either is missing.
QString HtmlPageSection(const QString& templateText);

// The pieces of one table section; those the section lacks stay empty.
struct HtmlTableSection {
    QString tableHead;
    QString headerCell;
    QString dataCell;
    QString dataHeader1Cell;
    QString dataHeader2Cell;
};

// Section n of the template; false when it has no "[<n>_" or no "[TABLE]" after it.
bool FindHtmlTableSection(const QString& templateText, int number, HtmlTableSection& section);
