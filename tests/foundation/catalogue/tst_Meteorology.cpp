// The city list of the weather settings: translated names, look-ups without regard to case.
#include "support/CatalogueFixture.h"
#include "foundation/Language.h"
#include "foundation/catalogue/Meteorology.h"

#include <QTest>

namespace {
// The order here is the order of the values in AddCities. The seasonal names are spelled as the
// table has them, while the record's fields say "Summer".
const QStringList kColumns = {"Nation", "City", "Longitude", "Latitude", "Press", "Velocity",
                              "SummeryDry", "SummeryWet", "WinterDry", "WinterWet"};

// Five rows, of which three are usable: one lacks the city, one the nation. The upper-case row
// repeats the first with zeros, so a longitude of 116.47 proves that the first match was taken.
// The Italian row mixes numbers, a null and empty texts.
void AddCities(CatalogueFixture& fixture)
{
    fixture.AddTable("_Meteorology", kColumns, {
        {"China", "Beijing", "116.47", "39.8", "998.6", "2.6", "33.2", "26.4", "-9.9", "-11"},
        {"China", "", "1", "1", "1", "1", "1", "1", "1", "1"},
        {"", "Nowhere", "1", "1", "1", "1", "1", "1", "1", "1"},
        {"CHINA", "BEIJING", "0", "0", "0", "0", "0", "0", "0", "0"},
        {"Italy", "Roma", 12.5, 41.9, QVariant(), "", "", "", "", ""},
    });
}
} // namespace

// Runs the weather city list against a small "_Meteorology" table. LoadMeteorology takes no
// connection, so a slot must call Share on its fixture before loading; the last slot leaves that
// out on purpose. Loading fills m_arCity, and the look-ups then work on that list. Where names are
// to be translated, the language object must be set before the load.
class TestMeteorology : public QObject {
    Q_OBJECT
private slots:
    void findCity_data();
    void findCity();
    void recordAsStored();
    void namesAreTranslatedWhenRead();
    void nothingBeforeTheMainDialog();
};

// "keep" is the longitude the record holds before the search, so the rows that find nothing also
// check that the record is left untouched.
void TestMeteorology::findCity_data()
{
    QTest::addColumn<QString>("nation");
    QTest::addColumn<QString>("city");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("longitude");
    QTest::newRow("as stored") << "China" << "Beijing" << true << "116.47";
    QTest::newRow("other case finds the first") << "china" << "BEIJING" << true << "116.47";
    // These rows exist in the table, yet even their exact names find nothing, because they were
    // dropped when loading.
    QTest::newRow("row without city skipped") << "China" << "" << false << "keep";
    QTest::newRow("row without nation skipped") << "" << "Nowhere" << false << "keep";
    QTest::newRow("unknown") << "China" << "Roma" << false << "keep";
}

void TestMeteorology::findCity()
{
    QFETCH(QString, nation);
    QFETCH(QString, city);
    QFETCH(bool, found);
    QFETCH(QString, longitude);
    CatalogueFixture fixture;
    AddCities(fixture);
    fixture.Share();
    CMeteorology meteorology;
    meteorology.LoadMeteorology();
    // Five rows stored, two without a full name.
    QCOMPARE(meteorology.m_arCity.size(), 3);
    CITY_PARAMETER record;
    record.m_szLongitude = "keep";
    QCOMPARE(meteorology.FindCity(nation, city, record), found);
    QCOMPARE(meteorology.HasCity(nation, city), found);
    QCOMPARE(record.m_szLongitude, longitude);
    QVERIFY(meteorology.HasNation("italy"));
    QVERIFY(!meteorology.HasNation("Spain"));
}

void TestMeteorology::recordAsStored()
{
    CatalogueFixture fixture;
    AddCities(fixture);
    fixture.Share();
    CMeteorology meteorology;
    meteorology.LoadMeteorology();
    meteorology.LoadMeteorology();  // each load starts afresh
    // Three, not six: the second load replaced the first.
    QCOMPARE(meteorology.m_arCity.size(), 3);
    CITY_PARAMETER record;
    QVERIFY(meteorology.FindCity("China", "Beijing", record));
    // The ten values must land in their own fields; since no two of these are equal, swapped
    // columns would show.
    QCOMPARE(record.m_szPress, QString("998.6"));
    QCOMPARE(record.m_szSummerDry, QString("33.2"));
    QCOMPARE(record.m_szSummerWet, QString("26.4"));
    QCOMPARE(record.m_szWinterDry, QString("-9.9"));
    QCOMPARE(record.m_szWinterWet, QString("-11"));
    QVERIFY(meteorology.FindCity("Italy", "Roma", record));
    // Stored as a number and read back as text.
    QCOMPARE(record.m_szLatitude, QString("41.9"));
    // The same record still held Beijing's "998.6", so a null in the table must overwrite the
    // field and not leave the old value standing.
    QCOMPARE(record.m_szPress, QString());
}

void TestMeteorology::namesAreTranslatedWhenRead()
{
    CatalogueFixture fixture;
    AddCities(fixture);
    fixture.AddTable("_TRANSLATE", {"ID", "English", "Italian"},
                     {{1, "China", "Cina"}, {2, "Beijing", "Pechino"}});
    fixture.Share();
    CLanguage language(fixture.Connection(), "Italian");
    // The 1 is not a count of entries, as the table has two.
    QCOMPARE(language.LoadTranslation(), 1);
    // Has to come before the load, which is when the names are translated.
    SetLanguageObject(&language);
    CMeteorology meteorology;
    meteorology.LoadMeteorology();
    // The translated names live on in the loaded records, so the look-ups below need no language
    // object. Clearing it here also keeps the shared pointer from outliving the local object, and
    // no check in between can return early and skip it.
    SetLanguageObject(nullptr);
    CITY_PARAMETER record;
    QVERIFY(meteorology.FindCity("cina", "pechino", record));
    QCOMPARE(record.m_szNation, QString("Cina"));
    QCOMPARE(record.m_szLongitude, QString("116.47"));
    // The catalogue's own names, as a project made in an English session holds them, find the
    // translated record, and the lists show them translated.
    QVERIFY(meteorology.FindCity("China", "Beijing", record));
    QCOMPARE(record.m_szNation, QString("Cina"));
    QCOMPARE(meteorology.ShownNation("china"), QString("Cina"));
    QCOMPARE(meteorology.ShownCity("China", "Beijing"), QString("Pechino"));
    // The translated nation and the catalogue's own city name may be mixed in one query, in any
    // case.
    QCOMPARE(meteorology.ShownCity("Cina", "BEIJING"), QString("Pechino"));
    // Keys are exact: the upper-case row has no translation and keeps its names.
    QCOMPARE(meteorology.m_arCity[1].m_szNation, QString("CHINA"));
    // A name the catalogue does not know is shown as stored.
    QCOMPARE(meteorology.ShownNation("Atlantis"), QString("Atlantis"));
    QCOMPARE(meteorology.ShownCity("Cina", "Atlantis"), QString("Atlantis"));
}

// Without a shared connection the load must return before it clears the list, so the entry put in
// by hand survives.
void TestMeteorology::nothingBeforeTheMainDialog()
{
    CatalogueFixture fixture;
    AddCities(fixture);
    CMeteorology meteorology;
    CITY_PARAMETER kept;
    kept.m_szNation = kept.m_szCity = "Kept";
    meteorology.m_arCity.append(kept);
    meteorology.LoadMeteorology();
    QCOMPARE(meteorology.m_arCity.size(), 1);
}

QTEST_GUILESS_MAIN(TestMeteorology)
#include "tst_Meteorology.moc"
