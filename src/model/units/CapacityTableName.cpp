/*
 * Builds a capacity table's name in one pass over its entry; adjacent separators each give their
 * own underscore.
 */
#include "model/units/CapacityTableName.h"

QString CapacityTableName(const QString& entry)
{
    QString name;
    name.reserve(entry.size());
    for (const QChar c : entry) {
        if (c == u' ')
            continue;
        const bool separator = c == u'/' || c == u'-' || c == u'.' || c == u'(' || c == u')';
        name += separator ? QChar(u'_') : c;
    }
    return name;
}
