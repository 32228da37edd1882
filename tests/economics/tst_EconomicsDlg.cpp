// The economics window: a day's hours in the grid, the month shown with its neighbours' days,
// the calendar's names and captions, each day's texts apart and whole and the hour grid's columns
// side by side in every language,
// copies to a month, to the year and into another system, only ticks changing the schedule,
// prices and ratios that are not usable refused, a system deleted while shown, and Calculate
// ending with the report, its progress window shown only for work long enough to want one.
#include "PaintedTexts.h"
#include "core/EconomicsFixture.h"

#include "economics/EconomicsDlg.h"
#include "economics/WMDateCtrl.h"
#include "economics/core/CalendarTexts.h"
#include "economics/core/EconomicsReport.h"
#include "economics/core/ProgressPace.h"
#include "foundation/CalendarHours.h"
#include "model/project/ProjectNotices.h"
#include "model/systems/SystemCalendar.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "reports/LookResultDlg.h"
#include "reports/core/TemplateFolder.h"
#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/GridDelegate.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/CatalogueHome.h"
#include "support/window/GridColumns.h"
#include "support/window/GridDriver.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QProgressDialog>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {
// Index of the day's first hour in the year-long arrays m_dbSchedule and m_dbHourFactor; adding 0
// to 23 reaches an hour of that day. The -1 set beforehand comes back if the lookup leaves start
// alone.
int Hour(int month, int day)
{
    int start = -1;
    GetDayStartHour(month, day, start);
    return start;
}

// The window over the fixture's project, shown and refreshed, the month chosen as a user does.
struct Window {
    // Tests make the EconomicsFixture before this, so the first Refresh finds its project, and the
    // dialog is destroyed before the project is. The month is chosen last, once the combo boxes
    // have been refreshed.
    explicit Window(int month = 1)
    {
        dlg.resize(1024, 700);
        dlg.Refresh();
        dlg.show();
        ChooseMonth(month);
    }
    // setCurrentIndex does not send activated, which QComboBox keeps for a choice made by the
    // user, so the signal is sent by hand. Months count from 1 and the combo's items from 0: March
    // is item 2.
    void ChooseMonth(int month)
    {
        dlg.MonthCombo().setCurrentIndex(month - 1);
        emit dlg.MonthCombo().activated(month - 1);
    }
    // The index is the system's place in the combo, 0 for the fixture's own system and 1 for one
    // added after it. As with the month, activated has to be sent by hand.
    void ChooseSystem(int index)
    {
        dlg.SystemCombo().setCurrentIndex(index);
        emit dlg.SystemCombo().activated(index);
    }
    // The date must lie in the six weeks now shown. FindDayCell answers with the last cell for a
    // date outside them, so the click would then land on another day without an error.
    void ClickDay(const QDate& date)
    {
        QTest::mouseClick(&dlg.Calendar(), Qt::LeftButton, {}, dlg.Calendar().FindDayCell(date)->m_rcCell.center());
    }
    // Grid rows count from 1, row 0 being left out as it holds no hour, while the list and the
    // arrays count from 0: the tick of row 9 is item 8 here and hour 8 of the day.
    QList<bool> Ticks() const
    {
        QList<bool> ticks;
        for (int row = 1; row <= 24; ++row)
            ticks.append(dlg.Grid().GetCheck(row, CEconomicsDlg::kScheduleColumn));
        return ticks;
    }
    CEconomicsDlg dlg;
};

