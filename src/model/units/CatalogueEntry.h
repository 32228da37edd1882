#pragma once
// A unit's own row of the product index.
#include "foundation/catalogue/IndexContent.h"

class CUnit;

// The visible index row with the unit's product name, contents and refrigerant; an empty row
// when the unit is missing or has none.
CIndexContent FindCatalogueEntry(const CUnit* unit);
