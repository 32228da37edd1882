/*
 * Edits the hourly operating schedule and electricity price of a unit system, and its EER, and
 * calculates the year's energy of all the project's systems for a report. The system's year-long
 * lists are the real data: ReloadMonth() copies them into the calendar's day cells, and
 * ShowSelectedDay() copies the chosen cell into the grid. Edits go the other way, into the cell
 * and the list together, so that a reload shows the same. Most handlers therefore need both a
 * system and a chosen day, and do nothing without them.
 */
#include "economics/EconomicsDlg.h"

#include "economics/EconomicsReportViewer.h"
#include "economics/WMDateCtrl.h"
#include "economics/core/AnnualEnergy.h"
#include "economics/core/CalendarTexts.h"
#include "economics/core/EconomicsReport.h"
#include "economics/core/ProgressPace.h"
#include "foundation/CalendarHours.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/NumberRules.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "platform/NumberText.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/GridCtrl.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <optional>

namespace {
// A year of 365 days: no 29 February appears in the months shown.
constexpr int kYear = 2001;
// The hours stand in grid rows 1 to 24 below the title row, so row r belongs to index r - 1 of a
// day.
constexpr int kHourRows = 24;
constexpr int kRowHeight = 25;

// The caption is the untranslated text; it is translated whenever a menu is built.
struct MenuItem {
    int command;
    const char* caption;
    bool separatorAfter;
};
const MenuItem kMenu[] = {
    {CEconomicsDlg::ID_COPY_ONOFF, "Copy On/Shut", false},
    {CEconomicsDlg::ID_PASTE_ONOFF, "Paste On/Shut", true},
    {CEconomicsDlg::ID_ONOFF_TO_YEAR, "Copy On/Shut to year", false},
    {CEconomicsDlg::ID_ONOFF_TO_MONTH, "Copy On/Shut to month", true},
    {CEconomicsDlg::ID_COPY_PRICE, "Copy Electrovalency", false},
    {CEconomicsDlg::ID_PASTE_PRICE, "Paste Electrovalency", true},
    {CEconomicsDlg::ID_PRICE_TO_YEAR, "Copy electrovalency to year", false},
    {CEconomicsDlg::ID_PRICE_TO_MONTH, "Copy electrovalency to month", false},
};

// The year's first hour of the date's month and day in 2001.
int DayStart(const QDate& date)
{
    // Only month and day count, so the December days shown beside January find their hours
    // although their year differs.
    int start = 0;
    GetDayStartHour(date.month(), date.day(), start);
    return start;
}

// The array's 24 values of a day into the cell's, or back.
void ReadDay(const QList<double>& hours, int start, double (&day)[kCellHours])
{
    // Hours past the end of the list read as 0. With 8750 values and a start of 8736, the first 14
    // hours are read and the last 10 are 0.
    for (int h = 0; h < kCellHours; ++h)
        day[h] = start + h < hours.size() ? hours[start + h] : 0.0;
}

void WriteDay(QList<double>& hours, int start, const double (&day)[kCellHours])
{
    // Stops at the end of the list and never lengthens it.
    for (int h = 0; h < kCellHours && start + h < hours.size(); ++h)
        hours[start + h] = day[h];
}
} // namespace

