// Giving a row a type: the unit takes the type's identity; a type of another series, product or
// refrigerant clears the model with its capacities, the same type keeps it.
#include "selection/core/IndoorTypeChoice.h"

#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"

#include <QTest>

namespace {
CIndexContent Type(const QString& product, const QString& refrigerant, const QString& picture)
{
    CIndexContent type;
    type.m_szProductName = product;
    type.m_szRefrigerant = refrigerant;
    type.m_szBmp = picture;
    type.m_szContents = QStringLiteral("LUMRA VX");
    return type;
}
} // namespace

class IndoorTypeChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void apply_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("same type") << "LUMRA VX" << "Slim Duct" << "R410A" << false;
        QTest::newRow("other series") << "LUMRA VR" << "Slim Duct" << "R410A" << true;
        QTest::newRow("other product") << "LUMRA VX" << "Wall Mounted" << "R410A" << true;
        QTest::newRow("other refrigerant") << "LUMRA VX" << "Slim Duct" << "R32" << true;
    }

    void apply()
    {
        QFETCH(QString, series);
        QFETCH(QString, product);
        QFETCH(QString, refrigerant);
        QFETCH(bool, cleared);
        CRoom room;
        CRowData row;
        row.m_pRoom = &room;
        CUnit& unit = row.m_Unit;
        unit.m_szContents = "LUMRA VX";
        unit.m_szProductName = "Slim Duct";
        unit.m_szRefrigerant = "R410A";
        unit.m_nStyle = 2;
        unit.m_szModel = "LVSD-028";
        unit.m_szCapacityCoolLoad = "2.8";
        unit.m_szCapacityHeatLoad = "3.2";
        unit.m_szCapacitySCoolLoad = "2.1";
        unit.m_szPrice = "700";

        QCOMPARE(ApplyIndoorType(row, Type(product, refrigerant, "iu_x.bmp"), series, 1), cleared);
        QCOMPARE(row.m_szIUStyle, QString("iu_x.bmp"));
        QCOMPARE(unit.m_szContents, series);
        QCOMPARE(unit.m_szProductName, product);
        QCOMPARE(unit.m_szRefrigerant, refrigerant);
        QCOMPARE(unit.m_nStyle, 1);
        QCOMPARE(unit.m_pRoom, &room);
        const QStringList kept{"LVSD-028", "2.8", "3.2", "2.1", "700"};
        QCOMPARE(QStringList({unit.m_szModel, unit.m_szCapacityCoolLoad, unit.m_szCapacityHeatLoad,
                              unit.m_szCapacitySCoolLoad, unit.m_szPrice}),
                 cleared ? QStringList(5, QString()) : kept);
    }
};

QTEST_GUILESS_MAIN(IndoorTypeChoiceTest)
#include "tst_IndoorTypeChoice.moc"
