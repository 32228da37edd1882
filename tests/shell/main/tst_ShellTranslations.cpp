// The main window's own texts have all ten translations in the built catalogue.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

class ShellTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void translated_data();
    void translated();
};

void ShellTranslationsTest::translated_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("russian");
    // The close question's key is English; its Russian text lives in the Russian column.
    QTest::newRow("close question") << "Save and exit?" << "Сохранить и выйти?";
    QTest::newRow("failed save") << "The project could not be saved to this file:"
                                 << "Не удалось сохранить проект в этот файл:";
    QTest::newRow("room without load") << "Load haven't been calculated" << "нагрузка не рассчитана";
    // The save style writes the project at every step change, as its text says in every language.
    QTest::newRow("save style") << "Save Manual" << "Сохранять при каждом шаге";
    QTest::newRow("menu's about entry") << "About" << "О программе";
}

void ShellTranslationsTest::translated()
{
    QFETCH(QString, key);
    const QString name = QStringLiteral("shell-translations");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(LUMRA_BIN_DIR "/Product.db");
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.prepare(QStringLiteral(
            "SELECT \"Italian\", \"Russian\", \"Spanish\", \"German\", \"French\", \"Korean\", \"Turkish\", "
            "\"Polish\", \"Chinese\", \"Portuguese\" FROM \"_TRANSLATE\" WHERE \"Key\" = ?")));
        query.addBindValue(key);
        QVERIFY(query.exec());
        QVERIFY2(query.next(), qPrintable(key));
        for (int column = 0; column < 10; ++column)
            QVERIFY(!query.value(column).toString().trimmed().isEmpty());
        QTEST(query.value(1).toString(), "russian");
    }
    QSqlDatabase::removeDatabase(name);
}

QTEST_GUILESS_MAIN(ShellTranslationsTest)
#include "tst_ShellTranslations.moc"