// Builds the controls and fills in their captions before any signal is connected, so the setting
// up triggers no handler. No system is listed or chosen until Refresh() runs.
CEconomicsDlg::CEconomicsDlg(QWidget* parent)
    : CMyDialog(parent, true), m_viewer(ShowEconomicsReport)
{
    setObjectName(QStringLiteral("EconomicsDlg"));
    m_cbSystem = new QComboBox(this);
    m_cbMonth = new QComboBox(this);
    m_pEERLabel = new QLabel(this);
    m_pEditEER = new QLineEdit(this);
    m_Calendar = new CWMDateCtrl(this);
    m_Calendar->setObjectName(QStringLiteral("1005"));
    m_Grid = new CGridCtrl(this);
    m_pCalculate = new QPushButton(this);
    // As a dialog's auto-default button it would be pressed by Enter, even while the ratio is
    // being typed.
    m_pCalculate->setAutoDefault(false);
    m_cbSystem->setGeometry(10, 10, 205, 24);
    m_cbMonth->setGeometry(230, 10, 262, 24);
    m_pEERLabel->setGeometry(505, 13, 80, 20);
    m_pEditEER->setGeometry(592, 10, 136, 24);

    // Named with the other captions, in the language of the moment.
    for (int month = 1; month <= 12; ++month)
        m_cbMonth->addItem(QString());
    m_cbMonth->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    m_Calendar->SetShownDate(today);
    m_Calendar->ClearEntries();
    m_Calendar->SetViewMode(1);
    SetUpGrid();
    ApplyCaptions();

    // The activated signal comes from the user's choice only, not from setCurrentIndex(); code
    // that changes the index has to call the handler's work itself, as Refresh() does.
    connect(m_cbMonth, &QComboBox::activated, this, [this] { ReloadMonth(); });
    connect(m_cbSystem, &QComboBox::activated, this, [this](int index) {
        ChooseSystem(static_cast<CUnitSystem*>(m_cbSystem->itemData(index).value<void*>()));
    });
    // Each keystroke updates the system quietly; only the end of typing may complain. Text set by
    // the program does not count as typing.
    connect(m_pEditEER, &QLineEdit::textEdited, this, &CEconomicsDlg::OnEERTyped);
    connect(m_pEditEER, &QLineEdit::editingFinished, this, &CEconomicsDlg::OnEERFinished);
    connect(m_Calendar, &CWMDateCtrl::clicked, this, &CEconomicsDlg::OnDayClicked);
    connect(m_Calendar, &CWMDateCtrl::rightClicked, this, &CEconomicsDlg::OnDayRightClicked);
    connect(m_Grid, &CGridCtrl::checkToggled, this, &CEconomicsDlg::OnCheckToggled);
    connect(m_Grid, &CGridCtrl::editEnded, this, &CEconomicsDlg::OnPriceEdited);
    connect(m_pCalculate, &QPushButton::clicked, this, &CEconomicsDlg::OnCalculate);
    GetSystemFocus().AddListener(this);
    // A window left open follows the project opened or begun in the main window.
    if (CProject* project = GetCurrentProject())
        m_projectNotices = project->Notices().Listen([this](ProjectNotice notice) {
            // The day goes first: Refresh() would otherwise show the old choice again with the new
            // project's hours and enable the grid.
            if (notice == ProjectNotice::Opened || notice == ProjectNotice::Begun) {
                ForgetDay();
                Refresh();
            }
        });
}

CEconomicsDlg::~CEconomicsDlg()
{
    // Pairs with AddListener() in the constructor, so that no notice reaches a window already
    // gone.
    GetSystemFocus().RemoveListener(this);
    // The edit loses the focus while the window goes, after this part of it is gone.
    disconnect(m_pEditEER, nullptr, this, nullptr);
}

void CEconomicsDlg::SetReportViewer(ReportViewer viewer)
{
    // An empty viewer brings back the standard one, so OnCalculate() can call it unchecked.
    m_viewer = viewer ? std::move(viewer) : ShowEconomicsReport;
}

void CEconomicsDlg::SetUpGrid()
{
    m_Grid->setObjectName(QStringLiteral("1202"));
    m_Grid->SetFixedBkColor(kTitleCellBackground);
    m_Grid->SetGridBkColor(kDialogBackground);
    m_Grid->SetRowCount(kHourRows + 1);
    m_Grid->SetColumnCount(3);
    m_Grid->SetFixedRowCount(1);
    m_Grid->SetFixedColumnCount(1);
    const int widths[] = {40, 100, 100};
    // Starting widths only: FitColumns() replaces them.
    for (int column = 0; column < 3; ++column)
        m_Grid->SetColumnWidth(column, widths[column]);
    for (int row = 0; row <= kHourRows; ++row)
        m_Grid->SetRowHeight(row, kRowHeight);
    for (int row = 1; row <= kHourRows; ++row) {
        m_Grid->SetItemText(row, kHourColumn, QString::number(row));
        m_Grid->SetCellType(row, kScheduleColumn, GridCellKind::Check);
    }
    // Stays disabled until a day is chosen, as an edit would have nowhere to go.
    m_Grid->setEnabled(false);
}

