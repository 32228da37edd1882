#pragma once
// What the tables of one page take from its template again and again, made once: the table
// sections, and the grid cells' frames. A grid's cells differ only in their template, whether
// they draw the top edge, whether they end the row and whether their text keeps to one line: each
// such template is filled once and cut where the text goes, and every cell's text is put between
// the two halves.
#include "reports/core/HtmlTemplate.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>

// A cell template with its borders filled, cut at its first "^DATA^".
struct CHtmlCellFrame {
    QString before;
    QString after;
    bool takesText = false;  // false: the template has no text marker and the text is dropped

    // The cell template with its four border markers and its wrap marker filled: every cell draws
    // its left and bottom edge, the row's last cell its right edge and a cell of the top row its
    // top edge; a cell kept to one line does not wrap.
    static CHtmlCellFrame Fill(const QString& cell, bool top, bool last, bool oneLine);
    // The text, escaped, between the halves; an empty text shows as "&nbsp;".
    void AppendFilled(QString& out, const QString& text) const;
};

class CHtmlTableCache {
public:
    explicit CHtmlTableCache(const QString& templateText) : m_templateText(templateText) {}

    // Section n as FindHtmlTableSection finds it from an empty section; null when there is none.
    const HtmlTableSection* Section(int number);
    // The frame of the cell template with those edges, kept to one line or not. The tables'
    // templates are copies of the sections here, so a template is known by its text's storage, not
    // compared letter by letter.
    const CHtmlCellFrame& Frame(const QString& cell, bool top, bool last, bool oneLine);

private:
    struct FrameKey {
        const QChar* text;
        qsizetype size;
        bool top;
        bool last;
        bool oneLine;
        bool operator==(const FrameKey&) const = default;
        friend size_t qHash(const FrameKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.size, key.top, key.last, key.oneLine);
        }
    };
    struct KnownFrame {
        QString cell;  // held, so that its storage stays this template's
        CHtmlCellFrame frame;
    };
    QString m_templateText;
    std::map<int, std::optional<HtmlTableSection>> m_sections;
    QHash<FrameKey, KnownFrame> m_frames;
};
