#include "platform/AdoConnection.h"
#include "platform/AdoRecordSet.h"
#include "support/FixtureDatabase.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

class AdoRecordSetTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void valueText_data();
    void valueText();
    void missingFileFailsWithoutCreatingIt();
    void nonDatabaseFileFails();
    void openResults_data();
    void openResults();
    void rowsInStoredOrderAndMoves();
    void missingColumnLeavesOutputUnchanged();
    void namesCompareWithoutCase();
    void closedSetReportsFailure();
    void boundValues();
    void readOnlyConnectionRefusesWrites();
    void editsAreStored();
    void deletedRowIsSkipped();
    void connectionsAreIndependentAndRemovedOnClose();

private:
    QString m_path;
    QTemporaryDir m_dir;
};

void AdoRecordSetTest::init()
{
    m_path = m_dir.filePath(QStringLiteral("%1.db").arg(QTest::currentTestFunction()));
    QFile::remove(m_path);
    CreateFixtureDatabase(m_path, {
        "create table \"Values\" (\"Name\" TEXT, \"Real\" REAL, \"Whole\" INTEGER, \"Text\" TEXT, \"Blob\" BLOB)",
        "insert into \"Values\" values ('null', NULL, NULL, NULL, NULL)",
        "insert into \"Values\" values ('thousand', 1000.0, 9007199254740993, '9.520', x'00')",
        "insert into \"Values\" values ('eighth', 0.125, -5, 'ein Text', NULL)",
        "insert into \"Values\" values ('million', 1234567.0, 0, '', NULL)",
        "insert into \"Values\" values ('text in real', '9.520', 12, 'x', NULL)",
        "create table \"Empty\" (\"A\" TEXT)",
        "create table \"Units\" (\"Model+Model+Model\" TEXT, \"Capacity+Cooling+kW\" TEXT)",
        "insert into \"Units\" values ('C', '3.6'), ('A', '2.2'), ('B', '2.8')",
    });
}

void AdoRecordSetTest::valueText_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    QTest::newRow("null real") << "null" << "Real" << "";
    QTest::newRow("null text") << "null" << "Text" << "";
    QTest::newRow("null whole") << "null" << "Whole" << "";
    QTest::newRow("real 1000") << "thousand" << "Real" << "1000";
    QTest::newRow("real 0.125") << "eighth" << "Real" << "0.125";
    QTest::newRow("real 1234567") << "million" << "Real" << "1.23457e+06";
    QTest::newRow("64-bit whole") << "thousand" << "Whole" << "9007199254740993";
    QTest::newRow("negative whole") << "eighth" << "Whole" << "-5";
    QTest::newRow("text keeps its zeros") << "thousand" << "Text" << "9.520";
    QTest::newRow("empty text") << "million" << "Text" << "";
    QTest::newRow("number text in a real column") << "text in real" << "Real" << "9.52";
    QTest::newRow("other kinds") << "thousand" << "Blob" << "UN_KNOW";
}

void AdoRecordSetTest::valueText()
{
    QFETCH(QString, row);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path)));
    CAdoRecordSet rs(&connection);
    QCOMPARE(rs.Open("select * From \"Values\" where \"Name\" = ?", {row}), 1);
    QString value = "unchanged";
    QCOMPARE(rs.GetFieldValue(column, value), 1);
    QCOMPARE(value, expected);
}

void AdoRecordSetTest::missingFileFailsWithoutCreatingIt()
{
    const QString missing = m_dir.filePath("missing.db");
    CAdoConnection connection;
    QVERIFY(!connection.Open(FixtureConnectionString(missing)));
    QVERIFY(!connection.IsOpen());
    QVERIFY(!QFile::exists(missing));
    const QString error = connection.GetLastErrorText();
    QVERIFY(error.startsWith("Description: "));
    QVERIFY(error.contains("\r\n\r\nState: "));
    QVERIFY(error.endsWith(", Source: QSQLITE\r\n"));
    QCOMPARE(connection.GetLastErrorText(), QString());
}

void AdoRecordSetTest::nonDatabaseFileFails()
{
    const QString path = m_dir.filePath("text.db");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    for (auto mode : {CAdoConnection::ReadOnly, CAdoConnection::Writable}) {
        CAdoConnection connection;
        QVERIFY(!connection.Open(FixtureConnectionString(path), mode));
        QVERIFY(!connection.IsOpen());
        QCOMPARE(connection.GetLastErrorText().count("Description: "), 1);
    }
}