// Runs again on every Refresh(), which brings a changed language into the window. Months are
// renamed in place, so the chosen one stays chosen; the columns are fitted last because their
// needs depend on the new texts.
void CEconomicsDlg::ApplyCaptions()
{
    setWindowTitle(Translate(QStringLiteral("Economics Analysis")));
    m_pCalculate->setText(Translate(QStringLiteral("Calculate")));
    m_pEERLabel->setText(Translate(QStringLiteral("EER")));
    m_Grid->SetItemText(0, kHourColumn, Translate(QStringLiteral("Time")));
    m_Grid->SetItemText(0, kPriceColumn, Translate(QStringLiteral("Electrovalency")));
    m_Grid->SetItemText(0, kScheduleColumn, Translate(QStringLiteral("Operating schedule")));
    for (int month = 1; month <= 12; ++month)
        m_cbMonth->setItemText(month - 1, CalendarMonthName(month));
    m_Calendar->update();
    FitColumns();
}

void CEconomicsDlg::FitColumns()
{
    // The hours take what their numbers and title need; the price and the schedule share the rest
    // of the width inside the frame and beside the scroll bar, when the hours need one: half each
    // where a half holds what its column's title and texts need, else the column needing more
    // takes what the other leaves.
    int room = m_Grid->width() - 2 * m_Grid->frameWidth();
    int rows = 0;
    for (int row = 0; row < m_Grid->GetRowCount(); ++row)
        rows += m_Grid->GetRowHeight(row);
    if (rows > m_Grid->height() - 2 * m_Grid->frameWidth())
        room -= m_Grid->verticalScrollBar()->sizeHint().width();
    const int hours = m_Grid->NeededColumnWidth(kHourColumn);
    const int rest = room - hours;
    const int scheduleNeeds = m_Grid->NeededColumnWidth(kScheduleColumn);
    // With 260 left, a price column needing 90 and a schedule needing 150, the smaller of 130 and
    // 110 is 110, so the price gets 110 and the schedule 150. With only 200 left both keep their
    // needs, 90 and 150, and the grid is wider than its frame.
    const int price = std::max(m_Grid->NeededColumnWidth(kPriceColumn), std::min(rest / 2, rest - scheduleNeeds));
    m_Grid->SetColumnWidth(kHourColumn, hours);
    m_Grid->SetColumnWidth(kPriceColumn, price);
    m_Grid->SetColumnWidth(kScheduleColumn, std::max(scheduleNeeds, rest - price));
    // Titles wrap in narrow columns: the title row grows rather than cut them.
    m_Grid->AutoSizeRow(0);
    if (m_Grid->GetRowHeight(0) < kRowHeight)
        m_Grid->SetRowHeight(0, kRowHeight);
}

// Rebuilds the list from the current project and chooses its first system. The old pointer is
// dropped first, since its system may belong to a project no longer open; without any system the
// ratio is emptied.
void CEconomicsDlg::Refresh()
{
    ApplyCaptions();
    m_cbSystem->clear();
    m_pSystem = nullptr;
    if (const CProject* project = GetCurrentProject())
        for (CUnitSystem* system : project->m_arSystem)
            if (system)
                m_cbSystem->addItem(system->m_szSystemName, QVariant::fromValue(static_cast<void*>(system)));
    if (m_cbSystem->count() > 0) {
        m_cbSystem->setCurrentIndex(0);
        ChooseSystem(static_cast<CUnitSystem*>(m_cbSystem->itemData(0).value<void*>()));
    } else {
        const QSignalBlocker blocker(m_pEditEER);
        m_pEditEER->clear();
    }
    // A day chosen earlier survives a refresh, so the grid may be usable at once.
    m_Grid->setEnabled(m_pSystem && m_pSelectedDay);
}

