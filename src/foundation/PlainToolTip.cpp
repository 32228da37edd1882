/*
 * Escapes the text inside a pre-formatted paragraph, so markup characters and line breaks show
 * literally.
 */
#include "foundation/PlainToolTip.h"

QString PlainToolTip(const QString& text)
{
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
