/*
 * Turns a database value into text by its stored type, with null and invalid values giving an
 * empty string.
 */
#include "platform/AdoValueText.h"

#include "platform/NumberText.h"

#include <QDateTime>

QString AdoValueToText(const QVariant& value)
{
    // SQLite hands NULL back as a null value of text type: test for null before the type.
    if (!value.isValid() || value.isNull())
        return QString();
    // Reals keep six significant digits: 0.25 gives "0.25", but 1234567.0 gives "1.23457e+06".
    // Whole numbers keep all their digits. Types not listed, such as byte arrays, fall to the
    // default text.
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return FormatC("%lld", value.toLongLong());
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return FormatC("%llu", value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return FormatC("%g", value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QString:
        return value.toString();
    default:
        return QStringLiteral("UN_KNOW");
    }
}
