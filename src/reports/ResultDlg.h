#pragma once
// The result step's page: the result report, written anew each time the page is shown, in a
// browser with Print (print preview), Word and Excel below it.
#include <QString>
#include <QWidget>

class CPagesHost;
class CReportBrowser;
class QPushButton;

class CResultDlg : public QWidget {
    Q_OBJECT
public:
    // Without a host the page checks no step before it writes.
    explicit CResultDlg(QWidget* parent);
    CResultDlg(CPagesHost& host, QWidget* parent);

    // Writes the current project's report, then shows it; without a written report the browser
    // says so rather than show a page of an earlier run.
    void OnPageShown();
    // Lets the shown report go: a hidden page keeps no document laying itself out and reading
    // its pictures, and holds none of their memory.
    void OnPageHidden();
    // The display units changed: a shown report is written and shown again in them (the piping
    // results, an earlier step's, have been written in them first), once the steps the result step
    // needs pass their checks again; otherwise the page says that no report was written.
    void OnUnitsChanged();
    void ApplyLanguageCaptions();
    // The browser's print preview.
    void OnPrint();
    // The Word report and the Excel quotation, each opened when written; written only once the
    // steps the result step needs pass their checks, and a shown page without its report is then
    // written and shown again first.
    void OnWord();
    void OnExcel();

    QString m_szPagePath;
    QPushButton* m_pExcelButton;
    QPushButton* m_pWordButton;
    QPushButton* m_pPrintButton;
    CReportBrowser* m_pBrowser;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    // The checks entering the result step runs: a system that lost its verdict (its pictures not
    // written at a change of units) is calculated again, or the user is told which and why. No
    // document is written from the page before they pass, so none lacks a drawing or mixes units.
    bool StepsNeededPass() const;
    // Before the Word report or the quotation: the checks, and once they pass a shown page that
    // says no report was written (a change of units refused) written again, as entering the step
    // writes it.
    bool ReadyForDocument();
    void ShowNoReport();

    CPagesHost* m_pHost = nullptr;
    bool m_bShown = false;
    // The page shows the report written last, in the units set.
    bool m_bReportShown = false;
};

class CStepPage;
// The page at its step.
CStepPage* CreateResultPage(CPagesHost& host, QWidget* parent);
