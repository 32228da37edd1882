#pragma once
// The result step's page: the result report, written anew each time the page is shown, in a
// browser with Print (print preview), Word and Excel below it.
#include <QString>
#include <QWidget>

class CReportBrowser;
class QPushButton;

class CResultDlg : public QWidget {
    Q_OBJECT
public:
    explicit CResultDlg(QWidget* parent);

    // Writes the current project's report, then shows it; without a written report the browser
    // says so rather than show a page of an earlier run.
    void OnPageShown();
    // Lets the shown report go: a hidden page keeps no document laying itself out and reading
    // its pictures, and holds none of their memory.
    void OnPageHidden();
    // The display units changed: a shown report is written and shown again in them (the piping
    // results, an earlier step's, have been written in them first).
    void OnUnitsChanged();
    void ApplyLanguageCaptions();
    // The browser's print preview.
    void OnPrint();
    // The Word report and the Excel quotation, each opened when written.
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

    bool m_bShown = false;
};

class CPagesHost;
class CStepPage;
// The page at its step.
CStepPage* CreateResultPage(CPagesHost& host, QWidget* parent);
