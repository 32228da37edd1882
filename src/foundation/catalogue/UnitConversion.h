#pragma once
// Conversions the rest of the program calls without reaching into the conversion tables; they
// use the tables owned by the one translation object.
#include <QString>

// "%.1f" of the temperature in the text, converted.
QString CelsiusToFahrenheit(const QString& celsius);
QString FahrenheitToCelsius(const QString& fahrenheit);

// The shown form of a stored (metric) pipe size and back; unitSystem is the project's length
// choice: 0 metric (the text unchanged), any other value British.
QString ToDisplayPipeSize(const QString& size, int unitSystem);
QString ToMetricPipeSize(const QString& size, int unitSystem);

QString GetSensibleCoolLoad(const QString& coolLoad);
QString GetNextPipeSize(const QString& size);

