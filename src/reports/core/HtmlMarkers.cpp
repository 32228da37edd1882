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
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('^'), QLatin1String("&#94;"));
    return escaped;
}

QString ReplaceDataMarker(const QString& text, const QString& marker, const QString& value)
{
    return ReplaceFirst(text, marker, value.isEmpty() ? QStringLiteral("&nbsp;") : EscapeHtmlText(value));
}
