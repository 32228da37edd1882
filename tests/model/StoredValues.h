#pragma once
// Value bytes as the keyed tree file stores them, for tests that put values of the wrong type or
// width where a reader expects another.
#include <QByteArray>
#include <QtEndian>

// A text as the file's writer stores it: its bytes, a zero, then zeros up to twice its length
// plus two.
inline QByteArray StoredTextValue(const char* text)
{
    QByteArray bytes(text);
    bytes.append(QByteArray(bytes.size() + 2, '\0'));
    return bytes;
}

inline QByteArray StoredIntValue(qint32 value)
{
    QByteArray bytes(sizeof value, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

inline QByteArray StoredRealValue(double value)
{
    QByteArray bytes(sizeof value, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}
