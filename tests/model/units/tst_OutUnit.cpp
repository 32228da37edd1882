// The outdoor unit: its look-ups on the model row and in "_INDEX", the parts joining combined
// modules, the figures over the modules, and copying and storing.
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"
#include "UnitCatalogue.h"
#include "foundation/CatalogueReader.h"
#include "foundation/FileSystemHelpers.h"
#include "model/storage/KeyedTreeView.h"
#include "model/storage/KeyedTreeWriter.h"
#include "model/units/OutUnit.h"

#include <QTest>

namespace {
// The rows of "ODU" below give their cells in this order, so a column added or moved here needs
// the same change in each of them.
const QStringList kOutdoorColumns = {
    "Model+Model+Model", "_BMP", "_OUTBMP", "_Gasbmp", "MaxIndoorUnitNos+MaxIndoorUnitNos+Pieces",
    "PowerSupply+PowerSupply+V_ph_Hz", "PowerSupply+PowerSupply+VV_ph_Hz", "PIPE", "BRANCH",
    "_GasPipe", "_Model", "_TShaps", "PERMITTEDCALRULE"};

// Sets the fields the look-ups start from and reads no catalogue. Tests change one of them, such
// as the series or the refrigerant, to make a look-up miss.
COutUnit OutdoorUnit(const QString& model)
{
    COutUnit unit;
    unit.m_szModel = model;
    unit.m_szProductName = "ProdO";
    unit.m_szContents = "V5";
    unit.m_szRefrigerant = "R410A";
    return unit;
}

// The outdoor series "V5": combined models in "ODU", their modules in "ODU COMBINATION".
void AddOutdoorCatalogue(CatalogueFixture& fixture)
{
    AddOutdoorIndex(fixture);
    // "V5-18" names three modules, "V5-8" none, and "V5-X" has a count that is not a whole number.
    // An empty cell and an absent row give different results in the tests, so both cases are
    // needed.
    fixture.AddTable("ODU", kOutdoorColumns, {
        {"V5-18", "v18.bmp", "v18o.bmp", "v18g.bmp", "16", "", "380-415V/3/50Hz", "a+b", "J1+J1",
         "28.58", "M8+M10+M99", "T1", "PermA"},
        {"V5-8", "v8.bmp", "", "", "", "220V", "400V", "", "", "", "", "", ""},
        {"V5-X", "", "", "", "12.9", "", "", "", "", "", "M8+M10", "", ""},
    });
    // M99 is left out on purpose although "V5-18" names it. "V5-18" has a row here too, with a
    // bitmap other than the one in "ODU".
    fixture.AddTable("ODU COMBINATION", {"Model+Model+Model", "_BMP",
                                         "Performance+NoiseLevel+dB(A)",
                                         "NetDimension+WxHxD+mm", "NetWeight+NetWeight+kg"}, {
        {"V5-18", "combined.bmp", "", "", ""},
        {"M8", "", "58", "990x1635x790", "200"},
        {"M10", "", "60.4", "1340x1635x790", "260kg"},
    });
    // The tables have to be in the fixture before it is shared and the index loaded from it.
    fixture.Share().LoadProductIndex();
}
} // namespace

class TestOutUnit : public QObject {
    Q_OBJECT
private slots:
    void maxIndoorUnitCount_data();
    void maxIndoorUnitCount();
    void powerSupply();
    void modelRowTexts();
    void cutTableNameLosesItsBlank();
    void seriesFlagsAndRuleNames();
    void connectionParts_data();
    void connectionParts();
    void connectionLengthsStayForTheirModel();
    void combineModulesSkipsMissingModule();
    void combineSingleModuleKeepsFigures();
    void combineWithoutModelsGivesZeros();
    void copyFromOutUnitCopiesBranchesIndependently();
    void saveAndLoadKeepOnlyTheCount();
};

void TestOutUnit::maxIndoorUnitCount_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stored");
    QTest::newRow("sixteen") << "V5-18" << 16 << 16;
    QTest::newRow("empty cell") << "V5-8" << 0 << 0;
    // The cell holds "12.9": reading stops at the point and gives 12, with no rounding to 13.
    QTest::newRow("leading digits") << "V5-X" << 12 << 12;
    // An absent row gives -1, which keeps it apart from the 0 of an empty cell.
    QTest::newRow("model not in table") << "V5-99" << -1 << -1;
}

void TestOutUnit::maxIndoorUnitCount()
{
    QFETCH(QString, model);
    QFETCH(int, result);
    QFETCH(int, stored);
    CatalogueFixture fixture;
    AddOutdoorCatalogue(fixture);
    COutUnit unit = OutdoorUnit(model);
    // A value no row gives, so a look-up that left the field alone would be noticed.
    unit.m_nMaxInUnitCount = 7;
    QCOMPARE(unit.GetMaxIndoorUnitCount(), result);
    QCOMPARE(unit.m_nMaxInUnitCount, stored);

    // With an unknown series the result and the field differ: the call returns 0 but stores -1.
    COutUnit outside = OutdoorUnit(model);
    outside.m_szContents = "Other";
    QCOMPARE(outside.GetMaxIndoorUnitCount(), 0);
    QCOMPARE(outside.m_nMaxInUnitCount, -1);
}

