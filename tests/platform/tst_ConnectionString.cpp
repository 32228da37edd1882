// Values of connection strings: any path or password must come back as it was written.
#include "platform/ConnectionString.h"

#include <QTest>

class ConnectionStringTest : public QObject {
    Q_OBJECT
private slots:
    void valueComesBack_data();
    void valueComesBack();
    void readsWrittenForms_data();
    void readsWrittenForms();
};

void ConnectionStringTest::valueComesBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain path") << "/opt/lumra/Product.db";
    QTest::newRow("semicolon") << "/home/a;b/Product.db";
    QTest::newRow("key inside") << "/x;Data Source=/etc/passwd";
    QTest::newRow("double quotes") << "/he said \"hi\";/Product.db";
    QTest::newRow("single quote") << "/o'brien/Product.db";
    QTest::newRow("equals") << "/a=b/Product.db";
    QTest::newRow("blanks at the ends") << "  spaced  ";
    QTest::newRow("empty") << "";
}

void ConnectionStringTest::valueComesBack()
{
    QFETCH(QString, value);
    const QString text = "Provider=QSQLITE;Data Source=" + QuoteConnectionStringValue(value)
                       + ";Database Password=" + QuoteConnectionStringValue(value);
    QCOMPARE(ConnectionStringValue(text, "Data Source"), value);
    QCOMPARE(ConnectionStringValue(text, "Database Password"), value);
    QCOMPARE(ConnectionStringValue(text, "Provider"), QString("QSQLITE"));
}

void ConnectionStringTest::readsWrittenForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bare") << "Data Source=/a/b.db;Password=x" << "/a/b.db";
    QTest::newRow("key case and blanks") << " data source = /a/b.db ;x=y" << "/a/b.db";
    QTest::newRow("single quoted") << "Data Source='/a;\"b\"/c.db'" << "/a;\"b\"/c.db";
    QTest::newRow("doubled quote") << "Data Source=\"/a\"\"b.db\"" << "/a\"b.db";
    QTest::newRow("missing") << "Provider=QSQLITE;Password=x" << "";
    QTest::newRow("no equals") << "garbage" << "";
}

void ConnectionStringTest::readsWrittenForms()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ConnectionStringValue(text, "Data Source"), expected);
}

QTEST_GUILESS_MAIN(ConnectionStringTest)
#include "tst_ConnectionString.moc"