// The system is set before the month is reloaded, as ReloadMonth() reads from it. A null system
// only ends the choice and leaves the display alone.
void CEconomicsDlg::ChooseSystem(CUnitSystem* system)
{
    m_pSystem = system;
    if (!m_pSystem)
        return;
    ReloadMonth();
    // The text to fall back on when typing is refused. It is taken unchecked, so it may itself be
    // no usable ratio.
    m_szKeptEER = m_pSystem->m_szEER;
    const QSignalBlocker blocker(m_pEditEER);
    m_pEditEER->setText(m_pSystem->m_szEER);
}

void CEconomicsDlg::SystemDeleting(CUnitSystem* system)
{
    // The pointer is only compared here and below; nothing is read from the system.
    const int index = m_cbSystem->findData(QVariant::fromValue(static_cast<void*>(system)));
    if (index >= 0)
        m_cbSystem->removeItem(index);
    if (system != m_pSystem)
        return;
    m_pSystem = nullptr;
    ForgetDay();
    // Removing the current entry makes the box move on to a neighbour without choosing it; no
    // entry is shown instead, to match the missing system.
    m_cbSystem->setCurrentIndex(-1);
    const QSignalBlocker blocker(m_pEditEER);
    m_pEditEER->clear();
}

void CEconomicsDlg::ForgetDay()
{
    // Cleared before the rows, so that no change to them can be taken for an edit of the day. The
    // calendar's cell keeps its values.
    m_pSelectedDay = nullptr;
    // The hours of a day no longer chosen must not pass for another system's.
    for (int hour = 1; hour <= kHourRows; ++hour) {
        m_Grid->SetCheck(hour, kScheduleColumn, false);
        m_Grid->SetItemText(hour, kPriceColumn, QString());
    }
    m_Grid->setEnabled(false);
    m_Grid->viewport()->update();
}

void CEconomicsDlg::ReloadMonth()
{
    if (!m_pSystem)
        return;
    // The list starts at 0 and months at 1: index 1 shows February. The date is set first because
    // the shown range follows from it.
    m_Calendar->SetShownDate(QDate(kYear, m_cbMonth->currentIndex() + 1, 1));
    m_Calendar->SetViewMode(1);
    QDate first, last;
    m_Calendar->GetShownRange(first, last);
    // Days of the neighbouring months show their own month and day of 2001.
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        CWVCellData* cell = m_Calendar->FindDayCell(date);
        const int start = DayStart(date);
        ReadDay(m_pSystem->m_dbSchedule, start, cell->m_dbOnOff);
        ReadDay(m_pSystem->m_dbHourFactor, start, cell->m_dbPrice);
    }
    m_Calendar->update();
    // The chosen day's cell may just have been filled anew, so the grid is brought up to date with
    // it.
    ShowSelectedDay();
}

void CEconomicsDlg::ShowSelectedDay()
{
    if (!m_pSelectedDay)
        return;
    for (int hour = 1; hour <= kHourRows; ++hour) {
        // Any value above 0 shows as on; the cell keeps the exact value until the box is toggled.
        m_Grid->SetCheck(hour, kScheduleColumn, m_pSelectedDay->m_dbOnOff[hour - 1] > 0);
        // At most six significant digits are shown: 0.1234567 reads 0.123457, while the cell keeps
        // the full value.
        m_Grid->SetItemText(hour, kPriceColumn, FormatC("%g", m_pSelectedDay->m_dbPrice[hour - 1]));
    }
    m_Grid->viewport()->update();
}