// What a default working day shows: rows 9 to 17 ticked, nine hours, which are hours 8 to 16 in
// the arrays.
QList<bool> WorkingTicks()
{
    QList<bool> ticks(24, false);
    for (int row = 9; row <= 17; ++row)
        ticks[row - 1] = true;
    return ticks;
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without that ending, which then runs once for each row, so the two names must
// change together.
class EconomicsDlgTest : public QObject {
    Q_OBJECT
private slots:
    void newSystemShowsWorkingDays();
    void gridWaitsForADay();
    void monthShowsItsNeighboursDays();
    void calendarTextsInTheLanguage_data();
    void calendarTextsInTheLanguage();
    void dayTextsApartAndWhole_data();
    void dayTextsApartAndWhole();
    void hourColumnsInSightAt1024_data();
    void hourColumnsInSightAt1024();
    void copyToMonthAndYear_data();
    void copyToMonthAndYear();
    void pasteIntoAnotherSystem();
    void onlyTicksChangeTheSchedule();
    void prices_data();
    void prices();
    void typedEER_data();
    void typedEER();
    void calculateTakesTheEERBeingTyped_data();
    void calculateTakesTheEERBeingTyped();
    void deletedSystemIsDropped();
    void followsTheOpenedProject();
    void calculateShowsTheReport();
    void noProgressWindowAppearsOverAMessage();
    void progressWindowOnlyForLongWork_data();
    void progressWindowOnlyForLongWork();
    void contextMenuOffersTheCommands();
    void reportOpensInTheViewer();
    void reportNotWrittenIsNamed();
};

void EconomicsDlgTest::newSystemShowsWorkingDays()
{
    EconomicsFixture f;
    Window w;
    QCOMPARE(w.dlg.System(), f.system);
    QCOMPARE(w.dlg.EEREdit().text(), QString("3.2"));
    // Tuesday 2 January 2001, then Saturday the 6th.
    w.ClickDay(QDate(2001, 1, 2));
    // The click on a day is what enables the grid; gridWaitsForADay checks the state before it.
    QVERIFY(w.dlg.Grid().isEnabled());
    QCOMPARE(w.Ticks(), WorkingTicks());
    for (int row = 1; row <= 24; ++row)
        QCOMPARE(w.dlg.Grid().GetItemText(row, CEconomicsDlg::kPriceColumn), QString("0.7"));
    w.ClickDay(QDate(2001, 1, 6));
    QCOMPARE(w.Ticks(), QList<bool>(24, false));
}

// With no day clicked there are no hours to copy from, so the command must leave the arrays at
// their defaults rather than take some day of its own choice.
void EconomicsDlgTest::gridWaitsForADay()
{
    EconomicsFixture f;
    Window w;
    QVERIFY(!w.dlg.Grid().isEnabled());
    // Commands need a day too.
    w.dlg.OnCommand(CEconomicsDlg::ID_ONOFF_TO_YEAR);
    QVERIFY(HasDefaultCalendar(*f.system));
}

void EconomicsDlgTest::calendarTextsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // Monday, January, the two charts' captions
    // The language serves both as the row's name, so that a failure tells which one broke, and as
    // the first column's value.
    const auto row = [](const char* language, QStringList texts) { QTest::newRow(language) << language << texts; };
    row("English", {"Monday", "January", "On/off", "Price"});
    row("Italian", {"lunedì", "gennaio", "Acceso/spento", "Prezzo energia"});
    row("Russian", {"понедельник", "январь", "Вкл./выкл.", "Тариф"});
    row("Spanish", {"lunes", "enero", "Encendido/apagado", "Precio eléctrico"});
    row("German", {"Montag", "Januar", "Ein/Aus", "Strompreis"});
    row("French", {"lundi", "janvier", "Marche/arrêt", "Tarif électrique"});
    row("Korean", {"월요일", "1월", "운전/정지", "전기 요금"});
    row("Turkish", {"Pazartesi", "Ocak", "Açık/kapalı", "Elektrik fiyatı"});
    row("Polish", {"poniedziałek", "styczeń", "Wł./wył.", "Cena energii"});
    row("Chinese", {"星期一", "一月", "开/关", "电价"});
    row("Portuguese", {"segunda-feira", "janeiro", "Ligado/desligado", "Preço da energia"});
}

// Names of days and months come from the language's own locale, the charts' captions from the
// catalogue's translations; an open window takes a change of language at its next refresh.
void EconomicsDlgTest::calendarTextsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    // The window is built before the language is set, so its texts can be right only if Refresh
    // fetches them again. Setting the language first would hide a month list filled just once, in
    // the constructor.
    CatalogueHome home;
    CEconomicsDlg dlg;
    SetLanguage(language);
    dlg.Refresh();
    QCOMPARE(dlg.MonthCombo().itemText(0), texts[1]);
    // Weekdays count from 1 for Monday, as in QDate::dayOfWeek, and 1 January 2001 is a Monday.
    QCOMPARE(CalendarWeekdayName(1), texts[0]);
    // The second argument asks for the month's name before the number, giving "January 1" in
    // English; without it the label is the bare number.
    QCOMPARE(CalendarDayLabel(QDate(2001, 1, 1), true), texts[1] + " 1");
    QCOMPARE(CalendarDayLabel(QDate(2001, 1, 2), false), QStringLiteral("2"));
    QCOMPARE(CalendarOnOffCaption(), texts[2]);
    QCOMPARE(CalendarPriceCaption(), texts[3]);
}

// Eleven languages on two screens make 22 rows. The narrower height of 720 and the narrower width
// of 1024 each squeeze the day cells in one direction.
void EconomicsDlgTest::dayTextsApartAndWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("screen");
    for (const char* language : {"English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                 "Polish", "Chinese", "Portuguese"}) {
        QTest::addRow("%s at 1024 x 768", language) << QString::fromLatin1(language) << QSize(1024, 768);
        // 1920 x 1080 scaled by 1.5
        QTest::addRow("%s at 1280 x 720", language) << QString::fromLatin1(language) << QSize(1280, 720);
    }
}

