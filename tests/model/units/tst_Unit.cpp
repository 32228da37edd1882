// A unit model record: its catalogue data by fan speed, pictures, pipe diameters, and what it
// keeps in the project file.
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"
#include "UnitCatalogue.h"
#include "foundation/CatalogueReader.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/Language.h"
#include "WrittenChildren.h"
#include "model/storage/KeyTable.h"
#include "model/units/Unit.h"

#include <QTest>

namespace {
// The defaults name the "ProdI" series with contents "Duct", so a test on that series passes only
// the model. Nothing is loaded here; the caller decides when the look-ups run.
CUnit IndoorUnit(const QString& model, const QString& productName = "ProdI",
                 const QString& contents = "Duct")
{
    CUnit unit;
    unit.m_szModel = model;
    unit.m_szProductName = productName;
    unit.m_szContents = contents;
    unit.m_szRefrigerant = "R410A";
    return unit;
}

// The indoor catalogue, shared and indexed, with the translation object that owns "_Metric".
class IndoorCatalogue {
public:
    IndoorCatalogue()
    {
        // The tables must be in place before the index is loaded, and the language object needs
        // the shared connection, so it comes last.
        AddIndoorCatalogue(fixture);
        fixture.Share().LoadProductIndex();
        language = std::make_unique<CLanguage>(fixture.Connection(), "English");
        SetLanguageObject(language.get());
    }
    // The global pointer is cleared in the body, before the members go, so it does not outlive the
    // language object.
    ~IndoorCatalogue() { SetLanguageObject(nullptr); }

    CatalogueFixture fixture;
    std::unique_ptr<CLanguage> language;
};
} // namespace

// Tests that read a catalogue build one of their own, so they do not depend on each other's
// tables; the storage and copy tests work on bare units.
class TestUnit : public QObject {
    Q_OBJECT
private slots:
    void capacitiesByFanSpeed_data();
    void capacitiesByFanSpeed();
    void detailsWithFallbackColumns();
    void modelMatchIsExactAndFirst();
    void unitOutsideTheIndexReadsNothing();
    void pictures();
    void picturesNeverLeaveTheFolder();
    void pipeDiameters();
    void modelSpecs();
    void tableNamesAreNeverSpliced();
    void walkErrorsNameTheirLookUp();
    void saveAndLoadKeepTheProjectKeys();
    void loadKeepsFieldsOfMissingKeys();
    void copyFromLeavesFanSpeedAndDetails();
};

// Qt Test runs capacitiesByFanSpeed once for each row added here; the column names and types must
// match its QFETCH lines.
void TestUnit::capacitiesByFanSpeed_data()
{
    QTest::addColumn<QString>("contents");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("fanSpeed");
    QTest::addColumn<QString>("cool");
    QTest::addColumn<QString>("heat");
    QTest::addColumn<QString>("sensible");
    // From speed 0 to 2 the cooling load of D28 falls from 2.8 through 2.5 to 2.2 and heating
    // falls with it, while the sensible load stays at 2.1.
    QTest::newRow("rated") << "Duct" << "D28" << 0 << "2.8" << "3.2" << "2.1";
    QTest::newRow("middle") << "Duct" << "D28" << 1 << "2.5" << "2.9" << "2.1";
    QTest::newRow("low") << "Duct" << "D28" << 2 << "2.2" << "2.6" << "2.1";
    QTest::newRow("other speed reads rated") << "Duct" << "D28" << 5 << "2.8" << "3.2" << "2.1";
    // Empty or zero middle cells fall back to the rated ones; no sensible cell asks "_Metric".
    QTest::newRow("empty middle cells") << "Duct" << "D36" << 1 << "3.6" << "4" << "2.70";
    // A table without the middle columns at all.
    QTest::newRow("no middle columns") << "Wall" << "W22" << 1 << "2.2" << "2.5" << "2.2";
}

