// The capacity limits' refusals: the limit or maximum in the project's load unit, rounded as every
// capacity is shown, with the language's text around it.
#include "PipingFixture.h"

#include "foundation/Language.h"
#include "piping/core/UnitCapacityLimits.h"

#include <QTest>

class UnitCapacityLimitsTest : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void translatedRefusals_data();
    void translatedRefusals();
};

void UnitCapacityLimitsTest::refusals_data()
{
    QTest::addColumn<int>("loadUnit");
    QTest::addColumn<QString>("fourWay");
    QTest::addColumn<QString>("msBox");  // of a box taking 14 kW
    const QString box = "The indoor unit capacitay below the MS exceed the MS maximum capacity range.\nMax is: ";
    QTest::newRow("kW") << 0 << "The indoor unit capacity can't exceed 7.1 kW" << box + "14 kW";
    QTest::newRow("W") << 1 << "The indoor unit capacity can't exceed 7100 W" << box + "14000 W";
    QTest::newRow("Btu/h") << 2 << "The indoor unit capacity can't exceed 24200 Btu/h" << box + "47800 Btu/h";
    QTest::newRow("kcal/h") << 3 << "The indoor unit capacity can't exceed 6104.93 Kcal/h" << box + "12037.9 Kcal/h";
}

void UnitCapacityLimitsTest::refusals()
{
    QFETCH(int, loadUnit);
    QFETCH(QString, fourWay);
    QFETCH(QString, msBox);
    PipingFixture f;
    QCOMPARE(FourWayUnitLimitText(loadUnit), fourWay);
    QCOMPARE(MSBoxLimitText(14.0, loadUnit), msBox);
}

void UnitCapacityLimitsTest::translatedRefusals_data()
{
    QTest::addColumn<int>("loadUnit");
    QTest::addColumn<QString>("fourWay");
    QTest::newRow("kW") << 0 << "Мощность внутреннего блока не может превышать 7.1 кВт";
    QTest::newRow("Btu/h") << 2 << "Мощность внутреннего блока не может превышать 24200 БТЕ/ч";
}

void UnitCapacityLimitsTest::translatedRefusals()
{
    QFETCH(int, loadUnit);
    QFETCH(QString, fourWay);
    PipingFixture f;
    f.catalogue.AddTable("_TRANSLATE", {"ID", "English", "Russian"}, {
        {1, "The indoor unit capacity can't exceed 7.1kW", "Мощность внутреннего блока не может превышать %1"},
        {2, "kW", "кВт"},
        {3, "Btu/h", "БТЕ/ч"},
    });
    SetLanguage(QStringLiteral("Russian"));
    QCOMPARE(FourWayUnitLimitText(loadUnit), fourWay);
}

QTEST_GUILESS_MAIN(UnitCapacityLimitsTest)
#include "tst_UnitCapacityLimits.moc"
