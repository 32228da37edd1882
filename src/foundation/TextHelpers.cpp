/*
 * Splits, cuts, compares and converts short texts without keeping any state.
 */
#include "foundation/TextHelpers.h"

#include "platform/NumberText.h"

void SplitString(QStringList& target, const QString& text, QChar separator)
{
    target = text.split(separator, Qt::SkipEmptyParts);
}

void SplitInThree(const QString& text, QChar separator, QString& first, QString& second, QString& third)
{
    QStringList parts;
    // Empty parts are skipped before the parts are numbered, so "a++b" split at "+" puts "b" in
    // second and leaves third untouched.
    SplitString(parts, text, separator);
    if (parts.size() > 0)
        first = parts[0];
    if (parts.size() > 1)
        second = parts[1];
    if (parts.size() > 2)
        third = parts[2];
}

QString CutAtCombination(const QString& modelName)
{
    int at = modelName.indexOf(QLatin1String("COMBINATION"));
    if (at < 0)
        at = modelName.indexOf(QLatin1String("Combination"));
    // A word at position 0 does not count, since cutting there would leave an empty name.
    return at > 0 ? modelName.left(at) : modelName;
}

bool IsInArray(const QString& text, const QStringList& array)
{
    return array.contains(text, Qt::CaseSensitive);
}

bool IsSameTextNoCase(const QString& a, const QString& b)
{
    return a.toUpper() == b.toUpper();
}

QString CopyText(const QString& text)
{
    return text;
}

QByteArray ToNarrowText(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= kNarrowTextMaxBytes)
        return bytes;
    // bytes[end] is the first byte to be dropped; the size check above guarantees it exists. If a
    // two-byte character occupies bytes 258 and 259, byte 259 is a continuation byte, so the cut
    // moves back to 258 and drops the whole character.
    int end = kNarrowTextMaxBytes;
    // Step back over continuation bytes so the cut falls before a character's lead byte.
    while (end > 0 && (uchar(bytes[end]) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

double GetNumberAfterFirstChar(const QString& text)
{
    return ParseLeadingNumber(text.mid(1));
}