void TestUnit::capacitiesByFanSpeed()
{
    QFETCH(QString, contents);
    QFETCH(QString, model);
    QFETCH(int, fanSpeed);
    QFETCH(QString, cool);
    QFETCH(QString, heat);
    QFETCH(QString, sensible);
    IndoorCatalogue catalogue;
    CUnit unit = IndoorUnit(model, contents == "Wall" ? "ProdW" : "ProdI", contents);
    unit.m_nFanSpeed = fanSpeed;
    // The old text shows that the load replaces the field: if it were left alone, the first
    // compare of values would meet "stale".
    unit.m_szCapacityCoolLoad = "stale";
    QCOMPARE(unit.LoadProductData(), 1);
    // Texts are compared, not numbers: "2.70" must keep its last zero and "4" must have no
    // decimals.
    QCOMPARE(unit.m_szCapacityCoolLoad, cool);
    QCOMPARE(unit.m_szCapacityHeatLoad, heat);
    QCOMPARE(unit.m_szCapacitySCoolLoad, sensible);
}

void TestUnit::detailsWithFallbackColumns()
{
    IndoorCatalogue catalogue;
    CUnit d28 = IndoorUnit("D28");
    d28.LoadProductData();
    QCOMPARE(d28.m_szAirFlow, QString("540"));
    QCOMPARE(d28.m_szNoise, QString("33"));
    QCOMPARE(d28.m_szDimension, QString("700x200x450"));
    QCOMPARE(d28.m_szWeight, QString("21"));
    QCOMPARE(d28.m_szStaticPressure, QString("30"));
    QCOMPARE(d28.m_szPrice, QString("1000"));

    CUnit d36 = IndoorUnit("D36");
    d36.LoadProductData();
    QCOMPARE(d36.m_szAirFlow, QString("318"));
    QCOMPARE(d36.m_szDimension, QString("800x200x450"));
    QCOMPARE(d36.m_szWeight, QString("25"));
    QCOMPARE(d36.m_szCapacityCoolLoad, QString("3.6"));
}

void TestUnit::modelMatchIsExactAndFirst()
{
    IndoorCatalogue catalogue;
    CUnit unit = IndoorUnit("d28");
    unit.m_szNoise = "kept";
    QCOMPARE(unit.LoadProductData(), 1);  // the table was read; the model is not in it
    // No row matched "d28", so the noise keeps its old text, while the capacity is empty. The
    // picture path is empty as well, unlike the folder alone that a matched row with an empty cell
    // gives.
    QCOMPARE(unit.m_szNoise, QString("kept"));
    QCOMPARE(unit.m_szCapacityCoolLoad, QString());
    QCOMPARE(unit.GetBitmapName(), QString());

    CUnit first = IndoorUnit("D28");
    first.LoadProductData();
    QCOMPARE(first.m_szNoise, QString("33"));  // not the later row's 99
}

void TestUnit::unitOutsideTheIndexReadsNothing()
{
    ScriptedMessageSink sink;
    IndoorCatalogue catalogue;
    CUnit unit = IndoorUnit("D28", "ProdI", "duct");  // contents differ in case only
    // The result is 0 here, where an unknown model in a known table gives 1: the series itself is
    // not found in the index.
    QCOMPARE(unit.LoadProductData(), 0);
    QCOMPARE(unit.GetPipeDiameters(), 0);
    QCOMPARE(unit.GetBitmapName(), QString());
    QCOMPARE(unit.GetCombinationBitmapName(), QString());
    // The series picture still gives the folder while the model pictures give an empty text, so a
    // path that is not empty does not prove that a picture was found.
    QCOMPARE(unit.GetSeriesBitmapName(), GetBmpFolder());
    QVERIFY(sink.messages.isEmpty());
}

void TestUnit::pictures()
{
    IndoorCatalogue catalogue;
    const CUnit d28 = IndoorUnit("D28");
    QCOMPARE(d28.GetSeriesBitmapName(), GetBmpFolder() + "duct.bmp");
    QCOMPARE(d28.GetBitmapName(), GetBmpFolder() + "d28.bmp");
    QCOMPARE(d28.GetCombinationBitmapName(), GetBmpFolder() + "d28.bmp");
    // A model row with an empty picture cell gives the folder alone; a missing column too.
    QCOMPARE(IndoorUnit("D36").GetBitmapName(), GetBmpFolder());
    QCOMPARE(d28.GetOutdoorBitmapName(), GetBmpFolder());
}