void CEconomicsDlg::OnDayClicked(CWVCellData* cell)
{
    if (!m_pSystem || !cell)
        return;
    m_pSelectedDay = cell;
    ShowSelectedDay();
    m_Grid->setEnabled(true);
}

void CEconomicsDlg::OnDayRightClicked(CWVCellData* cell, const QPoint& globalPoint)
{
    if (!m_pSystem || !cell)
        return;
    // Chosen before the menu opens, because its commands act on the selected day.
    m_pSelectedDay = cell;
    m_Grid->setEnabled(true);
    QMenu menu(this);
    BuildContextMenu(menu);
    // Returns only when the menu has closed, so the local menu outlives its use.
    menu.exec(globalPoint);
}

// Each action carries its command number to OnCommand(), which does the work.
void CEconomicsDlg::BuildContextMenu(QMenu& menu)
{
    for (const MenuItem& item : kMenu) {
        const int command = item.command;
        menu.addAction(Translate(QString::fromUtf8(item.caption)), this, [this, command] { OnCommand(command); });
        if (item.separatorAfter)
            menu.addSeparator();
    }
}

// The common gate of grid edits, commands and pasting: start may be used only when this returns
// true.
bool CEconomicsDlg::SelectedDayStart(int& start) const
{
    if (!m_pSelectedDay || !m_pSystem)
        return false;
    return GetDayStartHour(m_pSelectedDay->m_date.month(), m_pSelectedDay->m_date.day(), start);
}

void CEconomicsDlg::OnCheckToggled(int row, int column)
{
    int start = 0;
    if (column != kScheduleColumn || row < 1 || row > kHourRows || !SelectedDayStart(start))
        return;
    const double value = m_Grid->GetCheck(row, column) ? 1.0 : 0.0;
    m_pSelectedDay->m_dbOnOff[row - 1] = value;
    // Cell and list change together; with the cell alone, the next ReloadMonth() would undo the
    // edit. Row 1 is the day's first hour, hence the - 1.
    m_pSystem->m_dbSchedule[start + row - 1] = value;
    m_Calendar->update();
}

void CEconomicsDlg::OnPriceEdited(int row, int column)
{
    int start = 0;
    if (column != kPriceColumn || row < 1 || row > kHourRows || !SelectedDayStart(start))
        return;
    // The text is judged before anything is stored, so a refused price changes neither the cell
    // nor the system.
    const TypedNumber price = ReadTypedNumber(m_Grid->GetItemText(row, column), NumberField::ElectricityPrice);
    if (price.verdict != NumberVerdict::Taken) {
        // The hour keeps its price.
        m_Grid->SetItemText(row, column, FormatC("%g", m_pSelectedDay->m_dbPrice[row - 1]));
        ShowMessage(NumberRefusalText(NumberField::ElectricityPrice, price.verdict));
        return;
    }
    m_pSelectedDay->m_dbPrice[row - 1] = price.value;
    m_pSystem->m_dbHourFactor[start + row - 1] = price.value;
    m_Calendar->update();
}

// With 3.5 kept, typing a usable 4 stores 4 at once; if the next key makes the text unusable, the
// system goes back to 3.5 and not to 4, as the kept text moves on only when typing ends.
void CEconomicsDlg::OnEERTyped(const QString& text)
{
    if (!m_pSystem)
        return;
    // The system holds what is shown while it is a usable ratio, else what it held before.
    const TypedNumber eer = ReadTypedNumber(text, NumberField::EER);
    m_pSystem->m_szEER = eer.verdict == NumberVerdict::Taken ? eer.text : m_szKeptEER;
}