// Every day of every month of the year as the window shows it on the screen: the day's label and
// its two charts' captions are painted whole, within the day and the calendar, none over another.
void EconomicsDlgTest::dayTextsApartAndWhole()
{
    QFETCH(QString, language);
    QFETCH(QSize, screen);
    // The language is in force before the window is built; a change of language in an open window
    // is the business of other tests here.
    CatalogueHome home(language);
    CEconomicsDlg dlg;
    dlg.Refresh();
    dlg.resize(screen);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    CWMDateCtrl& calendar = dlg.Calendar();
    for (int month = 1; month <= 12; ++month) {
        // A page holds 42 days, those of the neighbouring months included, so the twelve pages
        // make 504 days checked for each row of the table.
        calendar.SetShownDate(QDate(2001, month, 1));
        const QList<PaintedText> painted = PaintedTexts(calendar);
        for (int index = 1; index <= CWMDateCtrl::kCellCount; ++index) {
            const CWVCellData& cell = *calendar.Cell(index);
            const QString day = cell.m_date.toString(Qt::ISODate);
            // The month's name goes with the page's first day and with the first of a month. The
            // page of March 2001 so names the month three times: on 26 February in cell 1, on 1
            // March and on 1 April.
            QStringList expected{CalendarDayLabel(cell.m_date, index == 1 || cell.m_date.day() == 1),
                                 CalendarOnOffCaption(), CalendarPriceCaption()};
            // A painted text is counted to the day in which its centre lies. One that slid into
            // the neighbouring day is then missing from its own day and one too many in the other,
            // and the comparison below catches both.
            QList<PaintedText> texts;
            for (const PaintedText& text : painted)
                if (cell.m_rcCell.contains(text.box.center().toPoint()))
                    texts << text;
            QStringList shown;
            for (const PaintedText& text : texts)
                shown << text.text;
            // The order of painting does not matter, so both lists are sorted before they are
            // compared. Duplicates remain, so a caption painted twice fails too.
            shown.sort();
            expected.sort();
            QVERIFY2(shown == expected, qPrintable(day + ": " + shown.join(" | ")));
            for (int i = 0; i < texts.size(); ++i) {
                const QRectF& box = texts[i].box;
                // The last column may reach past the calendar's edge, its texts not.
                QVERIFY2(QRectF(cell.m_rcCell & calendar.rect()).contains(box),
                         qPrintable(QStringLiteral("%1: '%2' leaves the day").arg(day, texts[i].text)));
                // Starting at i + 1 takes each pair of texts once and keeps a text from being
                // compared with itself. QRectF::intersects is false for boxes that merely share an
                // edge, so texts may touch.
                for (int j = i + 1; j < texts.size(); ++j)
                    QVERIFY2(!box.intersects(texts[j].box),
                             qPrintable(QStringLiteral("%1: '%2' over '%3'").arg(day, texts[i].text, texts[j].text)));
            }
        }
    }
}

void EconomicsDlgTest::hourColumnsInSightAt1024_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                 "Polish", "Chinese", "Portuguese"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The window as it opens on a 1024 x 768 screen, in the language from the start and after a
// change of language: the hour, the price and the schedule side by side, each as wide as its
// title's longest word and its texts need.
void EconomicsDlgTest::hourColumnsInSightAt1024()
{
    QFETCH(QString, language);
    CatalogueHome home(language);
    // Sizes the window as the screen would and waits until it is exposed, since the columns in
    // sight depend on the size the grid really has.
    const auto open = [](CEconomicsDlg& dlg) {
        dlg.Refresh();
        dlg.resize(1024, 768);
        dlg.show();
        return QTest::qWaitForWindowExposed(&dlg);
    };
    {
        // The first window lives in its own block, so it is gone before the language changes and
        // the second one opens.
        CEconomicsDlg dlg;
        QVERIFY(open(dlg));
        // An empty answer means that nothing is out of sight; any other text is printed by the
        // failed comparison and tells what was.
        QCOMPARE(ColumnsOutOfSight(dlg.Grid()), QString());
    }
    // The second window opens with the columns laid out for the English titles. After the change
    // of language Refresh alone has to make room for the new ones. In the English row this is a
    // refresh with nothing changed.
    SetLanguage(QStringLiteral("English"));
    CEconomicsDlg dlg;
    QVERIFY(open(dlg));
    SetLanguage(language);
    dlg.Refresh();
    QCOMPARE(ColumnsOutOfSight(dlg.Grid()), QString());
}

void EconomicsDlgTest::monthShowsItsNeighboursDays()
{
    EconomicsFixture f;
    // Hour 3 of the first and of the last day on March's page gets a price of its own, so that a
    // neighbour's day filled from the wrong place in the array shows. The prices are set before
    // the window is made, for its first refresh to find.
    f.system->m_dbHourFactor[Hour(2, 26) + 3] = 0.25;
    f.system->m_dbHourFactor[Hour(4, 8) + 3] = 0.5;
    Window w(3);
    QDate first, last;
    w.dlg.Calendar().GetShownRange(first, last);
    // 1 March 2001 is a Thursday, so the page begins on the Monday before, 26 February. Three days
    // of February and 31 of March leave 8 of the 42 cells, which end on 8 April.
    QCOMPARE(first, QDate(2001, 2, 26));
    QCOMPARE(last, QDate(2001, 4, 8));
    QCOMPARE(w.dlg.Calendar().Cell(1)->m_dbPrice[3], 0.25);
    QCOMPARE(w.dlg.Calendar().Cell(42)->m_dbPrice[3], 0.5);
    // Monday 26 February runs, Sunday 8 April does not.
    QCOMPARE(w.dlg.Calendar().Cell(1)->m_dbOnOff[8], 1.0);
    QCOMPARE(w.dlg.Calendar().Cell(42)->m_dbOnOff[8], 0.0);
}

void EconomicsDlgTest::copyToMonthAndYear_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // Source days are Sundays, 4 March and 8 April 2001, which have no running hours by default.
    // Copied schedules are therefore all zero and differ from the defaults on working days; from
    // and to are both part of the range that must change.
    QTest::newRow("a Sunday's hours to the year") << int(CEconomicsDlg::ID_ONOFF_TO_YEAR) << QDate(2001, 3, 4)
                                                   << QDate(2001, 1, 1) << QDate(2001, 12, 31);
    QTest::newRow("a Sunday's hours to its month") << int(CEconomicsDlg::ID_ONOFF_TO_MONTH) << QDate(2001, 3, 4)
                                                    << QDate(2001, 3, 1) << QDate(2001, 3, 31);
    // 8 April is the last cell of March's page. The copy must go to April, the month of the
    // clicked day, and leave the month shown in the window alone.
    QTest::newRow("a neighbour's hours to its own month") << int(CEconomicsDlg::ID_ONOFF_TO_MONTH) << QDate(2001, 4, 8)
                                                           << QDate(2001, 4, 1) << QDate(2001, 4, 30);
    QTest::newRow("prices to the year") << int(CEconomicsDlg::ID_PRICE_TO_YEAR) << QDate(2001, 3, 4)
                                        << QDate(2001, 1, 1) << QDate(2001, 12, 31);
    QTest::newRow("prices to the month") << int(CEconomicsDlg::ID_PRICE_TO_MONTH) << QDate(2001, 3, 4)
                                         << QDate(2001, 3, 1) << QDate(2001, 3, 31);
}

