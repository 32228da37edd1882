#pragma once
// The one rule for a real the project reads from its file.
#include <QByteArrayView>

#include <optional>

// A real of its own width, or a number stored with another numeric type (a 32-bit integer), as
// the number it is. None for anything else: a text, a value cut short or too long, a real that is
// not finite, or a subnormal real, which is what a short text's zero padding reads as and what
// no length, position or temperature is.
std::optional<double> ReadStoredReal(QByteArrayView value);