void AdoRecordSetTest::openResults_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("errorKept");
    QTest::newRow("rows") << "select * From \"Units\"" << 1 << false;
    QTest::newRow("empty table") << "select * From \"Empty\"" << 0 << false;
    QTest::newRow("missing table") << "select * From \"_Nothing\"" << -1 << true;
    QTest::newRow("bad text") << "select from where" << -1 << true;
}

void AdoRecordSetTest::openResults()
{
    QFETCH(QString, sql);
    QFETCH(int, result);
    QFETCH(bool, errorKept);
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path)));
    CAdoRecordSet rs(&connection);
    QCOMPARE(rs.Open(sql), result);
    QCOMPARE(rs.IsEOF(), result != 1);
    QCOMPARE(!connection.GetLastErrorText().isEmpty(), errorKept);
}

void AdoRecordSetTest::rowsInStoredOrderAndMoves()
{
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path)));
    CAdoRecordSet rs(&connection);
    QCOMPARE(rs.Open("select * From \"Units\""), 1);
    QCOMPARE(rs.GetFieldCount(), 2);
    QCOMPARE(rs.GetFieldName(0), QString("Model+Model+Model"));
    QCOMPARE(rs.GetFieldName(2), QString());
    QStringList models;
    QCOMPARE(rs.MoveFirst(), 1);
    while (!rs.IsEOF()) {
        QString model;
        QCOMPARE(rs.GetFieldValue(0, model), 1);
        models << model;
        QCOMPARE(rs.MoveNext(), 1);
    }
    QCOMPARE(models, QStringList({"C", "A", "B"}));
    QCOMPARE(rs.MoveNext(), 0);
    QString value = "kept";
    QCOMPARE(rs.GetFieldValue(0, value), 0);
    QCOMPARE(value, QString("kept"));
    QCOMPARE(rs.MoveLast(), 1);
    QCOMPARE(rs.GetFieldValue("Capacity+Cooling+kW", value), 1);
    QCOMPARE(value, QString("2.8"));

    CAdoRecordSet empty(&connection);
    QCOMPARE(empty.Open("select * From \"Empty\""), 0);
    QCOMPARE(empty.MoveFirst(), 0);
    QCOMPARE(empty.MoveLast(), 0);
    QCOMPARE(empty.MoveNext(), 0);
    QCOMPARE(empty.GetFieldCount(), 1);
}

void AdoRecordSetTest::missingColumnLeavesOutputUnchanged()
{
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path)));
    CAdoRecordSet rs(&connection);
    QCOMPARE(rs.Open("select * From \"Units\""), 1);
    QString value = "kept";
    QCOMPARE(rs.GetFieldValue("Capacity+Heating+kW", value), 0);
    QCOMPARE(rs.GetFieldValue(7, value), 0);
    QCOMPARE(rs.GetFieldValue(-1, value), 0);
    QCOMPARE(value, QString("kept"));
}

void AdoRecordSetTest::namesCompareWithoutCase()
{
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path)));
    CAdoRecordSet rs(&connection);
    QCOMPARE(rs.Open("select * From \"Units\""), 1);
    QString value;
    QCOMPARE(rs.GetFieldValue("capacity+COOLING+kw", value), 1);
    QCOMPARE(value, QString("3.6"));
}

void AdoRecordSetTest::closedSetReportsFailure()
{
    CAdoRecordSet noConnection;
    QCOMPARE(noConnection.Open("select * From \"Units\""), -1);
    QCOMPARE(noConnection.GetFieldCount(), -1);
    QVERIFY(noConnection.IsEOF());

    CAdoConnection closed;
    CAdoRecordSet rs(&closed);
    QCOMPARE(rs.Open("select * From \"Units\""), -1);
    QCOMPARE(rs.MoveFirst(), 0);
    QCOMPARE(rs.AddNew(), 0);
}

void AdoRecordSetTest::boundValues()
{
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path)));
    CAdoRecordSet rs(&connection);
    // A value that would break a spliced statement is only ever a value.
    QCOMPARE(rs.Open("select * From \"Units\" where \"Model+Model+Model\" = ?", {"A' or '1'='1"}), 0);
    QCOMPARE(rs.Open("select * From \"Units\" where \"Model+Model+Model\" > ?", {"A"}), 1);
    QCOMPARE(rs.GetRecordCount(), 2);
}

