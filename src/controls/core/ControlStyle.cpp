/*
 * Turns catalogue text into flags of 0 or 1; unrecognised or empty text counts as 1.
 */
#include "controls/core/ControlStyle.h"

qint32 YesNoFlag(const QString& text)
{
    return text.toUpper() == QLatin1String("NO") ? 0 : 1;
}

qint32 SelectFlag(const QString& text)
{
    return text == QLatin1String("0") ? 0 : 1;
}
