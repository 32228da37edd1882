#pragma once
// The catalogue table of an outdoor model's capacity table, named by its entry: the model
// followed by "_C" (cooling) or "_H" (heating).
#include <QString>

// "/", "-", ".", "(" and ")" become "_" and blanks go: "AB-100(8)/X.2_C" gives "AB_100_8__X_2_C".
QString CapacityTableName(const QString& entry);