void EconomicsDlgTest::copyToMonthAndYear()
{
    QFETCH(int, command);
    QFETCH(QDate, day);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    // Rests on the order of the command identifiers: those for prices start at ID_COPY_PRICE and
    // those for the schedule lie below it. A new command must keep to that order, or this test
    // compares the wrong array.
    const bool prices = command >= CEconomicsDlg::ID_COPY_PRICE;
    EconomicsFixture f;
    // One odd price at hour 5 tells the copied day from the default 0.7. In the rows that copy the
    // schedule it plays no part in the comparison.
    f.system->m_dbHourFactor[Hour(day.month(), day.day()) + 5] = 1.5;
    // March's page is shown in each row, as it holds both source days, 4 March and 8 April.
    Window w(3);
    w.ClickDay(day);
    w.dlg.OnCommand(command);
    // These are references, so the checks read the arrays as the command left them. The defaults
    // chosen beside them must belong to the same kind of data.
    const QList<double>& hours = prices ? f.system->m_dbHourFactor : f.system->m_dbSchedule;
    const QList<double>& defaults = prices ? DefaultHourPrices() : DefaultSchedule();
    // Walks the whole year and not just the range, so a copy that runs too far is caught. The loop
    // ends when adding a day gives 1 January 2002.
    for (QDate date(2001, 1, 1); date.year() == 2001; date = date.addDays(1)) {
        const int start = Hour(date.month(), date.day());
        for (int h = 0; h < 24; ++h) {
            // For prices copied to March, hour 5 of 20 March must be 1.5 and its other hours 0.7,
            // while hour 5 of 1 April keeps its default. Values are copied, not computed, so exact
            // comparison holds.
            const double copied = prices ? (h == 5 ? 1.5 : 0.7) : 0.0;
            const double expected = date >= from && date <= to ? copied : defaults[start + h];
            QVERIFY2(hours[start + h] == expected, qPrintable(date.toString(Qt::ISODate)));
        }
    }
    // The calendar shows what the arrays now hold.
    const CWVCellData* shown = w.dlg.Calendar().FindDayCell(QDate(2001, 3, 12));
    // 12 March is a Monday other than the clicked day. When March or the year is overwritten its
    // cell must show the copied hours, and in the April row its defaults, so a calendar not
    // refilled after the command is noticed.
    const int start = Hour(3, 12);
    for (int h = 0; h < 24; ++h)
        QCOMPARE(prices ? shown->m_dbPrice[h] : shown->m_dbOnOff[h], hours[start + h]);
}

void EconomicsDlgTest::pasteIntoAnotherSystem()
{
    EconomicsFixture f;
    CUnitSystem* second = f.AddSystem("S2");
    // Hour 2 is row 3 of the grid. This price marks the day, so that a later paste can be
    // recognised in the second system.
    f.system->m_dbHourFactor[Hour(1, 6) + 2] = 0.3;
    Window w;
    // Saturday 6 January of S1: no hours, one cheap hour.
    w.ClickDay(QDate(2001, 1, 6));
    w.dlg.OnCommand(CEconomicsDlg::ID_COPY_ONOFF);
    // The copied hours must outlive the change of system, which the paste further down relies on.
    w.ChooseSystem(1);
    QCOMPARE(w.dlg.System(), second);
    // 9 January is a Tuesday, with working hours by default, so pasting Saturday's empty hours
    // makes a visible change.
    w.ClickDay(QDate(2001, 1, 9));
    // Prices were not copied: that paste does nothing.
    w.dlg.OnCommand(CEconomicsDlg::ID_PASTE_PRICE);
    // The schedule was copied by now but no prices were. The two are kept apart: a price paste
    // must not take the copied schedule for prices, nor change anything else in the second system.
    QVERIFY(HasDefaultCalendar(*second));
    w.dlg.OnCommand(CEconomicsDlg::ID_PASTE_ONOFF);
    QCOMPARE(second->m_dbSchedule.mid(Hour(1, 9), 24), QList<double>(24, 0.0));
    QCOMPARE(w.Ticks(), QList<bool>(24, false));
    // The prices have to be copied from the first system, so the window goes back to it. After
    // each change of system a day is clicked again before a command is given.
    w.ChooseSystem(0);
    w.ClickDay(QDate(2001, 1, 6));
    w.dlg.OnCommand(CEconomicsDlg::ID_COPY_PRICE);
    w.ChooseSystem(1);
    w.ClickDay(QDate(2001, 1, 10));
    w.dlg.OnCommand(CEconomicsDlg::ID_PASTE_PRICE);
    // The value arrives at the same hour of another day: hour 2 of 6 January goes to hour 2 of 10
    // January, shown in row 3.
    QCOMPARE(second->m_dbHourFactor[Hour(1, 10) + 2], 0.3);
    QCOMPARE(w.dlg.Grid().GetItemText(3, CEconomicsDlg::kPriceColumn), QString("0.3"));
    // The first system differs from the defaults by a single price. This also shows that
    // HasDefaultCalendar notices one changed hour, on which the checks for an untouched calendar
    // rest.
    QVERIFY(HasDefaultCalendar(*f.system) == false);
}

