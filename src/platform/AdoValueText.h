#pragma once
// How a stored catalogue value becomes the text every reader works with.
#include <QString>
#include <QVariant>

// NULL gives "", whole numbers "%lld" (or "%llu"), reals "%g", booleans "TRUE"/"FALSE", date and
// time "%Y-%m-%d %H:%M:%S", texts as stored, and any other kind "UN_KNOW".
QString AdoValueToText(const QVariant& value);
