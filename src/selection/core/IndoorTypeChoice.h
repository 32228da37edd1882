#pragma once
// Giving an indoor-unit row a type of the chosen series.
#include "foundation/catalogue/IndexContent.h"

#include <QString>

class CRowData;

// The row takes the type's picture name as its type, and its unit the type's product, refrigerant,
// the series and its kind. A type of another series, product or refrigerant than the unit's
// clears the unit's model with its capacities and price (they belonged to the old type); the
// result tells whether it did.
bool ApplyIndoorType(CRowData& row, const CIndexContent& type, const QString& series, int seriesKind);