void EconomicsDlgTest::onlyTicksChangeTheSchedule()
{
    EconomicsFixture f;
    Window w;
    // Keys and clicks are sent to the grid itself below, so the window must really be on the
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&w.dlg));
    w.ClickDay(QDate(2001, 1, 2));
    CGridCtrl& grid = w.dlg.Grid();
    // Through the schedule column by keyboard and by clicks beside the boxes.
    grid.setFocus();
    // The walk starts beside the schedule column, on the first hour.
    grid.SetFocusCell(1, CEconomicsDlg::kPriceColumn);
    // Each round steps right into the schedule, down one row and left again to the prices. Eleven
    // rounds end on row 12, having crossed schedule cells of hours that are off, rows 1 to 8, and
    // of hours that are on, rows 9 to 12.
    for (int row = 1; row < 12; ++row) {
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Down);
        QTest::keyClick(&grid, Qt::Key_Left);
    }
    ClickGridPoint(grid, grid.GetCellRect(3, CEconomicsDlg::kScheduleColumn).center() + QPoint(30, 0));
    // Lets a change that waits in the event queue reach the arrays, so that the check after it
    // does not pass merely by being early.
    QCoreApplication::processEvents();
    QVERIFY(HasDefaultCalendar(*f.system));
    QCOMPARE(w.Ticks(), WorkingTicks());

    // A click on the box of hour 3 switches it on; Space on hour 9's switches it off.
    ClickGridPoint(grid, CGridDelegate::CheckRect(grid.GetCellRect(3, CEconomicsDlg::kScheduleColumn)).center());
    // Row 3 is hour 2 of the day. The change may come with a later event, so the comparison is
    // repeated until it holds or its time is up.
    QTRY_COMPARE(f.system->m_dbSchedule[Hour(1, 2) + 2], 1.0);
    grid.SetFocusCell(9, CEconomicsDlg::kScheduleColumn);
    QTest::keyClick(&grid, Qt::Key_Space);
    QTRY_COMPARE(f.system->m_dbSchedule[Hour(1, 2) + 8], 0.0);
    // The calendar's cell for the day has to follow both edits, since it keeps its own copy of the
    // hours beside the system's array.
    QCOMPARE(w.dlg.Calendar().FindDayCell(QDate(2001, 1, 2))->m_dbOnOff[8], 0.0);
    QCOMPARE(w.dlg.Calendar().FindDayCell(QDate(2001, 1, 2))->m_dbOnOff[2], 1.0);
}

// Refused rows expect 0.7, the default price, to stay. Both bounds, 0 and 100000, are themselves
// accepted.
void EconomicsDlgTest::prices_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("refusal");
    const QString notANumber = "Please enter a number.";
    const QString outOfRange = "Please enter a number between 0 and 100000.";
    QTest::newRow("a price") << "1.25" << 1.25 << QString();
    QTest::newRow("free") << "0" << 0.0 << QString();
    // A comma counts as the decimal sign, whatever the language.
    QTest::newRow("a comma") << "0,5" << 0.5 << QString();
    QTest::newRow("the dearest") << "100000" << 1e5 << QString();
    // The smallest prices are kept as typed and not rounded to zero, though 1e-320 is below the
    // normal range of a double.
    QTest::newRow("1e-320") << "1e-320" << 1e-320 << QString();
    QTest::newRow("a word") << "abc" << 0.7 << notANumber;
    QTest::newRow("a number and a word") << "12abc" << 0.7 << notANumber;
    // An infinite value is told as no number at all, while 1e308 is finite and so is told as out
    // of range.
    QTest::newRow("not finite") << "inf" << 0.7 << notANumber;
    QTest::newRow("a negative price") << "-1" << 0.7 << outOfRange;
    QTest::newRow("1e308") << "1e308" << 0.7 << outOfRange;
}

void EconomicsDlgTest::prices()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, refusal);
    EconomicsFixture f;
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.dlg));
    w.ClickDay(QDate(2001, 1, 3));
    // Row 4 is hour 3 of the day, which is the index used in the array and in the calendar's cell
    // below.
    QVERIFY(TypeIntoGridCell(w.dlg.Grid(), 4, CEconomicsDlg::kPriceColumn, typed));
    QTRY_COMPARE(f.system->m_dbHourFactor[Hour(1, 3) + 3], stored);
    QCOMPARE(w.dlg.Calendar().FindDayCell(QDate(2001, 1, 3))->m_dbPrice[3], stored);
    // The whole list is compared, so an accepted price must bring no message and a refused one
    // exactly one, not a second when the editor closes.
    QCOMPARE(f.sink.messages, refusal.isEmpty() ? QStringList() : QStringList{refusal});
    // A refused text must not stay in the cell, where it would differ from the price the system
    // still holds.
    if (!refusal.isEmpty())
        QCOMPARE(w.dlg.Grid().GetItemText(4, CEconomicsDlg::kPriceColumn), QString("0.7"));
}