void TestOutUnit::powerSupply()
{
    CatalogueFixture fixture;
    AddOutdoorCatalogue(fixture);
    // This row's V_ph_Hz cell is empty, so the text comes from VV_ph_Hz. "V5-8" below fills both
    // cells, and there V_ph_Hz wins with "220V" over "400V".
    COutUnit v18 = OutdoorUnit("V5-18");
    QCOMPARE(v18.GetPowerSupply(), QString("380-415V/3/50Hz"));
    QCOMPARE(v18.m_szPowerSupply, QString("380-415V/3/50Hz"));
    COutUnit v8 = OutdoorUnit("V5-8");
    QCOMPARE(v8.GetPowerSupply(), QString("220V"));
    COutUnit missing = OutdoorUnit("V5-99");
    // A failed look-up has to clear the earlier text, not leave it standing.
    missing.m_szPowerSupply = "old";
    QCOMPARE(missing.GetPowerSupply(), QString());
    QCOMPARE(missing.m_szPowerSupply, QString());
}

void TestOutUnit::modelRowTexts()
{
    CatalogueFixture fixture;
    AddOutdoorCatalogue(fixture);
    const COutUnit v18 = OutdoorUnit("V5-18");
    QCOMPARE(v18.GetPipeText(), QString("a+b"));
    QCOMPARE(v18.GetBranchText(), QString("J1+J1"));
    QCOMPARE(v18.GetGasPipeText(), QString("28.58"));
    // The text comes back as stored; M99 stays in it although the module table has no such row.
    QCOMPARE(v18.GetModuleModels(), QString("M8+M10+M99"));
    QCOMPARE(v18.GetTShapeText(), QString("T1"));
    QCOMPARE(v18.GetPermittedCalRule(), QString("PermA"));
    // A single-module unit is its own module.
    QCOMPARE(OutdoorUnit("V5-8").GetModuleModels(), QString("V5-8"));
    QCOMPARE(OutdoorUnit("V5-99").GetModuleModels(), QString());
}

void TestOutUnit::cutTableNameLosesItsBlank()
{
    CatalogueFixture fixture;
    AddOutdoorCatalogue(fixture);
    const COutUnit v18 = OutdoorUnit("V5-18");
    // "ODU COMBINATION" cut is "ODU ", read as the table "ODU".
    QCOMPARE(v18.GetBitmapName(), GetBmpFolder() + "v18.bmp");
    QCOMPARE(v18.GetOutdoorBitmapName(), GetBmpFolder() + "v18o.bmp");
    QCOMPARE(v18.GetGasBitmapName(), GetBmpFolder() + "v18g.bmp");
    // This look-up uses the table name uncut, so it finds the "V5-18" row of "ODU COMBINATION" and
    // not the one in "ODU".
    QCOMPARE(v18.GetCombinationBitmapName(), GetBmpFolder() + "combined.bmp");
    QCOMPARE(v18.GetSeriesBitmapName(), GetBmpFolder() + "v5.bmp");
}

void TestOutUnit::seriesFlagsAndRuleNames()
{
    CatalogueFixture fixture;
    AddOutdoorCatalogue(fixture);
    const COutUnit v18 = OutdoorUnit("V5-18");
    QCOMPARE(v18.IsThreePipeSeries(), 1);
    QCOMPARE(v18.IsMP4Series(), 0);
    QCOMPARE(v18.GetPipeCalRuleName(), QString("RuleA"));
    QCOMPARE(v18.GetAdditionalChargeName(), QString("ChargeA"));
    COutUnit other = OutdoorUnit("V5-18");
    // The refrigerant is matched by case, so "r410a" finds no entry: names come back empty and
    // flags 0.
    other.m_szRefrigerant = "r410a";
    QCOMPARE(other.GetPipeCalRuleName(), QString());
    QCOMPARE(other.IsThreePipeSeries(), 0);
}

