// The delivered sample catalogue read through the unit records: every series the index lists
// gives its models' data, rules and module figures.
#include "foundation/CatalogueReader.h"
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "platform/NumberText.h"
#include "foundation/catalogue/PipeFillLoadData.h"
#include "foundation/catalogue/PipePermittedPara.h"
#include "model/units/ModelRow.h"
#include "model/units/OutUnit.h"
#include "support/ScriptedMessageSink.h"

#include <QFileInfo>
#include <QTest>

#include <memory>

namespace {
// Models of a series table, in table order.
QStringList ModelsOf(const QString& table)
{
    QStringList models;
    // The callback runs once for each table row, so the list keeps the table's order and a model
    // named in two rows appears twice.
    ReadCatalogueTable(table, [&](CAdoRecordSet& rs) { models << FieldText(rs, "Model+Model+Model"); });
    return models;
}

// A template, so that CUnit and COutUnit get the same four key fields. The model comes from the
// series table and the other three from the index row; the look-ups start from these, and no data
// is loaded yet.
template <typename Unit>
Unit UnitOf(const CIndexContent& row, const QString& model)
{
    Unit unit;
    unit.m_szModel = model;
    unit.m_szProductName = row.m_szProductName;
    unit.m_szContents = row.m_szContents;
    unit.m_szRefrigerant = row.m_szRefrigerant;
    return unit;
}
} // namespace

class TestSampleCatalogueUnits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void indoorModels();
    void outdoorModels();
    void outdoorPicturesExist();

private:
    ScriptedMessageSink m_sink;
    CHexlonCore m_core;
    // The language object works on the core's connection, so it is declared after the core and
    // destroyed before it.
    std::unique_ptr<CLanguage> m_language;
};

void TestSampleCatalogueUnits::initTestCase()
{
    qputenv("LUMRA_HOME", LUMRA_BIN_DIR);
    SetHexlonCore(&m_core);
    QVERIFY(m_core.ConnectProductDatabase());
    m_language = std::make_unique<CLanguage>(&m_core.m_Connection, "English");
    SetLanguageObject(m_language.get());
    QCOMPARE(m_core.LoadProductIndex(), 1);
    QVERIFY(!m_core.m_ProductIndex.m_arMultiProduct.empty());
}

void TestSampleCatalogueUnits::cleanupTestCase()
{
    // The sink gathers messages over the whole run, so a look-up that reported an error in an
    // earlier test fails here even when its values passed.
    QVERIFY2(m_sink.messages.isEmpty(), qPrintable(m_sink.messages.join('\n')));
    SetLanguageObject(nullptr);
    SetHexlonCore(nullptr);
}

void TestSampleCatalogueUnits::indoorModels()
{
    int models = 0;
    for (const CIndexContent& row : m_core.m_ProductIndex.m_arIndexContent) {
        if (row.m_szInOrOut != "IN")
            continue;
        for (const QString& model : ModelsOf(row.m_szTableName)) {
            CUnit unit = UnitOf<CUnit>(row, model);
            const QString where = row.m_szTableName + ' ' + model;
            // A return of 1 means that the table was read, and a model without a row gives 1 too,
            // hence the checks on the figures below. The same holds for GetPipeDiameters.
            QCOMPARE(unit.LoadProductData(), 1);
            QVERIFY2(ParseLeadingNumber(unit.m_szCapacityCoolLoad) > 0, qPrintable(where));
            QVERIFY2(ParseLeadingNumber(unit.m_szCapacitySCoolLoad) > 0, qPrintable(where));
            QVERIFY2(!unit.m_szDimension.isEmpty() && !unit.m_szWeight.isEmpty(), qPrintable(where));
            QCOMPARE(unit.GetPipeDiameters(), 1);
            QVERIFY2(!unit.m_szLiquidDiameter.isEmpty() && !unit.m_szGasDiameter.isEmpty(),
                     qPrintable(where));
            ++models;
        }
    }
    // Without this count an index with no "IN" rows would pass, as the loops would check nothing.
    QVERIFY(models > 0);
}

void TestSampleCatalogueUnits::outdoorModels()
{
    int models = 0;
    for (const CIndexContent& row : m_core.m_ProductIndex.m_arIndexContent) {
        if (row.m_szInOrOut != "OUT")
            continue;
        // The index names the combination table; the cut name leads to the table that holds the
        // single models.
        for (const QString& model : ModelsOf(CutTableName(row.m_szTableName))) {
            COutUnit unit = UnitOf<COutUnit>(row, model);
            const QString where = row.m_szTableName + ' ' + model;
            QVERIFY2(unit.GetMaxIndoorUnitCount() > 0, qPrintable(where));
            QVERIFY2(!unit.GetPowerSupply().isEmpty(), qPrintable(where));

            // The unit gives three separate names, for the pipe rules, the permitted lengths and
            // the charge. Each must bring some entries, so a name with nothing behind it fails for
            // its model.
            LoadPipeRules(unit.m_PipeCalRule, unit.GetPipeCalRuleName());
            QVERIFY2(!unit.m_PipeCalRule.m_arRows.isEmpty(), qPrintable(where));
            const CPipePermittedPara permitted(unit.GetPermittedCalRule());
            QVERIFY2(!permitted.m_arTotalLengthBound.isEmpty(), qPrintable(where));
            const CPipeFillLoadData charge(unit.GetAdditionalChargeName());
            QVERIFY2(!charge._Fill_LIQUID.isEmpty(), qPrintable(where));

            // CombineModuleData runs last, after the parts and the unit's own data are loaded, and
            // the weight is checked on its result.
            unit.LoadConnectionParts();
            QCOMPARE(unit.LoadProductData(), 1);
            unit.CombineModuleData();
            QVERIFY2(ParseLeadingNumber(unit.m_szWeight) > 0, qPrintable(where));
            ++models;
        }
    }
    QVERIFY(models > 0);
}

void TestSampleCatalogueUnits::outdoorPicturesExist()
{
    // The series picture, and each model's picture in its own table and in the combination table.
    QStringList missing;
    int pictures = 0;
    const auto check = [&](const QString& path, const QString& where) {
        ++pictures;
        // A folder is not a file, so a path that is only the picture folder, as an empty picture
        // cell gives, counts as missing. The paths are gathered rather than checked at once, so
        // one run names them all.
        if (!QFileInfo(path).isFile())
            missing << where + ": " + path;
    };
    for (const CIndexContent& row : m_core.m_ProductIndex.m_arIndexContent) {
        if (row.m_szInOrOut != "OUT")
            continue;
        for (const QString& table : {CutTableName(row.m_szTableName), row.m_szTableName}) {
            for (const QString& model : ModelsOf(table)) {
                const COutUnit unit = UnitOf<COutUnit>(row, model);
                check(unit.GetSeriesBitmapName(), row.m_szTableName);
                check(table == row.m_szTableName ? unit.GetCombinationBitmapName() : unit.GetBitmapName(),
                      table + ' ' + model);
            }
        }
    }
    QVERIFY(pictures > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
}

QTEST_GUILESS_MAIN(TestSampleCatalogueUnits)
#include "tst_SampleCatalogueUnits.moc"