// The bounds are 0.5 and 20, and refused rows expect the fixture's 3.2 to stay. The ratio is kept
// as text, so the stored column holds strings.
void EconomicsDlgTest::typedEER_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("refusal");
    const QString notANumber = "Please enter a number.";
    const QString outOfRange = "Please enter a number between 0.5 and 20.";
    QTest::newRow("a ratio") << "4.1" << "4.1" << QString();
    QTest::newRow("a comma") << "3,5" << "3.5" << QString();
    QTest::newRow("1e-320") << "1e-320" << "3.2" << outOfRange;
    QTest::newRow("1e308") << "1e308" << "3.2" << outOfRange;
    QTest::newRow("0") << "0" << "3.2" << outOfRange;
    QTest::newRow("a number and a word") << "12abc" << "3.2" << notANumber;
    // A blank that groups thousands is not skipped: the text is refused as a whole and not read as
    // 1000 or as 1.
    QTest::newRow("a blank inside") << "1 000" << "3.2" << notANumber;
    QTest::newRow("emptied") << "" << "3.2" << notANumber;
}

void EconomicsDlgTest::typedEER()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    EconomicsFixture f;
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.dlg));
    QLineEdit& edit = w.dlg.EEREdit();
    edit.setFocus();
    edit.selectAll();
    // The old ratio is removed by a key, as a user would. In the emptied row nothing is typed
    // after it, and Return ends the typing on an empty field.
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, typed);
    QTest::keyClick(&edit, Qt::Key_Return);
    // An accepted ratio is stored with a point, so "3,5" becomes "3.5" in the system, while the
    // field goes on showing the text as it was typed.
    QCOMPARE(f.system->m_szEER, stored);
    QCOMPARE(f.sink.messages, refusal.isEmpty() ? QStringList() : QStringList{refusal});
    // A refused text gives way to the ratio kept.
    QCOMPARE(edit.text(), refusal.isEmpty() ? typed : stored);
}

// Calculate reached while the ratio is still being typed (the button clicked without taking the
// keyboard) checks the text first, as the end of typing does.
void EconomicsDlgTest::calculateTakesTheEERBeingTyped_data()
{
    // The used column is checked twice, as the ratio the system holds and as the text the field
    // shows, so the two cannot part.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("a ratio") << "4" << "4" << QStringList();
    QTest::newRow("a number and a word") << "12abc" << "3.2" << QStringList{"Please enter a number."};
    QTest::newRow("out of range") << "0" << "3.2" << QStringList{"Please enter a number between 0.5 and 20."};
}

void EconomicsDlgTest::calculateTakesTheEERBeingTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, used);
    TemplateFolder folder;
    EconomicsFixture f;
    f.AddRow(*f.system, f.AddRoom("5000", "0"));
    // The system runs 2920 hours at a price of 0.7. With the fixed loads that makes 2920 kWh of
    // cooling: a ratio of 4 gives 730 kWh of electricity, and 3.2 gives 912.5. Multiplying by the
    // ratio gives 2920 again in each row.
    f.SetSchedule(*f.system, 2920, 0.7);
    FixedLoadSource source;
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.dlg));
    w.dlg.SetLoadSource(&source);
    // An empty viewer takes the place of the report's own window, which is modal and would hold
    // the test until someone closed it.
    w.dlg.SetReportViewer([](QWidget*, const QString&, const DocumentWriter&) {});
    QLineEdit& edit = w.dlg.EEREdit();
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, typed);
    // click() presses the button without moving the keyboard focus, so the field gets no end of
    // typing and Calculate has to check the text by itself.
    w.dlg.CalculateButton().click();
    QTEST(f.sink.messages, "told");
    QCOMPARE(f.system->m_szEER, used);
    QCOMPARE(edit.text(), used);
    // The year is worked out with the ratio the field shows (2920 kWh of cooling at 3.2 is 912.5).
    QCOMPARE(f.system->m_szYearPower.toDouble() * used.toDouble(), 2920.0);
}

void EconomicsDlgTest::deletedSystemIsDropped()
{
    EconomicsFixture f;
    CUnitSystem* second = f.AddSystem("S2");
    Window w;
    w.ClickDay(QDate(2001, 1, 2));
    // The focus forgets the system while it still exists, then the project's list lets go of it,
    // and only then is it deleted. Deleting it earlier would leave a dangling pointer in one of
    // the two.
    GetSystemFocus().ForgetSystem(f.system);
    f.project.m_arSystem.removeAll(f.system);
    delete f.system;
    // No Refresh has run since the deletion: the window must have dropped the system, its entry in
    // the combo and the grid's day by itself.
    QCOMPARE(w.dlg.System(), nullptr);
    QCOMPARE(w.dlg.SystemCombo().count(), 1);
    QVERIFY(!w.dlg.Grid().isEnabled());
    // Nothing reaches the freed system.
    w.ClickDay(QDate(2001, 1, 3));
    // With no system shown, a click on a day enables nothing and the command has nothing to write
    // to.
    w.dlg.OnCommand(CEconomicsDlg::ID_ONOFF_TO_YEAR);
    QVERIFY(!w.dlg.Grid().isEnabled());
    // The next refresh takes up the system that is left, so the window does not stay empty.
    w.dlg.Refresh();
    QCOMPARE(w.dlg.System(), second);
}