void TestOutUnit::connectionParts_data()
{
    QTest::addColumn<QString>("pipe");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("branches");
    // Sizes are filled from the last part backwards: "a+b" gives L1 = b and L2 = a. The count adds
    // pipes and branches, here 2 + 2.
    QTest::newRow("two of each") << "a+b" << "J1+J1" << 4 << "b|a|" << "J1 J1";
    // Three pipes and two branches make 5; the empty part between the two plus signs is neither
    // counted nor listed.
    QTest::newRow("three, empty part dropped") << "c+b+a" << "B1++B2" << 5 << "a|b|c" << "B1 B2";
    QTest::newRow("one pipe") << "p1" << "" << 1 << "p1||" << "";
    // Four parts are more than either list takes, and then none is used, not even the first three.
    QTest::newRow("four parts set nothing") << "p1+p2+p3+p4" << "B1+B2+B3+B4" << 0 << "||" << "";
    QTest::newRow("nothing") << "" << "" << 0 << "||" << "";
}

void TestOutUnit::connectionParts()
{
    QFETCH(QString, pipe);
    QFETCH(QString, branch);
    QFETCH(int, count);
    QFETCH(QString, sizes);
    QFETCH(QString, branches);
    CatalogueFixture fixture;
    AddOutdoorIndex(fixture);
    fixture.AddTable("ODU", {"Model+Model+Model", "PIPE", "BRANCH"}, {{"V5-18", pipe, branch}});
    fixture.Share().LoadProductIndex();
    COutUnit unit = OutdoorUnit("V5-18");
    // Leftovers from an earlier load: the branches must be replaced, not added to, and a third
    // pipe size the row does not give must be emptied.
    unit.m_arBranch.append({"stale", 3});
    unit.m_szPipeL3 = "stale";
    // Written straight into the field before any load, this length is not yet tied to the model,
    // so the load resets it to "1.0".
    unit.m_szLengthL1 = "0";
    QCOMPARE(unit.LoadConnectionParts(), count);
    QCOMPARE(unit.m_szPipeL1 + '|' + unit.m_szPipeL2 + '|' + unit.m_szPipeL3, sizes);
    QStringList names;
    for (const CBranch& part : unit.m_arBranch) {
        names << part.m_szName;
        // Equal branches are not merged: "J1+J1" gives two entries of one piece each, not one
        // entry of two.
        QCOMPARE(part.m_nCount, 1);
    }
    QCOMPARE(names.join(' '), branches);
    QCOMPARE(unit.m_szLengthL1 + unit.m_szLengthL2 + unit.m_szLengthL3, QString("1.01.01.0"));
}

void TestOutUnit::connectionLengthsStayForTheirModel()
{
    CatalogueFixture fixture;
    AddOutdoorCatalogue(fixture);
    COutUnit unit = OutdoorUnit("V5-18");
    // Setting the lengths this way ties them to the unit's present model, so even the first load
    // keeps them, the zero included.
    unit.SetConnectionLengths("0.5", "0.75", "0");
    unit.LoadConnectionParts();
    unit.LoadConnectionParts();
    QCOMPARE(unit.m_szLengthL1 + '|' + unit.m_szLengthL2 + '|' + unit.m_szLengthL3, QString("0.5|0.75|0"));
    COutUnit copy;
    // The copy must also take over which model the lengths belong to; without that, its own load
    // would put them back to "1.0".
    copy.CopyFromOutUnit(unit);
    copy.LoadConnectionParts();
    QCOMPARE(copy.m_szLengthL2, QString("0.75"));

    // Lengths typed for one model never carry over to another.
    unit.m_szModel = "V5-8";
    unit.LoadConnectionParts();
    QCOMPARE(unit.m_szLengthL1 + unit.m_szLengthL2 + unit.m_szLengthL3, QString("1.01.01.0"));
    // The load just before has tied the lengths to "V5-8", so a length written directly into the
    // field now survives the next load.
    unit.m_szLengthL2 = "0.25";
    unit.LoadConnectionParts();
    QCOMPARE(unit.m_szLengthL2, QString("0.25"));
}

void TestOutUnit::combineModulesSkipsMissingModule()
{
    CatalogueFixture fixture;
    AddOutdoorCatalogue(fixture);
    COutUnit v18 = OutdoorUnit("V5-18");
    v18.CombineModuleData();
    // The modules give 58 and 60.4. The result is the louder one without its decimals, neither a
    // sum nor the mean of 59.2.
    QCOMPARE(v18.m_szNoise, QString("60"));
    // M99 is not in the table: it adds no weight (not M10's 260 a second time).
    QCOMPARE(v18.m_szWeight, QString("460"));
    // Each module named adds a line, found or not: M99 leaves an empty one, hence the two line
    // ends at the close.
    QCOMPARE(v18.m_szDimension, QString("990x1635x790\n1340x1635x790\n\n"));
}

void TestOutUnit::combineSingleModuleKeepsFigures()
{
    CatalogueFixture fixture;
    AddOutdoorCatalogue(fixture);
    // The "_Model" cell is empty, so the unit counts as its own single module. It has no row in
    // "ODU COMBINATION", and the figures it already holds must stay.
    COutUnit v8 = OutdoorUnit("V5-8");
    v8.m_szNoise = "55";
    v8.m_szWeight = "120";
    v8.m_szDimension = "900x1300x400";
    v8.CombineModuleData();
    QCOMPARE(v8.m_szNoise + v8.m_szWeight + v8.m_szDimension, QString("55120900x1300x400"));
}

