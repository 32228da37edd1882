/*
 * Finds a unit's catalogue entry, takes the series table name from it and reads pictures, pipe
 * diameters, report details and capacities from the model's row there. The handlers passed to
 * ReadModelRow run only when the row is found, so a missing model leaves the fields they fill as
 * they were. The key table at the top decides which fields go to the project file and which
 * CopyFrom takes.
 */
#include "model/units/Unit.h"

#include "foundation/CatalogueReader.h"
#include "foundation/FileSystemHelpers.h"
#include "platform/NumberText.h"
#include "foundation/catalogue/UnitConversion.h"
#include "model/storage/KeyTable.h"
#include "model/units/CatalogueEntry.h"
#include "model/units/ModelRow.h"

#include <initializer_list>

namespace {
// Message key for a failed walk during a picture look-up; the other look-ups use
// kSeriesTableError.
const char kPictureError[] = "Database search Error";

// The first non-empty cell of the columns, tried in order.
QString FirstNonEmpty(CAdoRecordSet& rs, std::initializer_list<const char*> columns)
{
    QString text;
    for (const char* column : columns) {
        text = FieldText(rs, column);
        if (!text.isEmpty())
            break;
    }
    return text;
}

QString ReadDimension(CAdoRecordSet& rs)
{
    // Body comes before panel, and millimetres before inches within each. A row with only a body
    // size in inches and a panel size in mm gives the body's; the text does not say which unit it
    // is in.
    return FirstNonEmpty(rs, {"NetDimension+WxHxD+mm", "NetDimension+Body(WxHxD)+mm",
                              "NetDimension+Body(WxHxD)+inch", "NetDimension+Panel(WxHxD)+mm",
                              "NetDimension+Panel(WxHxD)+inch"});
}

QString ReadWeight(CAdoRecordSet& rs)
{
    // The cells are alternatives, not parts of a sum: 20 for the body and 5 for the panel give 20.
    return FirstNonEmpty(rs, {"NetWeight+Body+kg", "NetWeight+Panel+kg", "NetWeight+NetWeight+kg"});
}

// The picture folder and the model row's picture cell; empty when the model is not found.
QString ReadPicture(const QString& table, const QString& model, const char* column)
{
    QString path;
    ReadModelRow(table, model,
                 [&](CAdoRecordSet& rs) { path = GetBmpPath(FieldText(rs, column)); },
                 kPictureError);
    return path;
}
} // namespace

const CKeyTable<CUnit>& CUnit::Keys()
{
    // Text and Int entries are stored under the quoted names, so a renamed key no longer finds its
    // value in files saved before. Copied entries are not stored. For m_pRoom the pointer itself
    // is copied: both units then refer to the same room.
    static const CKeyTable<CUnit> keys = CKeyTable<CUnit>()
        .Text("m_szModel", &CUnit::m_szModel)
        .Text("m_szCapacityCoolLoad", &CUnit::m_szCapacityCoolLoad)
        .Text("m_szCapacitySCoolLoad", &CUnit::m_szCapacitySCoolLoad)
        .Text("m_szCapacityHeatLoad", &CUnit::m_szCapacityHeatLoad)
        .Text("m_szContents", &CUnit::m_szContents)
        .Text("m_szProductName", &CUnit::m_szProductName)
        .Int("m_nStyle", &CUnit::m_nStyle)
        .Text("m_szRefrigerant", &CUnit::m_szRefrigerant)
        // A copied unit keeps its own fan speed.
        .Int("m_nFanSpeed", &CUnit::m_nFanSpeed, KeyCopy::No)
        .Copied(&CUnit::m_szLiquidDiameter)
        .Copied(&CUnit::m_szGasDiameter)
        .Copied(&CUnit::m_szDrainDiameter)
        .Copied(&CUnit::m_pRoom);
    return keys;
}

CUnit& CUnit::CopyFrom(const CUnit& other)
{
    Keys().Copy(*this, other);
    return *this;
}

QString CUnit::SeriesTable() const
{
    return FindCatalogueEntry(this).m_szTableName;
}

QString CUnit::CutSeriesTable() const
{
    // "ABC COMBINATION" becomes "ABC".
    return CutTableName(SeriesTable());
}

QString CUnit::GetSeriesBitmapName() const
{
    // Comes from the catalogue entry itself, so no model row is searched.
    return GetBmpPath(FindCatalogueEntry(this).m_szBmp);
}