void EconomicsDlgTest::followsTheOpenedProject()
{
    EconomicsFixture f;
    QTemporaryDir folder;
    const QString opened = folder.filePath("opened.csp");
    // The file is written while the system still has its default calendar and its first name; the
    // changes below stay in memory, so that the two states can be told apart.
    QVERIFY(f.project.SaveProject(opened));
    // The project of the moment runs every hour at another price.
    f.system->m_szSystemName = "Before";
    EconomicsFixture::SetSchedule(*f.system, kHoursOfYear, 0.2);
    Window w;
    w.ClickDay(QDate(2001, 1, 2));
    // On a default Tuesday just nine hours would be ticked, so 24 ticks show that the grid holds
    // the changed schedule before the file is opened.
    QCOMPARE(w.Ticks(), QList<bool>(24, true));

    QVERIFY(f.project.LoadProject(opened));
    // The window learns of the opened project through this notice, which the test sends itself
    // after loading. From here on the system is read from the project's list and f.system is not
    // used.
    f.project.Notices().Tell(ProjectNotice::Opened);
    QCOMPARE(w.dlg.SystemCombo().count(), 1);
    QCOMPARE(w.dlg.SystemCombo().currentText(), QString("S1"));
    QCOMPARE(w.dlg.System(), f.project.m_arSystem.first());
    // No day of the opened project chosen yet: nothing of the old one is left in the grid.
    QVERIFY(!w.dlg.Grid().isEnabled());
    // The grid is emptied as well as disabled. Otherwise the 24 ticks and the price 0.2 of the
    // earlier project would still be seen under the new system's name.
    QCOMPARE(w.Ticks(), QList<bool>(24, false));
    for (int row = 1; row <= 24; ++row)
        QCOMPARE(w.dlg.Grid().GetItemText(row, CEconomicsDlg::kPriceColumn), QString());
    // The same date as before the opening, now with the file's hours and price.
    w.ClickDay(QDate(2001, 1, 2));
    QCOMPARE(w.Ticks(), WorkingTicks());
    QCOMPARE(w.dlg.Grid().GetItemText(1, CEconomicsDlg::kPriceColumn), QString("0.7"));
}

void EconomicsDlgTest::calculateShowsTheReport()
{
    TemplateFolder folder;
    EconomicsFixture f;
    f.AddRow(*f.system, f.AddRoom("5000", "0"));
    f.SetSchedule(*f.system, 2920, 0.7);
    CUnitSystem* second = f.AddSystem("S2");
    // A ratio that is no number, set directly in the system as no typing in the window would
    // allow.
    second->m_szEER = "abc";
    FixedLoadSource source;
    QStringList shown;
    Window w;
    w.dlg.SetLoadSource(&source);
    // The viewer notes the path it is asked to show and returns at once. The list must end with
    // one path, so a report shown twice fails too.
    w.dlg.SetReportViewer([&shown](QWidget*, const QString& path, const DocumentWriter&) { shown << path; });
    w.dlg.OnCalculate();
    // 2920 kWh of cooling at the ratio 3.2 is 912.5 kWh of electricity, and at 0.7 each that costs
    // 638.75, shown as 639.
    QCOMPARE(f.system->m_szYearPower, QString("912.5"));
    QCOMPARE(f.system->m_szYearCost, QString("639"));
    QCOMPARE(shown, QStringList{EconomicsReportPath()});
    QVERIFY(QFileInfo::exists(EconomicsReportPath()));
    // The system with a bad EER is named and left out.
    QCOMPARE(f.sink.messages.size(), 1);
    // The name is looked for between line breaks, so it must stand on a line of its own and not
    // just somewhere inside a word.
    QVERIFY2(f.sink.messages[0].contains("\nS2\n"), qPrintable(f.sink.messages[0]));
    QVERIFY(second->m_szYearPower.isEmpty());
}

namespace {
// Searches the top-level windows by type, as the dialog gives no access to its progress window.
// Visibility counts too, because a QProgressDialog can exist without having been shown.
bool ProgressWindowShown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QProgressDialog*>(window) && window->isVisible())
            return true;
    return false;
}

// A message box runs events while it waits for the user: a window that appears then covers it.
struct WaitingSink : ScriptedMessageSink {
    // Once set it stays set, so a window that came and went during one message is still known
    // after the next.
    bool appeared = false;
    // Looks before and after running the waiting events, so a window already up when the message
    // comes is not counted, just one that appears during it. The second round handles what the
    // first has queued. The base class then records the message as usual.
    void ShowMessage(const QString& caption, const QString& text) override
    {
        const bool before = ProgressWindowShown();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        appeared = appeared || (!before && ProgressWindowShown());
        ScriptedMessageSink::ShowMessage(caption, text);
    }
};
} // namespace

void EconomicsDlgTest::noProgressWindowAppearsOverAMessage()
{
    TemplateFolder folder;
    EconomicsFixture f;
    // The system with the unusable ratio comes first, so its message is shown while the work on
    // the second is still ahead.
    f.system->m_szEER = "abc";
    CUnitSystem* second = f.AddSystem("S2");
    f.AddRow(*second, f.AddRoom("5000", "0"));
    FixedLoadSource source;
    // Made after the fixture, whose sink is then no longer the one told: the message is counted in
    // this one.
    WaitingSink sink;
    Window w;
    w.dlg.SetLoadSource(&source);
    w.dlg.SetReportViewer([](QWidget*, const QString&, const DocumentWriter&) {});
    w.dlg.OnCalculate();
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(!sink.appeared);
    // The message does not end the work: the second system still gets its year.
    QVERIFY(!second->m_szYearPower.isEmpty());
}