void CEconomicsDlg::OnEERFinished()
{
    if (!m_pSystem)
        return;
    const QString typed = m_pEditEER->text();
    const TypedNumber eer = ReadTypedNumber(typed, NumberField::EER);
    if (eer.verdict == NumberVerdict::Taken) {
        // OnEERTyped() has already stored the accepted text, so the system's own text becomes the
        // new fallback.
        m_szKeptEER = m_pSystem->m_szEER;
        return;
    }
    // A stored ratio left as it was is the calculation's to report, not the typing's.
    if (typed == m_szKeptEER)
        return;
    {
        const QSignalBlocker blocker(m_pEditEER);
        // Put back before the message: the message takes the focus, which can end the typing
        // again, and that second call then finds the kept text and stays silent.
        m_pEditEER->setText(m_szKeptEER);
    }
    ShowMessage(NumberRefusalText(NumberField::EER, eer.verdict));
}

// One buffer serves both kinds of copy, with m_nCopied telling which it holds: 1 for the schedule,
// 2 for prices. Copying prices therefore discards a copied schedule.
void CEconomicsDlg::OnCommand(int command)
{
    int start = 0;
    if (!SelectedDayStart(start))
        return;
    switch (command) {
    case ID_COPY_ONOFF:
        m_nCopied = 1;
        std::copy(std::begin(m_pSelectedDay->m_dbOnOff), std::end(m_pSelectedDay->m_dbOnOff), m_dbCopyBuffer);
        break;
    case ID_COPY_PRICE:
        m_nCopied = 2;
        std::copy(std::begin(m_pSelectedDay->m_dbPrice), std::end(m_pSelectedDay->m_dbPrice), m_dbCopyBuffer);
        break;
    case ID_PASTE_ONOFF: PasteDay(false); break;
    case ID_PASTE_PRICE: PasteDay(true); break;
    case ID_ONOFF_TO_YEAR: CopyDayTo(false, true); break;
    case ID_ONOFF_TO_MONTH: CopyDayTo(false, false); break;
    case ID_PRICE_TO_YEAR: CopyDayTo(true, true); break;
    case ID_PRICE_TO_MONTH: CopyDayTo(true, false); break;
    default: break;
    }
}

void CEconomicsDlg::PasteDay(bool prices)
{
    int start = 0;
    // Pasting a schedule as prices, or the reverse, does nothing.
    if (m_nCopied != (prices ? 2 : 1) || !SelectedDayStart(start))
        return;
    // A reference to the cell's own array: the copy below changes the calendar's day, and
    // WriteDay() then passes the same values to the system.
    double (&day)[kCellHours] = prices ? m_pSelectedDay->m_dbPrice : m_pSelectedDay->m_dbOnOff;
    std::copy(std::begin(m_dbCopyBuffer), std::end(m_dbCopyBuffer), day);
    WriteDay(prices ? m_pSystem->m_dbHourFactor : m_pSystem->m_dbSchedule, start, day);
    m_Calendar->update();
    ShowSelectedDay();
}

void CEconomicsDlg::CopyDayTo(bool prices, bool wholeYear)
{
    if (!m_pSelectedDay || !m_pSystem)
        return;
    double day[kCellHours];
    std::copy_n(prices ? m_pSelectedDay->m_dbPrice : m_pSelectedDay->m_dbOnOff, kCellHours, day);
    QList<double>& hours = prices ? m_pSystem->m_dbHourFactor : m_pSystem->m_dbSchedule;
    const QDate selected = m_pSelectedDay->m_date;
    // The month is the chosen day's, not the one in the list: a neighbouring month's day, shown at
    // the edge, fills its own month.
    QDate date = wholeYear ? QDate(kYear, 1, 1) : QDate(selected.year(), selected.month(), 1);
    // The end is not included. For 15 February the loop runs from 1 February up to 1 March, 28
    // days, and writes the chosen day again with its own values.
    const QDate end = wholeYear ? QDate(kYear + 1, 1, 1) : date.addMonths(1);
    for (; date < end; date = date.addDays(1))
        WriteDay(hours, DayStart(date), day);
    // Only the system's list has changed so far; this brings the cells and the grid into line.
    ReloadMonth();
}