QString CUnit::GetBitmapName() const
{
    return ReadPicture(CutSeriesTable(), m_szModel, "_BMP");
}

QString CUnit::GetCombinationBitmapName() const
{
    // Searches under the uncut table name, GetBitmapName under the cut one, so one model can have
    // a different picture in each.
    return ReadPicture(SeriesTable(), m_szModel, "_BMP");
}

QString CUnit::GetOutdoorBitmapName() const
{
    return ReadPicture(CutSeriesTable(), m_szModel, "_OUTBMP");
}

QString CUnit::GetGasBitmapName() const
{
    return ReadPicture(CutSeriesTable(), m_szModel, "_Gasbmp");
}

int CUnit::GetPipeDiameters()
{
    // When the table is read but lacks the model, the result is still 1 and the three diameters
    // keep their earlier texts; 1 is no proof that they belong to this model.
    return ReadModelRow(SeriesTable(), m_szModel, [this](CAdoRecordSet& rs) {
        const QString liquid = FieldText(rs, "PipeDiameter+LiquidSide+mm");
        const QString gas = FieldText(rs, "PipeDiameter+GasSide+mm");
        const QString drain = FieldText(rs, "PipeDiameter+DrainageWaterSide+mm");
        m_szLiquidDiameter = liquid;
        m_szGasDiameter = gas;
        m_szDrainDiameter = drain;
    }, kSeriesTableError) ? 1 : 0;
}

int CUnit::GetModelSpecs(const QString& model, const QString& table, QString& noise,
                         QString& dimension, QString& weight)
{
    // Only the dimension is reset here, so a caller that goes through several models has to pass
    // empty noise and weight texts each time, as CombineModuleData does.
    dimension.clear();
    return ReadModelRow(table, model, [&](CAdoRecordSet& rs) {
        noise = FieldText(rs, "Performance+NoiseLevel+dB(A)");
        dimension = ReadDimension(rs);
        weight = ReadWeight(rs);
    }, kSeriesTableError) ? 1 : 0;
}

int CUnit::LoadProductData()
{
    return ReadModelRow(SeriesTable(), m_szModel, [this](CAdoRecordSet& rs) {
        m_szAirFlow = FirstNonEmpty(rs, {"Performance+AirFlowVolume+m^3/h",
                                         "Performance+AirFlowVolume+CFM"});
        m_szNoise = FieldText(rs, "Performance+NoiseLevel+dB(A)");
        m_szDimension = ReadDimension(rs);
        m_szWeight = ReadWeight(rs);
        m_szStaticPressure = FieldText(rs, "Performance+StaticPressure+Pa");
        m_szPrice = FieldText(rs, "_PRICE");
        // Series without middle or low columns fall back to the rated capacities below.
        const char* suffix = m_nFanSpeed == 1 ? "+Mid" : m_nFanSpeed == 2 ? "+Low" : "";
        // Fan speed 1 reads "Capacity+Heating+kW+Mid", 2 reads "Capacity+Heating+kW+Low", any
        // other value the rated column. m_nFanSpeed must therefore be set before this call.
        m_szCapacityHeatLoad = FieldText(rs, QString("Capacity+Heating+kW") + suffix);
        m_szCapacityCoolLoad = FieldText(rs, QString("Capacity+Cooling+kW") + suffix);
        // Cooling and heating fall back separately, so a row can give a low-speed cooling capacity
        // beside a rated heating one.
        if (ParseLeadingNumber(m_szCapacityCoolLoad) <= 0)
            m_szCapacityCoolLoad = FieldText(rs, "Capacity+Cooling+kW");
        if (ParseLeadingNumber(m_szCapacityHeatLoad) <= 0)
            m_szCapacityHeatLoad = FieldText(rs, "Capacity+Heating+kW");
        // This column is read without a fan speed suffix. If it holds nothing above 0, the value
        // is derived from the cooling capacity, so this step must stay after the fallback that
        // settles it.
        m_szCapacitySCoolLoad = FieldText(rs, "Capacity+Cooling+kW+SH");
        if (ParseLeadingNumber(m_szCapacitySCoolLoad) <= 0)
            m_szCapacitySCoolLoad = GetSensibleCoolLoad(m_szCapacityCoolLoad);
    }, kSeriesTableError) ? 1 : 0;
}
