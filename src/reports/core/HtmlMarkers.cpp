/*
 * Fills template markers by plain search and replace. The marker functions share one helper that
 * swaps the first occurrence and differ in how they prepare the value: engine markup goes in raw,
 * with empty and "none" handled specially, while a caller's text is escaped first. A later call
 * searches the values already put in as well, which is why escaping also covers the marker sign.
 */
#include "reports/core/HtmlMarkers.h"

#include "platform/NumberText.h"

namespace {
QString ReplaceFirst(const QString& text, const QString& marker, const QString& value)
{
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return text;
    QString result = text;
    result.replace(at, marker.size(), value);
    return result;
}

QString MarkupValue(const QString& value, const QString& empty)
{
    if (value.isEmpty())
        return empty;
    // The match is exact: "None" or "none " goes in as written.
    if (value == QLatin1String("none"))
        return QString();
    return value;
}
} // namespace

QString ReplaceHtmlMarker(const QString& text, const QString& marker, const QString& value)
{
    return ReplaceFirst(text, marker, MarkupValue(value, QStringLiteral("&nbsp")));
}

QString ReplaceCellMarker(const QString& text, const QString& marker, const QString& value)
{
    return ReplaceFirst(text, marker, MarkupValue(value, QStringLiteral("&nbsp;")));
}

QString ReplacePercentMarker(const QString& text, const QString& marker, int number)
{
    return ReplaceFirst(text, marker, FormatC("%d%%", number));
}

QString EscapeHtmlText(const QString& text)
{
    QString escaped;
    AppendEscapedHtmlText(escaped, text);
    return escaped;
}

void AppendEscapedHtmlText(QString& out, QStringView text)
{
    // Most texts need no reference: they are copied whole.
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char* reference = c == u'<'   ? "&lt;"
                                : c == u'>' ? "&gt;"
                                : c == u'&' ? "&amp;"
                                : c == u'"' ? "&quot;"
                                : c == u'^' ? "&#94;"
                                            : nullptr;
        if (!reference)
            continue;
        // `plain` is where the text not yet copied begins. For "a<b" the loop stops at i = 1,
        // copies "a", adds the reference and sets `plain` to 2; the append after the loop then
        // brings "b".
        out.append(text.mid(plain, i - plain));
        out.append(QLatin1String(reference));
        plain = i + 1;
    }
    out.append(text.mid(plain));
}

QString ReplaceDataMarker(const QString& text, const QString& marker, const QString& value)
{
    return ReplaceFirst(text, marker, value.isEmpty() ? QStringLiteral("&nbsp;") : EscapeHtmlText(value));
}
