#pragma once
// A Word document made from a template (.dotx) and written as .docx. Everything is appended at
// the end of the document: paragraphs in a named style, tables, pictures and page sections.
// The first failing operation is kept: later ones do nothing and Save reports it.
#include "platform/FileWriteOutcome.h"
#include "platform/ZipPackage.h"

#include <QHash>
#include <QString>

#include <memory>

class CXmlElement;

// A table of the document; valid while its document lives.
class CWordTable {
public:
    CWordTable() = default;
    explicit CWordTable(CXmlElement* table) : m_pTable(table) {}
    bool IsValid() const { return m_pTable != nullptr; }
    int RowCount() const;
    int ColumnCount() const;
    // The cell's text (its paragraphs joined by "\r"); empty outside the table.
    QString CellText(int row, int column) const;
    // Replaces the cell's content by the text, one paragraph per line; false outside the table.
    bool SetCellText(int row, int column, const QString& text);
    CXmlElement* Element() const { return m_pTable; }

    // The first rows are repeated at the top of every page the table runs onto.
    void RepeatHeaderRows(int count);
    // Sizes the columns to their texts within the table's width, measured in the documents' font
    // (Arial) at the table's size and weight. No word of letters, unit sign (UnbreakableWord) or
    // figure, model or dimension (a word with a digit) breaks, and below the first titleRows rows
    // (the column titles, which wrap between their words) a short text (KeepsToOneLine) keeps to
    // one line. Where these do not fit, the table's text gets smaller, down to 7 points; where no
    // size holds them, the short texts wrap between their words, at the largest size that holds
    // the rest; then a figure too long breaks after its "*", then after its "/" as well, and
    // nowhere else. The room left goes to the data rows' lines, then to the titles' lines, and
    // the rest to the columns of text: a column of figures is as wide as its figures and title
    // need. Only where a word is longer than the table at 7 points do words of letters break, the
    // longest first, at the largest size that keeps the figures and unit signs whole; these never
    // break: the table rather outgrows the text area.
    void FitColumnsToText(int titleRows = 0);
    // Sets the size of the text written so far, in half points (18 for 9 points).
    void SetFontSize(int halfPoints);
    // The grid's column widths in twips.
    QList<int> ColumnWidths() const;

private:
    CXmlElement* Cell(int row, int column) const;
    CXmlElement* m_pTable = nullptr;
};

// Writes the text into a cell (rows and columns from 1); nothing outside the table. When the
// cell already holds text and is not in the last column, the text goes to its right neighbour
// if that one is empty, otherwise it replaces the cell's text.
void SetWordTableCell(int row, int column, const QString& text, CWordTable& table);

// The word as a unit sign is written ("kcal/h", "kg"): a word joiner (U+2060) between its
// characters, at which office programs break no line; FitColumnsToText keeps such a word whole,
// as it keeps the figures.
QString UnbreakableWord(QStringView word);

// A column title whose words stay whole: a word holding a character a line may break beside
// without a blank (a Chinese or Korean character, a sign such as "/" or "-") has its characters
// joined by word joiners, so that the title breaks only at its blanks ("静压 Pa" as "静压 / Pa",
// never "静 / 压 / Pa") and its column is as wide as its widest word, on the result page and in
// the documents alike.
QString WithWholeWords(const QString& title);

enum class WordOrientation { Portrait, Landscape };

class CWordDocument {
public:
    CWordDocument();
    ~CWordDocument();
    CWordDocument(const CWordDocument&) = delete;
    CWordDocument& operator=(const CWordDocument&) = delete;

    // A new document from the template; false with ErrorText() when it cannot be read.
    bool Open(const QString& templatePath);

    // Appends the text; every "\n" ends a paragraph. With a style name (found by its name, not
    // its id) the paragraphs the text ends take the style, and the paragraph the text leaves
    // open keeps the style it had.
    void TypeText(const QString& text, const QString& styleName = QString());
    // Appends a table; its borders copy those of the document's first table.
    CWordTable AddTable(int rows, int columns);
    // Appends the PNG picture on its own line, shrunk to fit the text area (aspect kept), less
    // the room of a heading above it.
    void InsertPicture(const QByteArray& png);
    // Ends the section on a page break; the next section has the given orientation.
    void StartSection(WordOrientation orientation);
    // Turns the current section's page, without a break.
    void SetOrientation(WordOrientation orientation);

    int TableCount() const;
    CWordTable Table(int index) const;  // from 1, in document order

    // Writes the .docx atomically; true when it is in place, false with ErrorText() when
    // anything failed. Written() says how the file's own write ended: why it was not written,
    // or that it was not made permanent.
    bool Save(const QString& path);
    bool HasError() const { return !m_error.isEmpty(); }
    QString ErrorText() const { return m_error; }
    const FileWriteOutcome& Written() const { return m_written; }

private:
    bool Fail(const QString& message);
    CXmlElement* CurrentParagraph();
    CXmlElement* Body() const;
    void EndParagraph();
    void SetParagraphStyle(CXmlElement* paragraph, const QString& styleId);
    QString ParagraphStyle(CXmlElement* paragraph) const;
    static void Orient(CXmlElement* section, WordOrientation orientation);
    CXmlElement* CurrentSection() const;
    int TextWidth() const;   // of the current section, in twips
    int TextHeight() const;  // of the current section, in twips
    QString AddRelationship(const QString& type, const QString& target);

    ZipParts m_parts;
    std::unique_ptr<CXmlElement> m_document;
    std::unique_ptr<CXmlElement> m_relationships;
    QHash<QString, QString> m_styleIds;  // style name -> id
    int m_pictureCount = 0;
    QString m_error;
    FileWriteOutcome m_written;
};
