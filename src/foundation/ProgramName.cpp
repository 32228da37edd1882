/*
 * Supplies name, version and title; LUMRA_VERSION must be a string literal, because QStringLiteral
 * accepts nothing else.
 */
#include "foundation/ProgramName.h"

#include "foundation/Language.h"

QString ProgramName()
{
    return QStringLiteral("Lumra");
}

QString ProgramVersion()
{
    return QStringLiteral(LUMRA_VERSION);
}

QString ProgramTitle()
{
    return Translate(QStringLiteral("Lumra System Selection Software")) + QLatin1Char(' ') + ProgramVersion();
}
