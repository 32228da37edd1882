#include <QTest>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// The English column holds the text shown in English, which is the key unless the key is not
// good English.
const QStringList kLanguages = {"English", "Italian", "Russian", "Spanish", "German", "French",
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

// Keys that hold a figure in the metric units; their texts mark where the program puts the figure
// in the project's units.
const QStringList kKeysWithFigure = {"The indoor unit capacity can't exceed 7.1kW", "Pipe length between 0-1m"};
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
    void englishTexts_data();
    void englishTexts();
    void noBrokenEnglish();
    void englishIsTheLastColumn();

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
        const QString key = rows.value(QStringLiteral("Key")).toString();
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
    QSqlQuery rows(QStringLiteral("SELECT \"Key\" FROM \"_TRANSLATE\" GROUP BY \"Key\" "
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
        const QString key = rows.value(QStringLiteral("Key")).toString();
        const QStringList expected = kKeysWithFigure.contains(key) ? QStringList{"%1"} : Placeholders(key);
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
    row.prepare(QStringLiteral("SELECT \"Russian\" FROM \"_TRANSLATE\" WHERE \"Key\" = ?"));
    row.addBindValue(key);
    QVERIFY2(row.exec(), qPrintable(row.lastError().text()));
    QVERIFY2(row.next(), qPrintable("no row for " + key));
    QCOMPARE(row.value(0).toString(), russian);
}

void TranslationTableTest::englishTexts_data()
{
    // Keys stay as the program writes them; the English users read correct English.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    QTest::newRow("cover") << "This file have been existed,Cover?" << "This file already exists. Replace it?";
    QTest::newRow("unsaved") << "The current project have't been saved,save?"
                             << "The current project has not been saved. Save it?";
    QTest::newRow("congratulation") << "You have successfully completed a air conditioning system selection."
                                    << "You have successfully completed an air conditioning system selection.";
    QTest::newRow("close question") << "Save and exit?" << "Save changes before closing?";
    // The style saves at every step change: its text says so.
    QTest::newRow("save style") << "Save Manual" << "Save at every step";
    QTest::newRow("good key kept") << "Project Name:" << "Project Name:";
    QTest::newRow("new key kept") << "The value of \"%1\" is too long for the project file."
                                  << "The value of \"%1\" is too long for the project file.";
}

void TranslationTableTest::englishTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, english);
    QSqlQuery row(m_db);
    row.prepare(QStringLiteral("SELECT \"English\" FROM \"_TRANSLATE\" WHERE \"Key\" = ?"));
    row.addBindValue(key);
    QVERIFY2(row.exec(), qPrintable(row.lastError().text()));
    QVERIFY2(row.next(), qPrintable("no row for " + key));
    QCOMPARE(row.value(0).toString(), english);
}

void TranslationTableTest::noBrokenEnglish()
{
    // Slips the old English texts were full of: "have't", "have been existed", "a air",
    // "Pls", a comma or full stop running into the next word.
    static const QRegularExpression broken(
        QStringLiteral("have't|have been existed|\\ba [aeiou]|\\bPls\\b|[a-z][,.?][A-Za-z]"));
    QSqlQuery rows(QStringLiteral("SELECT \"English\" FROM \"_TRANSLATE\""), m_db);
    QStringList found;
    while (rows.next()) {
        const QString text = rows.value(0).toString();
        if (broken.match(text).hasMatch())
            found << text;
    }
    // One message is shown untranslated by design, and file patterns are no sentences.
    found.removeAll(QStringLiteral("Pls check drawing page."));
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TranslationTableTest::englishIsTheLastColumn()
{
    // The language look-up takes the first column headed by the language's name, after the key.
    QSqlQuery rows(QStringLiteral("SELECT * FROM \"_TRANSLATE\" LIMIT 1"), m_db);
    QVERIFY(rows.next());
    const QSqlRecord record = rows.record();
    QCOMPARE(record.fieldName(1), QStringLiteral("Key"));
    QCOMPARE(record.fieldName(record.count() - 1), QStringLiteral("English"));
}

QTEST_GUILESS_MAIN(TranslationTableTest)
#include "tst_TranslationTable.moc"
