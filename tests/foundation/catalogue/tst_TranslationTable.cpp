#include <QtTest>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QStringList kLanguages = {"Italian", "Russian", "Spanish", "German", "French",
                                "Korean", "Turkish", "Polish", "Chinese", "Portuguese"};

// Placeholders a translation must carry over unchanged, in any order.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%[0-9]|%[-+ #0]*[0-9]*(\\.[0-9]+)?[sdfg]"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}
} // namespace

class TranslationTableTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyLanguageFilled();
    void noKeyWithTwoTexts();
    void placeholdersKept();
    void englishKeysForRussianResourceTexts_data();
    void englishKeysForRussianResourceTexts();

private:
    QSqlDatabase m_db;
};

void TranslationTableTest::initTestCase()
{
    const QString path = QStringLiteral(LUMRA_BIN_DIR "/Product.db");
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + " is missing; build the catalogue first"));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("translations"));
    m_db.setDatabaseName(path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY2(m_db.open(), qPrintable(m_db.lastError().text()));
    QSqlQuery count(QStringLiteral("SELECT COUNT(*) FROM \"_TRANSLATE\""), m_db);
    QVERIFY(count.next());
    QVERIFY2(count.value(0).toInt() > 0, "the translation table is empty");
}

void TranslationTableTest::cleanupTestCase()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("translations"));
}

void TranslationTableTest::everyLanguageFilled()
{
    QSqlQuery rows(QStringLiteral("SELECT * FROM \"_TRANSLATE\""), m_db);
    QStringList gaps;
    while (rows.next()) {
        const QString key = rows.value(QStringLiteral("English")).toString();
        if (key.trimmed().isEmpty())
            gaps << QStringLiteral("a row without its English key");
        for (const QString& language : kLanguages) {
            if (rows.value(language).toString().trimmed().isEmpty())
                gaps << key + " / " + language;
        }
    }
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join('\n')));
}

void TranslationTableTest::noKeyWithTwoTexts()
{
    QStringList columns = kLanguages;
    for (QString& column : columns)
        column = '"' + column + '"';
    QSqlQuery rows(QStringLiteral("SELECT \"English\" FROM \"_TRANSLATE\" GROUP BY \"English\" "
                                  "HAVING COUNT(DISTINCT %1) > 1")
                       .arg(columns.join(QStringLiteral(" || char(31) || "))),
                   m_db);
    QVERIFY2(rows.isActive(), qPrintable(rows.lastError().text()));
    QStringList clashes;
    while (rows.next())
        clashes << rows.value(0).toString();
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
}

void TranslationTableTest::placeholdersKept()
{
    QSqlQuery rows(QStringLiteral("SELECT * FROM \"_TRANSLATE\""), m_db);
    QStringList broken;
    while (rows.next()) {
        const QString key = rows.value(QStringLiteral("English")).toString();
        const QStringList expected = Placeholders(key);
        for (const QString& language : kLanguages) {
            if (Placeholders(rows.value(language).toString()) != expected)
                broken << key + " / " + language;
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
}

void TranslationTableTest::englishKeysForRussianResourceTexts_data()
{
    // The unit, auto-save and schedule dialogs show these texts in Russian only; the program asks
    // for them by English key, so Russian users see the same wording.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("russian");
    QTest::newRow("close question") << "Save and exit?" << QString::fromUtf8("Сохранить и выйти?");
    QTest::newRow("cancel") << "Cancel" << QString::fromUtf8("Отмена");
    QTest::newRow("kW") << "kW" << QString::fromUtf8("кВт");
    QTest::newRow("W") << "W" << QString::fromUtf8("Вт");
    QTest::newRow("Btu/h") << "Btu/h" << QString::fromUtf8("БТЕ/ч");
    QTest::newRow("kcal/h") << "kcal/h" << QString::fromUtf8("ккал/ч");
    QTest::newRow("metre") << "m" << QString::fromUtf8("м");
    QTest::newRow("yes") << "YES" << QString::fromUtf8("ДА");
    QTest::newRow("no") << "NO" << QString::fromUtf8("НЕТ");
    QTest::newRow("set") << "Set" << QString::fromUtf8("Задать");
}

void TranslationTableTest::englishKeysForRussianResourceTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, russian);
    QSqlQuery row(m_db);
    row.prepare(QStringLiteral("SELECT \"Russian\" FROM \"_TRANSLATE\" WHERE \"English\" = ?"));
    row.addBindValue(key);
    QVERIFY2(row.exec(), qPrintable(row.lastError().text()));
    QVERIFY2(row.next(), qPrintable("no row for " + key));
    QCOMPARE(row.value(0).toString(), russian);
}

QTEST_GUILESS_MAIN(TranslationTableTest)
#include "tst_TranslationTable.moc"
