#pragma once
// The small catalogue the unit tests share: an index with indoor and outdoor series and their
// series tables.
class CatalogueFixture;

// Product index rows and the indoor tables "IDU" (with middle and low capacities) and "IDU2"
// (rated capacities only), and "_Metric" with one sensible-load row (3.6 kW -> 2.7 kW).
void AddIndoorCatalogue(CatalogueFixture& fixture);

// Product index row of the outdoor series "V5" (table "ODU COMBINATION", rule names "RuleA" and
// "ChargeA"); the tables themselves are added by each test.
void AddOutdoorIndex(CatalogueFixture& fixture);
