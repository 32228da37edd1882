#include "platform/ConnectionString.h"

namespace {
bool NeedsQuotes(const QString& value)
{
    if (value.isEmpty())
        return false;
    return value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\'')) || value.front().isSpace() || value.back().isSpace();
}
} // namespace

QString QuoteConnectionStringValue(const QString& value)
{
    if (!NeedsQuotes(value))
        return value;
    QString doubled = value;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString ConnectionStringValue(const QString& connectionString, const QString& key)
{
    const qsizetype size = connectionString.size();
    qsizetype pos = 0;
    while (pos < size) {
        const qsizetype equals = connectionString.indexOf(QLatin1Char('='), pos);
        if (equals < 0)
            return {};
        const QString pieceKey = connectionString.mid(pos, equals - pos).trimmed();
        pos = equals + 1;
        while (pos < size && connectionString[pos].isSpace())
            ++pos;
        QString value;
        if (pos < size && (connectionString[pos] == QLatin1Char('"') || connectionString[pos] == QLatin1Char('\''))) {
            // Quoted: up to the closing quote; the quote written twice stands for itself.
            const QChar quote = connectionString[pos++];
            while (pos < size) {
                if (connectionString[pos] == quote) {
                    if (pos + 1 < size && connectionString[pos + 1] == quote) {
                        value += quote;
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                value += connectionString[pos++];
            }
            const qsizetype end = connectionString.indexOf(QLatin1Char(';'), pos);
            pos = end < 0 ? size : end + 1;
        } else {
            const qsizetype end = connectionString.indexOf(QLatin1Char(';'), pos);
            value = connectionString.mid(pos, (end < 0 ? size : end) - pos).trimmed();
            pos = end < 0 ? size : end + 1;
        }
        if (pieceKey.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}