void TestOutUnit::combineWithoutModelsGivesZeros()
{
    CatalogueFixture fixture;
    AddOutdoorCatalogue(fixture);
    // No row means no module names at all, unlike the single module above: the old figures are
    // replaced by "0" and an empty dimension.
    COutUnit missing = OutdoorUnit("V5-99");
    missing.m_szNoise = "55";
    missing.m_szDimension = "900x1300x400";
    missing.CombineModuleData();
    QCOMPARE(missing.m_szNoise, QString("0"));
    QCOMPARE(missing.m_szWeight, QString("0"));
    QCOMPARE(missing.m_szDimension, QString());
}

void TestOutUnit::copyFromOutUnitCopiesBranchesIndependently()
{
    COutUnit source = OutdoorUnit("V5-18");
    source.m_arBranch = {{"J1", 1}, {"J2", 1}};
    source.m_nMaxInUnitCount = 16;
    source.m_szPowerSupply = "400V";
    source.m_szPipeL2 = "22.22";
    source.m_szLengthL2 = "2.5";
    source.m_PipeCalRule.m_szRuleName = "RuleA";
    source.m_PipeCalRule.m_arMP2BranchParts = {"J1"};
    source.m_PipeCalRule.m_arRows.append(CPipeDimension());
    source.m_nFanSpeed = 1;
    COutUnit target;
    // More branches than the source has, so a copy that appended or overwrote entry by entry would
    // leave a wrong size.
    target.m_arBranch = {{"X1", 1}, {"X2", 1}, {"X3", 1}};
    QCOMPARE(&target.CopyFromOutUnit(source), &target);
    // Changed after the copy: the target must still read "J1", which shows that the lists are
    // independent.
    source.m_arBranch[0].m_szName = "changed";
    QCOMPARE(target.m_arBranch.size(), 2);
    QCOMPARE(target.m_arBranch[0].m_szName, QString("J1"));
    QCOMPARE(target.m_nMaxInUnitCount, 16);
    QCOMPARE(target.m_szPowerSupply, QString("400V"));
    QCOMPARE(target.m_szPipeL2 + target.m_szLengthL2, QString("22.222.5"));
    QCOMPARE(target.m_PipeCalRule.m_szRuleName, QString("RuleA"));
    QCOMPARE(target.m_PipeCalRule.m_arMP2BranchParts, QStringList{"J1"});
    // Of the pipe rule, the name and the branch parts are copied but the rows are not.
    QVERIFY(target.m_PipeCalRule.m_arRows.isEmpty());
    QCOMPARE(target.m_szModel, QString("V5-18"));
    // The fan speed is not part of this copy: the source has 1 and the target keeps its 0.
    QCOMPARE(target.m_nFanSpeed, 0);
}

void TestOutUnit::saveAndLoadKeepOnlyTheCount()
{
    COutUnit unit = OutdoorUnit("V5-18");
    unit.m_nMaxInUnitCount = 16;
    unit.m_szPowerSupply = "400V";
    unit.m_szPipeL1 = "a";
    unit.m_arBranch = {{"J1", 1}};
    unit.m_nFanSpeed = 2;
    CKeyedTreeWriter file;
    unit.Write(file);
    CKeyedTreeImage image;
    QVERIFY(image.Read(file.Finish()));
    qint32 count = 0;
    // The count is stored directly under the root, by the field's own name.
    QVERIFY(image.Root().Child(QByteArrayView("m_nMaxInUnitCount")).ReadInt(count));
    QCOMPARE(count, 16);

    COutUnit loaded;
    loaded.Read(image.Root());
    QCOMPARE(loaded.m_nMaxInUnitCount, 16);
    QCOMPARE(loaded.m_szModel, QString("V5-18"));
    QCOMPARE(loaded.m_nFanSpeed, 2);
    // What the catalogue supplies is not stored: power supply, pipe sizes and branches come back
    // empty and the length at its default "1.0", until they are looked up again. The model and the
    // fan speed are stored.
    QCOMPARE(loaded.m_szPowerSupply, QString());
    QCOMPARE(loaded.m_szPipeL1, QString());
    QCOMPARE(loaded.m_szLengthL1, QString("1.0"));
    QVERIFY(loaded.m_arBranch.isEmpty());
    QCOMPARE(loaded.IsOutUnit(), 1);
    // A plain CUnit answers 0, so the 1 above does tell an outdoor unit apart.
    QCOMPARE(CUnit().IsOutUnit(), 0);
}

QTEST_GUILESS_MAIN(TestOutUnit)
#include "tst_OutUnit.moc"
