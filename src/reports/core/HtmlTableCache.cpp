/*
 * Works out template sections and cell frames on first request and hands out the stored result
 * afterwards. On a miss, Frame has Fill set the borders and wrapping and split the template at its
 * text marker; AppendFilled then joins the halves round each cell's text.
 */
#include "reports/core/HtmlTableCache.h"

#include "reports/core/HtmlMarkers.h"

namespace {
const QString kData = QStringLiteral("^DATA^");
} // namespace

CHtmlCellFrame CHtmlCellFrame::Fill(const QString& cell, bool top, bool last, bool oneLine)
{
    const QString solid = QStringLiteral("solid");
    const QString none = QStringLiteral("none");
    QString text = ReplaceCellMarker(cell, QStringLiteral("^LEFT_SOLID^"), solid);
    // ReplaceCellMarker takes "none" as the order to remove the marker, so an undrawn edge leaves
    // nothing in its place.
    text = ReplaceCellMarker(text, QStringLiteral("^RIGHT_SOLID^"), last ? solid : none);
    text = ReplaceCellMarker(text, QStringLiteral("^TOP_SOLID^"), top ? solid : none);
    text = ReplaceCellMarker(text, QStringLiteral("^BOTTOM_SOLID^"), solid);
    text = ReplaceCellMarker(text, QStringLiteral("^WRAP^"),
                             oneLine ? QStringLiteral("nowrap") : QStringLiteral("normal"));
    // The borders are the template's; the text goes in last, so it is never read as a marker.
    CHtmlCellFrame frame;
    const qsizetype at = text.indexOf(kData);
    frame.takesText = at >= 0;
    frame.before = frame.takesText ? text.left(at) : text;
    if (frame.takesText)
        frame.after = text.mid(at + kData.size());
    return frame;
}

void CHtmlCellFrame::AppendFilled(QString& out, const QString& text) const
{
    out += before;
    if (!takesText)
        return;
    if (text.isEmpty())
        out += QStringLiteral("&nbsp;");
    else
        AppendEscapedHtmlText(out, text);
    out += after;
}

const HtmlTableSection* CHtmlTableCache::Section(int number)
{
    // A section that is not found is kept as an empty optional, so it is searched for once. Map
    // entries do not move, so the returned pointer lasts as long as the cache.
    auto [entry, added] = m_sections.try_emplace(number);
    if (added) {
        HtmlTableSection section;
        if (FindHtmlTableSection(m_templateText, number, section))
            entry->second = section;
    }
    return entry->second ? &*entry->second : nullptr;
}

// The returned reference holds only until a call adds another frame, since QHash may then move its
// entries.
const CHtmlCellFrame& CHtmlTableCache::Frame(const QString& cell, bool top, bool last, bool oneLine)
{
    const FrameKey key{cell.constData(), cell.size(), top, last, oneLine};
    auto known = m_frames.find(key);
    if (known == m_frames.end())
        known = m_frames.insert(key, {cell, CHtmlCellFrame::Fill(cell, top, last, oneLine)});
    return known->frame;
}
