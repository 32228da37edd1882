/*
 * Fills a fixture with product index rows and series tables. The first cell of an index row names
 * the table that holds the series, so that name and the one given to AddTable must agree.
 */
#include "UnitCatalogue.h"

#include "support/CatalogueFixture.h"

namespace {
// Cells belong to columns by position, so a column added here needs a cell in every index row of
// both functions.
const QStringList kIndexColumns = {"_TableName", "_ProductName", "_Contents", "_Refrigerant",
                                   "_INOROUT",   "_STYLE",       "_BMP",      "ISTHREEPIPE",
                                   "ISMP4",      "MAXRATIO",     "ISHIDE",    "PipeCalRule",
                                   "_AdditionalCharge"};
} // namespace

void AddIndoorCatalogue(CatalogueFixture& fixture)
{
    // The third table name holds quotes and a second statement. Put between quotes without
    // escaping, it would end the name after IDU and go on to drop that table, so it has to be
    // handled as one name.
    fixture.AddTable("_INDEX", kIndexColumns, {
        {"IDU", "ProdI", "Duct", "R410A", "IN", "VRF", "duct.bmp", "", "", "", "", "", ""},
        {"IDU2", "ProdW", "Wall", "R410A", "IN", "VRF", "wall.bmp", "", "", "", "", "", ""},
        {"IDU\"; drop table \"IDU", "ProdX", "Duct", "R410A", "IN", "VRF", "", "", "", "", "", "",
         ""},
    });
    const QStringList columns = {
        "Model+Model+Model", "Capacity+Cooling+kW", "Capacity+Heating+kW",
        "Capacity+Cooling+kW+Mid", "Capacity+Heating+kW+Mid", "Capacity+Cooling+kW+Low",
        "Capacity+Heating+kW+Low", "Capacity+Cooling+kW+SH", "Performance+AirFlowVolume+m^3/h",
        "Performance+AirFlowVolume+CFM", "Performance+NoiseLevel+dB(A)", "NetDimension+WxHxD+mm",
        "NetDimension+Body(WxHxD)+mm", "NetWeight+Body+kg", "NetWeight+NetWeight+kg",
        "Performance+StaticPressure+Pa", "_PRICE", "_BMP", "PipeDiameter+LiquidSide+mm",
        "PipeDiameter+GasSide+mm", "PipeDiameter+DrainageWaterSide+mm"};
    // The models fill different columns: D28 has its air flow in m^3/h, while D36 has only 318
    // CFM, capacities as numbers and a null last cell. D28 comes twice, with 2.8 kW and then 9.9
    // kW, which shows which row a lookup takes.
    fixture.AddTable("IDU", columns, {
        {"D28", "2.8", "3.2", "2.5", "2.9", "2.2", "2.6", "2.1", "540", "", "33", "700x200x450", "",
         "", "21", "30", "1000", "d28.bmp", "6.35", "12.7", "25"},
        {"D36", 3.6, 4.0, "", "0", "", "", "", "", "318", "35", "", "800x200x450", "25", "26", "",
         "", "", "6.35", "", QVariant()},
        {"D28", "9.9", "9.9", "9.9", "9.9", "9.9", "9.9", "9.9", "9", "", "99", "", "", "", "99",
         "", "", "late.bmp", "", "", ""},
    });
    fixture.AddTable("IDU2", {"Model+Model+Model", "Capacity+Cooling+kW", "Capacity+Heating+kW"},
                     {{"W22", "2.2", "2.5"}});
    fixture.AddTable("_Metric", {"Metric", "British", "kW", "Horse", "COOLLOAD", "SCOOLLOAD"},
                     {{"", "", "", "", "3.6", "2.7"}});
}

void AddOutdoorIndex(CatalogueFixture& fixture)
{
    fixture.AddTable("_INDEX", kIndexColumns, {
        {"ODU COMBINATION", "ProdO", "V5", "R410A", "OUT", "VRF", "v5.bmp", "yes", "No", "", "",
         "RuleA", "ChargeA"},
    });
}
