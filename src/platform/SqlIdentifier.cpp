/*
 * Doubles the inner quotes before adding the outer pair: a"b becomes "a""b".
 */
#include "platform/SqlIdentifier.h"

QString QuoteSqlIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
