// The outdoor units a system is offered (the series' own, never another series'), the series
// shown first, the models of a series, and what a pick gives the system's outdoor unit.
#include "selection/core/OutdoorSeries.h"

#include "OutdoorSystems.h"
#include "SelectionHome.h"
#include "foundation/HexlonCore.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "support/ScriptedMessageSink.h"

#include <QTest>

namespace {
QStringList ProductNames(const QList<CIndexContent>& series)
{
    QStringList names;
    for (const CIndexContent& entry : series)
        names << entry.m_szProductName;
    return names;
}

CIndexContent Series(const QString& product, const QString& contents, const QString& refrigerant)
{
    return GetHexlonCore()->m_ProductIndex.FindContentInSeries(product, contents, refrigerant);
}
} // namespace

class OutdoorSeriesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_home = std::make_unique<SelectionHome>(); }
    void cleanupTestCase() { m_home.reset(); }

    void seriesOfASystem_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("VRF heat pump") << 2 << "LUMRA VX" << "R410A" << QStringList{"VX Heat Pump Outdoor Unit"};
        QTest::newRow("VRF heat recovery") << 2 << "LUMRA VR" << "R410A" << QStringList{"VR Heat Recovery Outdoor Unit"};
        QTest::newRow("VRF name in other case") << 2 << "lumra vx" << "R410A" << QStringList{"VX Heat Pump Outdoor Unit"};
        QTest::newRow("mini VRF") << 2 << "LUMRA Mini" << "R410A" << QStringList{"Mini VRF Outdoor Unit"};
        QTest::newRow("multi") << 1 << "LUMRA Mini" << "R32" << QStringList{"Multi Outdoor Unit"};
        QTest::newRow("unitary") << 0 << "LUMRA Mini" << "R290" << QStringList{"Split Outdoor Unit"};
        QTest::newRow("multi of a VRF series") << 1 << "LUMRA VX" << "R410A" << QStringList();
        QTest::newRow("VRF of a multi series") << 2 << "LUMRA Mini" << "R32" << QStringList();
        QTest::newRow("other refrigerant") << 2 << "LUMRA VX" << "R22" << QStringList();
        QTest::newRow("no series") << -1 << "" << "" << QStringList();
    }
    void seriesOfASystem()
    {
        QFETCH(int, style);
        QFETCH(QString, contents);
        QFETCH(QString, refrigerant);
        QFETCH(QStringList, offered);
        CUnitSystem system(style);
        system.m_szContents = contents;
        system.m_szRefrigerant = refrigerant;
        const QList<CIndexContent> series = OutdoorSeriesOf(GetHexlonCore()->m_ProductIndex, system);
        QCOMPARE(ProductNames(series), offered);
        for (const CIndexContent& entry : series)
            QCOMPARE(entry.m_szInOrOut, QString("OUT"));
    }

    void seriesShownFirst()
    {
        CIndexContent a, b, c;
        a.m_szProductName = "A";
        b.m_szProductName = "B";
        c.m_szProductName = "A";
        QCOMPARE(ChosenOutdoorSeries({a, b, c}, "A"), 2);
        QCOMPARE(ChosenOutdoorSeries({a, b, c}, "B"), 1);
        QCOMPARE(ChosenOutdoorSeries({a, b, c}, "C"), 0);
        QCOMPARE(ChosenOutdoorSeries({}, "A"), -1);
    }

    void modelsOfASeries()
    {
        // The index names the combination table; the models are read from the table before it.
        const QList<CModelEntry> models =
            ReadOutdoorModels(Series("VX Heat Pump Outdoor Unit", "LUMRA VX", "R410A"));
        QCOMPARE(models.size(), 27);
        QCOMPARE(models.first().m_szModel, QString("LVX-224H"));
        QCOMPARE(models.first().m_szCool, QString("22.4"));
        QCOMPARE(models.first().m_szHeat, QString("25.0"));
        ScriptedMessageSink sink;
        CIndexContent missing;
        missing.m_szTableName = "NO_SUCH_TABLE";
        QVERIFY(ReadOutdoorModels(missing).isEmpty());
        QVERIFY(sink.messages.isEmpty());
    }

    void pickGivesTheOutdoorUnit_data()
    {
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("three");
        QTest::addColumn<int>("mp4");
        QTest::addColumn<int>("maximum");
        QTest::newRow("heat pump") << "LUMRA VX" << "VX Heat Pump Outdoor Unit" << "LVX-280H" << 0 << 1 << 16;
        QTest::newRow("heat recovery") << "LUMRA VR" << "VR Heat Recovery Outdoor Unit" << "LVR-224R" << 1 << 0 << 13;
    }
    void pickGivesTheOutdoorUnit()
    {
        QFETCH(QString, contents);
        QFETCH(QString, product);
        QFETCH(QString, model);
        QFETCH(int, three);
        QFETCH(int, mp4);
        QFETCH(int, maximum);
        CProject project;
        CUnitSystem* system = AddSystem(project, "A", 2, contents);
        system->m_bIsThree = 1 - three;
        system->m_bIsMP4 = 1 - mp4;
        const CIndexContent series = Series(product, contents, "R410A");
        AssignOutdoorUnit(*system, series, CModelEntry{model, "28.0", "31.5", "9400"});
        const COutUnit& unit = system->m_OutUnit;
        QCOMPARE(unit.m_szProductName, product);
        QCOMPARE(unit.m_szContents, contents);
        QCOMPARE(unit.m_szRefrigerant, QString("R410A"));
        QCOMPARE(unit.m_szModel, model);
        QCOMPARE(unit.m_szCapacityCoolLoad, QString("28.0"));
        QCOMPARE(unit.m_szCapacityHeatLoad, QString("31.5"));
        QCOMPARE(system->m_bIsThree, three);
        QCOMPARE(system->m_bIsMP4, mp4);
        QCOMPARE(unit.m_nMaxInUnitCount, maximum);
    }

    void anotherModelIsNotCalculated()
    {
        CProject project;
        CUnitSystem* system = AddSystem(project, "A");
        const CIndexContent series = Series("VX Heat Pump Outdoor Unit", "LUMRA VX", "R410A");
        AssignOutdoorUnit(*system, series, CModelEntry{"LVX-224H", "22.4", "25.0", ""});
        system->SetCalculated(true);
        AssignOutdoorUnit(*system, series, CModelEntry{"LVX-224H", "22.4", "25.0", ""});
        QVERIFY(system->IsCalculated());
        AssignOutdoorUnit(*system, series, CModelEntry{"LVX-280H", "28.0", "31.5", ""});
        QVERIFY(!system->IsCalculated());
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_MAIN(OutdoorSeriesTest)
#include "tst_OutdoorSeries.moc"
