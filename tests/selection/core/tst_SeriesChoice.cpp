// The series and refrigerants the selection page offers, and the record a pair chooses, on the
// delivered catalogue: VRF records are found first, then MULTI, then UNIT.
#include "selection/core/SeriesChoice.h"
#include "SelectionHome.h"

#include <QTest>

// The tests only read the product index, so one home made before the first test serves them all.
class SeriesChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_home = std::make_unique<SelectionHome>(); }
    void cleanupTestCase() { m_home.reset(); }

    void vrfSeriesNames()
    {
        QCOMPARE(VrfSeriesNames(GetHexlonCore()->m_ProductIndex),
                 QStringList({"LUMRA VX", "LUMRA VR", "LUMRA Mini"}));
    }

    // LUMRA Mini has records of all three kinds. Its refrigerants come in the order in which the
    // kinds are searched, and the comparison checks that order too. An unknown series gives an
    // empty list.
    void refrigerantsOfEveryKind()
    {
        const CProductIndex& index = GetHexlonCore()->m_ProductIndex;
        QCOMPARE(RefrigerantsOfSeries(index, "LUMRA Mini"), QStringList({"R410A", "R32", "R290"}));
        QCOMPARE(RefrigerantsOfSeries(index, "LUMRA VX"), QStringList({"R410A"}));
        QCOMPARE(RefrigerantsOfSeries(index, "unknown"), QStringList());
    }

    // The kind is 2 for VRF, 1 for MULTI, 0 for UNIT and -1 when the pair is not found; then name
    // and types are empty as well. LUMRA Mini gives kind 1 with R32 and 0 with R290, so the
    // refrigerant decides which record is taken.
    void choice_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("vrf") << "LUMRA VR" << "R410A" << 2 << "LUMRA VR"
                             << QStringList{"iu_4way_cassette.bmp", "iu_1way_cassette.bmp", "iu_slim_duct.bmp",
                                            "iu_high_static_duct.bmp", "iu_wall_mounted.bmp", "iu_ceiling_floor.bmp",
                                            "iu_fresh_air_duct.bmp"};
        QTest::newRow("multi") << "LUMRA Mini" << "R32" << 1 << "LUMRA Mini"
                               << QStringList{"iu_multi_wall.bmp", "iu_multi_cassette.bmp", "iu_multi_duct.bmp"};
        QTest::newRow("unitary") << "LUMRA Mini" << "R290" << 0 << "LUMRA Mini"
                                 << QStringList{"iu_split_wall.bmp", "iu_split_console.bmp"};
        // R32 exists in the catalogue, but not for this series: both halves of the pair must match
        // the same series.
        QTest::newRow("refrigerant of another series") << "LUMRA VX" << "R32" << -1 << "" << QStringList{};
        QTest::newRow("no series") << "" << "" << -1 << "" << QStringList{};
    }

    void choice()
    {
        QFETCH(QString, series);
        QFETCH(QString, refrigerant);
        const CSeriesChoice choice = FindSeriesChoice(GetHexlonCore()->m_ProductIndex, series, refrigerant);
        QTEST(choice.m_nKind, "kind");
        QTEST(choice.m_szSeries, "name");
        QStringList pictures;
        // The types must be indoor records of the chosen refrigerant. Their pictures are gathered
        // in list order, so a changed order fails too. For a pair not found the loop does not run,
        // and the comparison below expects the empty list.
        for (const CIndexContent& type : choice.m_arTypes) {
            QCOMPARE(type.m_szInOrOut, QString("IN"));
            QCOMPARE(type.m_szRefrigerant, refrigerant);
            pictures << type.m_szBmp;
        }
        QTEST(pictures, "pictures");
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_GUILESS_MAIN(SeriesChoiceTest)
#include "tst_SeriesChoice.moc"