namespace {
// Answers each system after a wait, noting whether a progress window was up when asked.
struct SlowLoadSource : FixedLoadSource {
    // Notes the state before it waits, so an entry tells what the waits of the earlier systems
    // brought about and not its own.
    bool GetHourlyLoads(const HourlyLoadInputs& inputs, QList<double>& out) override
    {
        progressShown << ProgressWindowShown();
        QThread::msleep(waitMs);
        return FixedLoadSource::GetHourlyLoads(inputs, out);
    }
    unsigned long waitMs = 0;
    // One entry for each time loads are asked for, in the order of asking.
    QList<bool> progressShown;
};
} // namespace

void EconomicsDlgTest::progressWindowOnlyForLongWork_data()
{
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<QList<bool>>("shown");
    QTest::newRow("quick") << 0 << QList<bool>{false, false, false};
    // Three systems are asked in turn. At the first no time has passed, so no window is up; its
    // wait outlasts the delay by 20 ms, so the window is there for the second and the third.
    QTest::newRow("longer than the delay") << int(CProgressPace::kDelayMs) + 20 << QList<bool>{false, true, true};
}

void EconomicsDlgTest::progressWindowOnlyForLongWork()
{
    QFETCH(int, waitMs);
    QFETCH(QList<bool>, shown);
    TemplateFolder folder;
    EconomicsFixture f;
    f.AddRow(*f.system, f.AddRoom("5000", "2000"));
    // Together with the fixture's own system these make the three answers that the table expects.
    for (const char* name : {"S2", "S3"})
        f.AddRow(*f.AddSystem(name), f.AddRoom("5000", "2000"));
    SlowLoadSource source;
    source.waitMs = waitMs;
    Window w;
    w.dlg.SetLoadSource(&source);
    w.dlg.SetReportViewer([](QWidget*, const QString&, const DocumentWriter&) {});
    w.dlg.OnCalculate();
    QCOMPARE(source.progressShown, shown);
    // The progress window must be gone when OnCalculate returns, also in the row where it was
    // shown.
    QVERIFY(!ProgressWindowShown());
    QCOMPARE(f.sink.messages, QStringList());
}

void EconomicsDlgTest::contextMenuOffersTheCommands()
{
    EconomicsFixture f;
    Window w;
    QMenu menu;
    // The menu is filled without being opened, since an open menu would wait for the user. No day
    // is chosen yet, so the texts do not depend on one.
    w.dlg.BuildContextMenu(menu);
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    QCOMPARE(texts, (QStringList{"Copy On/Shut", "Paste On/Shut", "-", "Copy On/Shut to year", "Copy On/Shut to month",
                                 "-", "Copy Electrovalency", "Paste Electrovalency", "-", "Copy electrovalency to year",
                                 "Copy electrovalency to month"}));
    // Each runs its command on the selected day.
    w.ClickDay(QDate(2001, 1, 7));
    // Separators are actions too and count: copy, paste and a separator come first, so number 3 is
    // "Copy On/Shut to year". 7 January 2001 is a Sunday without hours, which empties the whole
    // year's schedule.
    menu.actions()[3]->trigger();
    QCOMPARE(f.system->m_dbSchedule, QList<double>(kHoursOfYear, 0.0));
}

void EconomicsDlgTest::reportOpensInTheViewer()
{
    TemplateFolder folder;
    EconomicsFixture f;
    f.AddRow(*f.system, f.AddRoom("5000", "2000"));
    FixedLoadSource source;
    Window w;
    // No viewer is set in this test, so the report opens in its real window, and OnCalculate does
    // not return until that window is closed.
    w.dlg.SetLoadSource(&source);
    QString title;
    QTimer close;
    // The timer runs inside the modal window's own event loop and is the one thing that closes it.
    // It must be started before OnCalculate and goes on ticking until the viewer is up; another
    // modal window fails the cast and is left alone.
    connect(&close, &QTimer::timeout, [&] {
        if (auto* viewer = qobject_cast<CLookResultDlg*>(QApplication::activeModalWidget())) {
            title = viewer->windowTitle();
            viewer->accept();
        }
    });
    close.start(20);
    w.dlg.OnCalculate();
    // The title is taken down before the viewer closes; it would still be empty if no viewer had
    // opened.
    QCOMPARE(title, QString("Economics Analysis"));
    QCOMPARE(f.sink.messages, QStringList());
}

void EconomicsDlgTest::reportNotWrittenIsNamed()
{
    TemplateFolder folder;
    EconomicsFixture f;
    f.AddRow(*f.system, f.AddRoom("5000", "2000"));
    // A file where the result folder should be.
    {
        // path() is the report's folder, so this makes a plain file under the folder's name, and
        // no folder can be created there. The block closes the file, which stays on the disk.
        QFile file(QFileInfo(EconomicsReportPath()).path());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    FixedLoadSource source;
    QStringList shown;
    Window w;
    w.dlg.SetLoadSource(&source);
    w.dlg.SetReportViewer([&shown](QWidget*, const QString& path, const DocumentWriter&) { shown << path; });
    w.dlg.OnCalculate();
    // A report that was not written must not be shown, so the viewer is not called at all.
    QCOMPARE(shown, QStringList());
    QCOMPARE(f.sink.messages, QStringList{"The report could not be written:\n" + EconomicsReportPath()
                                          + "\nA part of the path is not a folder."});
}

// Makes a full QApplication, which widgets need; the guiless main would not do here.
QTEST_MAIN(EconomicsDlgTest)
#include "tst_EconomicsDlg.moc"
