#pragma once
// The economics window: for a system chosen in a list, one month of 2001 as a calendar whose
// days carry the system's hourly on/off values and electricity prices; a day clicked shows its
// hours in a grid where they are changed, a context menu copies a day to another day, its month
// or the year. It also edits the system's EER and runs the yearly energy calculation of every
// system, which ends with the economics report.
#include "economics/core/DegreeHourLoadSource.h"
#include "model/project/ProjectNotices.h"
#include "model/systems/SystemFocus.h"
#include "reports/core/DocumentWriter.h"
#include "shell/widgets/MyDialog.h"

#include <functional>

class CGridCtrl;
class CUnitSystem;
class CWMDateCtrl;
class CWVCellData;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class CEconomicsDlg : public CMyDialog, private CSystemFocusListener {
    Q_OBJECT
public:
    // The context menu's commands.
    enum Command {
        ID_COPY_ONOFF = 32771,
        ID_PASTE_ONOFF,
        ID_ONOFF_TO_YEAR,
        ID_ONOFF_TO_MONTH,
        ID_COPY_PRICE,
        ID_PASTE_PRICE,
        ID_PRICE_TO_YEAR,
        ID_PRICE_TO_MONTH,
    };
    // Grid columns.
    enum { kHourColumn = 0, kPriceColumn = 1, kScheduleColumn = 2 };

    explicit CEconomicsDlg(QWidget* parent = nullptr);
    ~CEconomicsDlg() override;

    // Lists the current project's systems and chooses the first; the command showing the window
    // calls it each time.
    void Refresh();
    // A context command on the selected day; nothing without one.
    void OnCommand(int command);
    // Fills the menu with the context commands, each running OnCommand.
    void BuildContextMenu(QMenu& menu);
    // The yearly energy of every system of the project, then the report.
    void OnCalculate();

    // Where the calculation takes the hourly loads (not owned); the degree-hour model by default.
    void SetLoadSource(HourlyLoadSource* source) { m_pSource = source ? source : &m_degreeHours; }
    // What shows the written report, with what writes its Word copy when asked (none without the
    // template); the result viewer by default.
    using ReportViewer = std::function<void(QWidget* owner, const QString& path, const DocumentWriter& document)>;
    void SetReportViewer(ReportViewer viewer);

    CUnitSystem* System() const { return m_pSystem; }
    CWVCellData* SelectedDay() const { return m_pSelectedDay; }
    CWMDateCtrl& Calendar() const { return *m_Calendar; }
    CGridCtrl& Grid() const { return *m_Grid; }
    QComboBox& MonthCombo() const { return *m_cbMonth; }
    QComboBox& SystemCombo() const { return *m_cbSystem; }
    QLineEdit& EEREdit() const { return *m_pEditEER; }
    QPushButton& CalculateButton() const { return *m_pCalculate; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SystemDeleting(CUnitSystem* system) override;

    void SetUpGrid();
    void ApplyCaptions();
    // The hour grid's columns to its width and to what their titles and texts need, the title
    // row to its wrapped titles.
    void FitColumns();
    void ChooseSystem(CUnitSystem* system);
    // No day chosen: the grid empty and disabled.
    void ForgetDay();
    // The shown month's days take the system's values, by month and day.
    void ReloadMonth();
    // The selected day's hours in the grid.
    void ShowSelectedDay();
    void OnDayClicked(CWVCellData* cell);
    void OnDayRightClicked(CWVCellData* cell, const QPoint& globalPoint);
    void OnCheckToggled(int row, int column);
    void OnPriceEdited(int row, int column);
    // The EER is stored while what is typed is a usable ratio; text left that is not is refused
    // and the ratio held before the typing shown again.
    void OnEERTyped(const QString& text);
    void OnEERFinished();
    // The selected day's first hour in the year's arrays; false when it has none.
    bool SelectedDayStart(int& start) const;
    // The selected day's values (on/off or prices) into every day from the 1st of the month
    // until the month changes, or into every day of 2001.
    void CopyDayTo(bool prices, bool wholeYear);
    void PasteDay(bool prices);

    CUnitSystem* m_pSystem = nullptr;
    CGridCtrl* m_Grid = nullptr;
    int m_nCopied = 0;  // 0 nothing, 1 a schedule, 2 prices
    double m_dbCopyBuffer[24] = {};
    QComboBox* m_cbMonth = nullptr;
    QComboBox* m_cbSystem = nullptr;
    CWVCellData* m_pSelectedDay = nullptr;
    QLineEdit* m_pEditEER = nullptr;
    QString m_szKeptEER;  // the chosen system's EER before the present typing
    QLabel* m_pEERLabel = nullptr;
    CWMDateCtrl* m_Calendar = nullptr;
    QPushButton* m_pCalculate = nullptr;

    CDegreeHourLoadSource m_degreeHours;
    HourlyLoadSource* m_pSource = &m_degreeHours;
    ReportViewer m_viewer;
    CProjectNotices::Subscription m_projectNotices;
};