void TestUnit::picturesNeverLeaveTheFolder()
{
    CatalogueFixture fixture;
    // Three ways out of the picture folder, one for each getter: a leading parent step, an
    // absolute path, and "x/../../a.bmp", which goes into x, back to the folder and then one above
    // it. Each must give an empty path, not the folder alone.
    fixture.AddTable("_INDEX", {"_TableName", "_ProductName", "_Contents", "_Refrigerant", "_INOROUT", "_BMP"},
                     {{"EVIL", "ProdE", "Duct", "R410A", "IN", "../lumra.conf"}});
    fixture.AddTable("EVIL", {"Model+Model+Model", "_BMP", "_OUTBMP"}, {{"E1", "/etc/passwd", "x/../../a.bmp"}});
    fixture.Share().LoadProductIndex();
    const CUnit unit = IndoorUnit("E1", "ProdE", "Duct");
    QCOMPARE(unit.GetSeriesBitmapName(), QString());
    QCOMPARE(unit.GetBitmapName(), QString());
    QCOMPARE(unit.GetOutdoorBitmapName(), QString());
}

void TestUnit::pipeDiameters()
{
    IndoorCatalogue catalogue;
    CUnit d36 = IndoorUnit("D36");
    // D36 has a row, so its gas and drain sides replace "old" with an empty text. D99 further down
    // has no row and keeps what it had, though both calls return 1.
    d36.m_szGasDiameter = "old";
    d36.m_szDrainDiameter = "old";
    QCOMPARE(d36.GetPipeDiameters(), 1);
    QCOMPARE(d36.m_szLiquidDiameter, QString("6.35"));
    QCOMPARE(d36.m_szGasDiameter, QString());
    QCOMPARE(d36.m_szDrainDiameter, QString());

    CUnit missing = IndoorUnit("D99");
    missing.m_szLiquidDiameter = "kept";
    QCOMPARE(missing.GetPipeDiameters(), 1);
    QCOMPARE(missing.m_szLiquidDiameter, QString("kept"));
}

void TestUnit::modelSpecs()
{
    IndoorCatalogue catalogue;
    // The letters put in beforehand show which outputs a call wrote. They are set again before the
    // second call because the first one replaced them.
    QString noise = "n", dimension = "d", weight = "w";
    QCOMPARE(CUnit::GetModelSpecs("D36", "IDU", noise, dimension, weight), 1);
    QCOMPARE(noise + '|' + dimension + '|' + weight, QString("35|800x200x450|25"));
    noise = "n", dimension = "d", weight = "w";
    QCOMPARE(CUnit::GetModelSpecs("D99", "IDU", noise, dimension, weight), 1);
    // For an unknown model the noise and weight keep "n" and "w" but the dimension is emptied, so
    // a caller cannot count on all three surviving.
    QCOMPARE(noise + '|' + dimension + '|' + weight, QString("n||w"));
    QCOMPARE(CUnit::GetModelSpecs("D36", "NoSuchTable", noise, dimension, weight), 0);
}

void TestUnit::tableNamesAreNeverSpliced()
{
    ScriptedMessageSink sink;
    IndoorCatalogue catalogue;
    // The index names a table whose name carries a quote and a second statement.
    CUnit hostile = IndoorUnit("D28", "ProdX");
    QCOMPARE(hostile.LoadProductData(), 0);
    QVERIFY(sink.messages.isEmpty());
    // Loading D28 afterwards shows that the indoor table is still there and readable once the odd
    // table name has been tried.
    CUnit d28 = IndoorUnit("D28");
    QCOMPARE(d28.LoadProductData(), 1);
    QCOMPARE(d28.m_szCapacityCoolLoad, QString("2.8"));
}

void TestUnit::walkErrorsNameTheirLookUp()
{
    ScriptedMessageSink sink;
    IndoorCatalogue catalogue;
    CUnit d36 = IndoorUnit("D36");
    // Turned on after the catalogue is built, so the index itself loads normally. The setting lies
    // outside the fixture and must go back to -1, or it would reach later look-ups.
    SetCatalogueWalkFailureForTest(0);
    QCOMPARE(d36.GetBitmapName(), QString());
    QCOMPARE(d36.LoadProductData(), 0);
    QCOMPARE(d36.GetPipeDiameters(), 0);
    SetCatalogueWalkFailureForTest(-1);
    // One message for each failed call, in call order: the picture look-up has its own text, the
    // other two share one.
    QCOMPARE(sink.messages, QStringList({"Database search Error", "Database Find error!",
                                         "Database Find error!"}));
}

