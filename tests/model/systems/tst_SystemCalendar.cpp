// A system's operating calendar in the project file: what was planned comes back, a file
// without it gives the defaults, and any prices fit the file's values.
#include "model/project/Project.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/systems/SystemCalendar.h"
#include "model/systems/UnitSystem.h"
#include "support/ScriptedMessageSink.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// A project of one system, saved; false when the save failed.
bool SaveSystem(const QString& path, const std::function<void(CUnitSystem&)>& plan)
{
    CProject project;
    auto* system = new CUnitSystem(2);
    system->m_szSystemName = QStringLiteral("North");
    project.m_arSystem.append(system);
    // The plan changes a system that still holds its default calendar, so what it leaves alone is
    // saved as default.
    plan(*system);
    return project.SaveProject(path);
}

// System0 is the first and only system that SaveSystem adds. As this is a char array, it must be
// wrapped in QString before other parts are joined to it with +.
const char kCalendarKey[] = "UnitSystem\\System0\\Calendar";
} // namespace

class SystemCalendarTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void plannedCalendarComesBack();
    void defaultCalendarIsNotWritten();
    void distinctPricesFitTheValues();
    void damagedDaysKeepTheDefaults_data();
    void damagedDaysKeepTheDefaults();
    void copyTakesTheCalendar();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Lives as long as the test object, so messages pile up across tests unless a test clears
    // them.
    ScriptedMessageSink m_sink;
};