void AdoRecordSetTest::readOnlyConnectionRefusesWrites()
{
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path)));
    QVERIFY(!connection.IsWritable());
    CAdoRecordSet rs(&connection);
    QCOMPARE(rs.OpenTable("Units"), 1);
    QCOMPARE(rs.AddNew(), 1);
    rs.SetFieldValue(0, "D");
    QCOMPARE(rs.Update(), 0);
    QVERIFY(!connection.GetLastErrorText().isEmpty());
    QCOMPARE(rs.MoveFirst(), 0);  // the refused row is still pending
    rs.CancelUpdate();
    QCOMPARE(rs.MoveLast(), 1);
    QString value;
    rs.GetFieldValue(0, value);
    QCOMPARE(value, QString("B"));
    rs.SetFieldValue(0, "Z");
    QCOMPARE(rs.Update(), 0);
    rs.CancelUpdate();
    rs.GetFieldValue(0, value);
    QCOMPARE(value, QString("B"));

    CAdoRecordSet check(&connection);
    QCOMPARE(check.Open("select * From \"Units\""), 1);
    QCOMPARE(check.GetRecordCount(), 3);
}

void AdoRecordSetTest::editsAreStored()
{
    {
        CAdoConnection connection;
        QVERIFY(connection.Open(FixtureConnectionString(m_path), CAdoConnection::Writable));
        CAdoRecordSet rs(&connection);
        QCOMPARE(rs.OpenTable("Units"), 1);
        QCOMPARE(rs.GetFieldCount(), 2);
        QCOMPARE(rs.AddNew(), 1);
        rs.SetFieldValue(0, "D");
        rs.SetFieldValue(1, "4.5");
        QCOMPARE(rs.Update(), 1);
        QCOMPARE(rs.MoveFirst(), 1);
        rs.SetFieldValue(1, "3.70");
        QCOMPARE(rs.Update(), 1);
        QCOMPARE(rs.AddNew(), 1);
        rs.SetFieldValue(0, "E");
        QCOMPARE(rs.MoveFirst(), 1);  // moving stores the pending row
    }
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path)));
    CAdoRecordSet rs(&connection);
    QCOMPARE(rs.Open("select * From \"Units\""), 1);
    QStringList rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QString model, capacity;
        rs.GetFieldValue(0, model);
        rs.GetFieldValue(1, capacity);
        rows << model + "=" + capacity;
    }
    QCOMPARE(rows, QStringList({"C=3.70", "A=2.2", "B=2.8", "D=4.5", "E="}));
}

void AdoRecordSetTest::deletedRowIsSkipped()
{
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path), CAdoConnection::Writable));
    CAdoRecordSet rs(&connection);
    QCOMPARE(rs.OpenTable("Units"), 1);
    QCOMPARE(rs.MoveNext(), 1);
    QCOMPARE(rs.Delete(), 1);
    QString value = "kept";
    QCOMPARE(rs.GetFieldValue(0, value), 0);
    QCOMPARE(rs.Delete(), 0);
    QCOMPARE(rs.MoveNext(), 1);
    QCOMPARE(rs.GetFieldValue(0, value), 1);
    QCOMPARE(value, QString("B"));
    QCOMPARE(rs.GetRecordCount(), 2);

    CAdoRecordSet plain(&connection);
    QCOMPARE(plain.Open("select * From \"Units\""), 1);
    QCOMPARE(plain.GetRecordCount(), 2);
    QCOMPARE(plain.Delete(), 0);  // a set not opened on a table cannot edit
}

void AdoRecordSetTest::connectionsAreIndependentAndRemovedOnClose()
{
    const QStringList before = QSqlDatabase::connectionNames();
    const QString other = CreateFixtureDatabase(m_dir.filePath("other.db"), {"create table \"Units\" (\"X\" TEXT)"});
    CAdoConnection first;
    CAdoConnection second;
    QVERIFY(first.Open(FixtureConnectionString(m_path)));
    QVERIFY(second.Open(FixtureConnectionString(other)));
    CAdoRecordSet a(&first);
    CAdoRecordSet b(&second);
    QCOMPARE(a.Open("select * From \"Units\""), 1);
    QCOMPARE(b.Open("select * From \"Units\""), 0);
    QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 2);
    first.Close();
    QVERIFY(!first.IsOpen());
    QVERIFY(second.IsOpen());
    QCOMPARE(a.Open("select * From \"Units\""), -1);
    second.Close();
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

QTEST_GUILESS_MAIN(AdoRecordSetTest)
#include "tst_AdoRecordSet.moc"