void TestUnit::saveAndLoadKeepTheProjectKeys()
{
    CUnit unit = IndoorUnit("D28");
    unit.m_szCapacityCoolLoad = "2.8";
    unit.m_szCapacitySCoolLoad = "2.1";
    unit.m_szCapacityHeatLoad = "3.2";
    unit.m_nStyle = 4;
    unit.m_nFanSpeed = 2;
    unit.m_szNoise = "33";
    unit.m_szLiquidDiameter = "6.35";
    unit.m_dbCoolFactor = 0.9;
    unit.m_szAvailableCoolLoad = "2.5";
    CKeyedTreeWriter file;
    CUnit::Keys().Write(unit, file, QLatin1StringView());
    CKeyedTreeImage image;
    QVERIFY(image.Read(file.Finish()));

    CUnit loaded;
    CUnit::Keys().Read(loaded, image.Root());
    QCOMPARE(loaded.m_szModel, QString("D28"));
    QCOMPARE(loaded.m_szCapacityCoolLoad, QString("2.8"));
    QCOMPARE(loaded.m_szCapacitySCoolLoad, QString("2.1"));
    QCOMPARE(loaded.m_szCapacityHeatLoad, QString("3.2"));
    QCOMPARE(loaded.m_szContents, QString("Duct"));
    QCOMPARE(loaded.m_szProductName, QString("ProdI"));
    QCOMPARE(loaded.m_szRefrigerant, QString("R410A"));
    QCOMPARE(loaded.m_nStyle, 4);
    QCOMPARE(loaded.m_nFanSpeed, 2);
    // The noise, the liquid diameter, the cooling factor and the available load were set before
    // saving but have no key, so the fresh unit keeps its empty texts and its factor of 1.0. Code
    // that needs them after a load must get them again.
    QCOMPARE(loaded.m_szNoise, QString());
    QCOMPARE(loaded.m_szLiquidDiameter, QString());
    QCOMPARE(loaded.m_dbCoolFactor, 1.0);
    QCOMPARE(loaded.m_szAvailableCoolLoad, QString());
}

void TestUnit::loadKeepsFieldsOfMissingKeys()
{
    CIDPEx store;
    // Only the model is stored. Reading replaces it and leaves contents and style alone, so
    // reading into a used unit mixes stored and old values.
    store.SetString("m_szModel", "D36");
    CUnit unit = IndoorUnit("D28");
    unit.m_nStyle = 3;
    CUnit::Keys().Read(unit, ImageOf(store).Root());
    QCOMPARE(unit.m_szModel, QString("D36"));
    QCOMPARE(unit.m_szContents, QString("Duct"));
    QCOMPARE(unit.m_nStyle, 3);
}

void TestUnit::copyFromLeavesFanSpeedAndDetails()
{
    CUnit source = IndoorUnit("D28");
    source.m_nFanSpeed = 1;
    source.m_nStyle = 2;
    source.m_szGasDiameter = "12.7";
    source.m_szNoise = "33";
    source.m_dbHeatFactor = 0.8;
    source.m_szAvailableHeatLoad = "3";
    source.m_pRoom = reinterpret_cast<CRoom*>(&source);  // any address: the room is not owned
    CUnit target;
    // Differs from the source's 1, so that a copied fan speed would show.
    target.m_nFanSpeed = 2;
    QCOMPARE(&target.CopyFrom(source), &target);
    QCOMPARE(target.m_szModel, QString("D28"));
    QCOMPARE(target.m_nStyle, 2);
    QCOMPARE(target.m_szGasDiameter, QString("12.7"));
    QCOMPARE(target.m_pRoom, source.m_pRoom);
    QCOMPARE(target.m_nFanSpeed, 2);
    QCOMPARE(target.m_szNoise, QString());
    QCOMPARE(target.m_dbHeatFactor, 1.0);
    QCOMPARE(target.m_szAvailableHeatLoad, QString());

    const CUnit copy = source;  // a value copy takes everything
    QCOMPARE(copy.m_nFanSpeed, 1);
    QCOMPARE(copy.m_szNoise, QString("33"));
    QCOMPARE(copy.m_dbHeatFactor, 0.8);
}

QTEST_GUILESS_MAIN(TestUnit)
#include "tst_Unit.moc"
