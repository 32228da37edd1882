// A capacity table's entry names its catalogue table with the model's signs turned into "_".
#include "model/units/CapacityTableName.h"

#include <QTest>

class CapacityTableNameTest : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("table");
        // Signs are replaced one for one and runs are not merged: ")/" becomes "__", and the "_"
        // already there stays.
        QTest::newRow("every sign") << "AB-100(8)/X.2_C" << "AB_100_8__X_2_C";
        QTest::newRow("hyphen and bracket") << "ABC-100(X)_C" << "ABC_100_X__C";
        // Blanks are the exception: they are dropped, not turned into "_", so "LVX 224 H_H" closes
        // up to "LVX224H_H".
        QTest::newRow("blanks") << "LVX 224 H_H" << "LVX224H_H";
        QTest::newRow("plain") << "LVX_224H_C" << "LVX_224H_C";
        QTest::newRow("empty") << "" << "";
    }
    void names()
    {
        QFETCH(QString, entry);
        QFETCH(QString, table);
        QCOMPARE(CapacityTableName(entry), table);
    }
};

QTEST_GUILESS_MAIN(CapacityTableNameTest)
#include "tst_CapacityTableName.moc"