// Works through all the project's systems, not just the chosen one, then writes the report and
// opens it if the writing succeeded.
void CEconomicsDlg::OnCalculate()
{
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    // Reached with the ratio still being typed (a key, not a click that ends the typing): the
    // text is checked as the end of typing checks it, a refusal said before the year is worked out.
    OnEERFinished();
    const QString calculating = Translate(QStringLiteral("Calculaing..."));
    // Made only once the work has lasted long enough to want it: a quick Calculate ends before a
    // window could be read. Shown from between the days of a year, never while a message waits.
    std::optional<QProgressDialog> progress;
    const auto showProgress = [&] {
        progress.emplace(calculating, QString(), 0, kDaysOfYear, this);
        progress->setWindowModality(Qt::WindowModal);
        // The pace has already done the waiting; the dialog's own delay would come on top of it.
        progress->setMinimumDuration(0);
        // The bar reaches its end once for each system and must not reset itself before the next.
        progress->setAutoReset(false);
        progress->setCancelButtonText(QProgressDialog::tr("Cancel"));
        progress->show();
    };
    QHash<const CUnitSystem*, AnnualEnergyOutcome> outcomes;
    // A copy: a message box shown during the calculation lets no system go, but the list is
    // the project's.
    const QList<CUnitSystem*> systems = project->m_arSystem;
    // A system's year takes a fraction of a millisecond, a repaint of the window far more; even
    // the clock is looked at once a week of the year, not each day.
    constexpr int kDaysBetweenLooks = 7;
    CProgressPace pace;
    for (CUnitSystem* system : systems) {
        if (!system)
            continue;
        const AnnualEnergyOutcome outcome =
            CalculateAnnualEnergy(*system, *project, *m_pSource, [&](int days) {
                // The cheap test of the day comes first, so the clock is asked on every seventh
                // day only.
                if (days % kDaysBetweenLooks == 0 && pace.Due()) {
                    if (!progress)
                        showProgress();
                    progress->setLabelText(system->m_szSystemName + QLatin1Char(' ') + calculating);
                    // For a modal progress window this also handles waiting events, which is how a
                    // press of Cancel gets noticed.
                    progress->setValue(days);
                }
                // False stops the calculation; until the window has been shown there is nothing to
                // cancel.
                return !progress || !progress->wasCanceled();
            });
        // Stored before the check for a stop, so the report learns of the stopped system too.
        // Systems after it have no entry at all.
        outcomes.insert(system, outcome);
        if (outcome == AnnualEnergyOutcome::Stopped)
            break;
    }
    if (progress)
        progress->close();
    const QString path = EconomicsReportPath();
    DocumentWriter document;
    // Reached after a stop as well, with the outcomes gathered so far.
    if (WriteEconomicsReport(*project, path, outcomes, &document))
        m_viewer(this, path, document);
}

// Gives the calendar three quarters of the width and the grid and button the rest. At 1000 by 700
// the calendar is 735 wide from x = 10, and the grid starts at 750 with 240; the grid ends at y =
// 660 and the button stands from 662 to 688.
void CEconomicsDlg::resizeEvent(QResizeEvent* event)
{
    CMyDialog::resizeEvent(event);
    const QRect c = rect();
    const int left = c.left() + 10;
    const int top = c.top() + 50;
    // QRect's right and bottom are the last pixel inside, so 1 is added to get the edge itself.
    const int right = c.right() + 1 - 10;
    const int bottom = c.bottom() + 1;
    const int w = (right - left) * 3 / 4;
    m_Calendar->setGeometry(left, top, w, std::max(0, bottom - top - 10));
    const int x = left + w + 5;
    const QSize grid(std::max(0, right - x), std::max(0, bottom - top - 40));
    m_Grid->setGeometry(QRect(QPoint(x, top), grid));
    // Needs the grid's new width, so it follows setGeometry().
    FitColumns();
    m_pCalculate->setGeometry(x, bottom - 38, std::max(0, right - x), 26);
}