void SystemCalendarTest::init()
{
    // Replacing the pointer deletes the former directory with its files, so each test and each
    // data row starts with an empty one.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void SystemCalendarTest::plannedCalendarComesBack()
{
    const QString path = m_dir->filePath("planned.csp");
    QVERIFY(SaveSystem(path, [](CUnitSystem& system) {
        // The schedule is one week in hours, with Monday as day 0: 5 * 24 + 10 = 130 is the
        // eleventh hour of Saturday.
        system.m_dbSchedule[5 * 24 + 10] = 1.0;   // a Saturday hour
        system.m_dbSchedule[8] = 0.0;
        system.m_dbHourFactor[100] = 1.25;
        // The last hour of a year of 365 days, 365 * 24 - 1, to catch a list that is cut short.
        system.m_dbHourFactor[8759] = 0.1;
    }));
    CProject project;
    QVERIFY(project.LoadProject(path));
    QCOMPARE(project.m_arSystem.size(), 1);
    const CUnitSystem& system = *project.m_arSystem[0];
    // The expected lists start from the defaults, so the hours not planned are compared as well.
    QList<double> schedule = DefaultSchedule();
    schedule[5 * 24 + 10] = 1.0;
    schedule[8] = 0.0;
    QList<double> prices = DefaultHourPrices();
    prices[100] = 1.25;
    prices[8759] = 0.1;
    QCOMPARE(system.m_dbSchedule, schedule);
    QCOMPARE(system.m_dbHourFactor, prices);
    QVERIFY(m_sink.messages.isEmpty());
}

void SystemCalendarTest::defaultCalendarIsNotWritten()
{
    const QString path = m_dir->filePath("default.csp");
    QVERIFY(SaveSystem(path, [](CUnitSystem&) {}));
    CIDPEx store;
    QVERIFY(store.Load(path));
    QString text;
    // The save leaves the calendar out when it equals the defaults; the load below must then
    // supply them.
    QVERIFY(!store.GetString(kCalendarKey, text));
    CProject project;
    QVERIFY(project.LoadProject(path));
    QVERIFY(HasDefaultCalendar(*project.m_arSystem[0]));
}

void SystemCalendarTest::distinctPricesFitTheValues()
{
    const QString path = m_dir->filePath("prices.csp");
    QList<double> prices;
    // Makes prices with long decimal texts. Even hours lie near 123456789.46, where neighbouring
    // doubles are about 1.5e-8 apart, so steps of 1e-7 per hour remain distinct; odd hours lie
    // near 0.33.
    for (int hour = 0; hour < kHoursOfYear; ++hour)
        prices.append(1.0 / 3.0 + hour * 1.000000000000001e-7 + (hour % 2 ? 1e-300 : 123456789.125));
    QVERIFY(SaveSystem(path, [&](CUnitSystem& system) { system.m_dbHourFactor = prices; }));
    CProject project;
    QVERIFY(project.LoadProject(path));
    QCOMPARE(project.m_arSystem[0]->m_dbHourFactor, prices);
    QCOMPARE(project.m_arSystem[0]->m_dbSchedule, DefaultSchedule());
}

void SystemCalendarTest::damagedDaysKeepTheDefaults_data()
{
    QTest::addColumn<QString>("dayText");
    QTest::addColumn<bool>("everyDay");   // the text in every day of the price list, else in the first
    QTest::addColumn<QString>("days");     // the days told
    // Holds 22 hours, so a row adds two values to reach the 24 of a day. In the rows with one bad
    // value the count is thus right, and that value alone causes the refusal.
    const QString hours22 = "0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5";
    QTest::newRow("a word") << hours22 + " abc 0.5" << false << "1";
    QTest::newRow("a negative price") << hours22 + " -1 0.5" << false << "1";
    QTest::newRow("not a number") << hours22 + " nan 0.5" << false << "1";
    QTest::newRow("infinite") << hours22 + " inf 0.5" << false << "1";
    // 1e400 does not fit a double at all, while the 1e308 of the next row does and must be refused
    // for its size.
    QTest::newRow("beyond the reals") << hours22 + " 1e400 0.5" << false << "1";
    QTest::newRow("a price beyond any tariff") << hours22 + " 1e308 0.5" << false << "1";
    QTest::newRow("23 hours") << hours22 + " 0.5" << false << "1";
    QTest::newRow("25 hours") << hours22 + " 0.5 0.5 0.5" << false << "1";
    // The two spaces leave an empty part between them: split at single spaces this makes 24 parts,
    // but one of them is no number.
    QTest::newRow("an empty value") << hours22 + "  0.5" << false << "1";
    QTest::newRow("too few hours") << "0.5 0.5" << false << "1";
    QTest::newRow("empty") << "" << false << "1";
    QTest::newRow("every day not a number") << "nan" << true << "1-365";
}

void SystemCalendarTest::damagedDaysKeepTheDefaults()
{
    QFETCH(QString, dayText);
    QFETCH(bool, everyDay);
    QFETCH(QString, days);
    const QString path = m_dir->filePath("damaged.csp");
    // Hour 24 is the first hour of the second day. Its price of 0.5 shows later whether a day next
    // to the damaged one is kept.
    QVERIFY(SaveSystem(path, [](CUnitSystem& system) { system.m_dbHourFactor[24] = 0.5; }));
    CIDPEx store;
    QVERIFY(store.Load(path));
    for (int day = 0; day < (everyDay ? 365 : 1); ++day)
        store.SetString(QString(kCalendarKey) + "\\HourFactor\\Day" + QString::number(day), dayText);
    // These are the hours 24 to 47 of the schedule. Numbers other than 0 and 1 are accepted here,
    // so the message expected below does not mention this day.
    store.SetString(QString(kCalendarKey) + "\\Schedule\\Day1", "2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 -3");
    QVERIFY(store.Save(path));
    CProject project;
    m_sink.messages.clear();
    QVERIFY(project.LoadProject(path));
    // One message is expected for the whole file, with the system's name before its damage. Day0
    // of the key is told as day 1, and 365 damaged days are joined into "1-365".
    QCOMPARE(m_sink.messages, QStringList{"Damaged parts of the refrigerant systems in the file have been left out "
                                          "or replaced:\nNorth: Calendar days replaced by defaults: " + days});
    const CUnitSystem& system = *project.m_arSystem[0];
    QCOMPARE(system.m_dbHourFactor.mid(0, 24), DefaultHourPrices().mid(0, 24));
    // The stored 0.5 survives when just the first day is damaged; with every day damaged the
    // default of this hour, 0.7, takes its place.
    QCOMPARE(system.m_dbHourFactor[24], everyDay ? 0.7 : 0.5);
    // On/off values read as on above 0 and off otherwise.
    QCOMPARE(system.m_dbSchedule.mid(24, 23), QList<double>(23, 1.0));
    // The last of the 24 values, -3, is not above 0 and therefore reads as off.
    QCOMPARE(system.m_dbSchedule[47], 0.0);
    // The project differs from its file: a save writes the days replaced.
    QVERIFY(project.ProjectImage() != project.FileImage());
}

void SystemCalendarTest::copyTakesTheCalendar()
{
    CProject project;
    CUnitSystem source(2);
    source.m_dbSchedule[0] = 1.0;
    source.m_dbHourFactor[0] = 2.5;
    CUnitSystem copy(2);
    // Works without a project or a file: both lists must arrive in the copy through CopyFrom
    // alone.
    copy.CopyFrom(source);
    QCOMPARE(copy.m_dbSchedule, source.m_dbSchedule);
    QCOMPARE(copy.m_dbHourFactor, source.m_dbHourFactor);
}

QTEST_GUILESS_MAIN(SystemCalendarTest)
#include "tst_SystemCalendar.moc"
