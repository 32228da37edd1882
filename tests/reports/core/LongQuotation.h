#pragma once
// A quotation that runs over pages: two systems, the first of that many indoor units and the
// second of ten, and three controllers, each line priced; its texts in the current language.
#include "reports/core/Quotation.h"

Quotation LongQuotation(int firstLines);
