// The model list's reading of a type's catalogue table, the nearest model to a load (the first of
// equally near ones, within rounding), the load a row's model is chosen for, and a chosen model
// taken into the unit.
#include "selection/core/ModelTable.h"

#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"
#include "SelectionHome.h"

#include <QTest>

namespace {
QList<CModelEntry> Capacities(const QStringList& cool)
{
    QList<CModelEntry> models;
    for (const QString& capacity : cool)
        models.append(CModelEntry{"M" + capacity, capacity, QString(), QString()});
    return models;
}

QStringList Texts(const QList<CModelEntry>& models)
{
    QStringList texts;
    for (const CModelEntry& model : models)
        texts << QStringList{model.m_szModel, model.m_szCool, model.m_szHeat, model.m_szPrice}.join('|');
    return texts;
}
} // namespace

class ModelTableTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheFourColumnsInTableOrder()
    {
        CatalogueFixture catalogue;
        catalogue.AddTable("DUCT", {"ID", "_PRICE", "Capacity+Heating+kW", "Model+Model+Model", "Capacity+Cooling+kW", "Other"},
                           {{1, "0", "2.5", "D-022", "2.2", "x"},
                            {2, "910", "3.2", "D-028", "2.8", "y"},
                            {3, QVariant(), "4.0", "D-036", "3.6", "z"}});
        // A table that names its model column differently, and one whose first field is the model.
        catalogue.AddTable("NOMODEL", {"ID", "model+model+model", "Capacity+Cooling+kW"}, {{1, "N-1", "2.2"}});
        catalogue.AddTable("FIRST", {"Model+Model+Model", "Capacity+Cooling+kW"}, {{"F-1", "2.2"}});
        catalogue.Share();
        ScriptedMessageSink sink;
        QCOMPARE(Texts(ReadModelTable("DUCT")), QStringList({"D-022|2.2|2.5|0", "D-028|2.8|3.2|910", "D-036|3.6|4.0|"}));
        QCOMPARE(ReadModelTable("NOMODEL").size(), 0);
        QCOMPARE(ReadModelTable("FIRST").size(), 0);
        QCOMPARE(ReadModelTable("MISSING").size(), 0);
        QCOMPARE(ReadModelTable("DUCT\" union select 1").size(), 0);
        QVERIFY(sink.messages.isEmpty());
    }

    void nearestModel_data()
    {
        QTest::addColumn<QStringList>("capacities");
        QTest::addColumn<double>("load");
        QTest::addColumn<int>("nearest");
        QTest::newRow("tie takes the first") << QStringList{"2.2", "2.8"} << 2.5 << 0;
        QTest::newRow("tie within rounding") << QStringList{"2.9", "2.7"} << 2.8 << 0;
        QTest::newRow("tie after a farther one") << QStringList{"1.5", "2.2", "2.8", "3.6"} << 2.5 << 1;
        QTest::newRow("exact") << QStringList{"2.2", "2.8", "3.6"} << 2.8 << 1;
        QTest::newRow("above every model") << QStringList{"2.2", "2.8", "3.6"} << 9.0 << 2;
        QTest::newRow("unordered") << QStringList{"5.6", "2.2", "4.5"} << 4.0 << 2;
        QTest::newRow("no capacity text") << QStringList{"", "n/a"} << 2.0 << 0;
        QTest::newRow("no models") << QStringList{} << 2.0 << -1;
    }

    void nearestModel()
    {
        QFETCH(QStringList, capacities);
        QFETCH(double, load);
        QTEST(NearestModel(Capacities(capacities), load), "nearest");
    }

    void findModelTakesTheLast()
    {
        QList<CModelEntry> models = Capacities({"2.2", "2.8", "2.2"});
        QCOMPARE(FindModel(models, "M2.2"), 2);
        QCOMPARE(FindModel(models, "M2.8"), 1);
        QCOMPARE(FindModel(models, "M3.6"), -1);
        QCOMPARE(FindModel(models, QString()), -1);
    }

    // A room's units share its load equally; a row without room brings its own load.
    void loadOfTheChoice()
    {
        CProject project;
        CRoom* room = AddFloor()->AddRoom();
        room->m_szLoad = "6000";
        project.SetRoomRowCount(room, 1);
        QCOMPARE(ModelChoiceLoad(*project.m_RowList[0]), 6.0);
        project.SetRoomRowCount(room, 3);
        project.SortRowList();
        for (const CRowData* row : std::as_const(project.m_RowList))
            QCOMPARE(ModelChoiceLoad(*row), 2.0);
        CRowData roomless;
        roomless.m_szUnitCoolLoad = "3.6";
        QCOMPARE(ModelChoiceLoad(roomless), 3.6);
    }

    void chosenModelTakesItsCatalogueData()
    {
        SelectionHome home;
        CUnit unit;
        unit.m_szContents = "LUMRA VX";
        unit.m_szProductName = "Four-way Cassette";
        unit.m_szRefrigerant = "R410A";
        unit.m_nFanSpeed = 2;
        ApplyChosenModel(unit, CModelEntry{"LV4C-028", "2.8", "3.2", "880"});
        QCOMPARE(unit.m_szModel, QString("LV4C-028"));
        QCOMPARE(unit.m_nFanSpeed, 0);
        QCOMPARE(QStringList({unit.m_szCapacityCoolLoad, unit.m_szCapacityHeatLoad, unit.m_szCapacitySCoolLoad,
                              unit.m_szPrice, unit.m_szAirFlow, unit.m_szNoise}),
                 QStringList({"2.8", "3.2", "2.02", "880", "600/510/420", "34/31/28"}));
    }
};

QTEST_GUILESS_MAIN(ModelTableTest)
#include "tst_ModelTable.moc"
