/*
 * Tells a stored number's kind by its length alone, four bytes for an integer and eight for a
 * double, both little-endian.
 */
#include "model/storage/StoredReal.h"

#include <QtEndian>

#include <bit>
#include <cmath>

std::optional<double> ReadStoredReal(QByteArrayView value)
{
    if (value.size() == qsizetype(sizeof(qint32)))
        return double(qFromLittleEndian<qint32>(value.data()));
    if (value.size() != qsizetype(sizeof(quint64)))
        return std::nullopt;
    const double real = std::bit_cast<double>(qFromLittleEndian<quint64>(value.data()));
    // Zero has a class of its own, FP_ZERO, and so passes.
    if (!std::isfinite(real) || std::fpclassify(real) == FP_SUBNORMAL)
        return std::nullopt;
    return real;
}
