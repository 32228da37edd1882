#include "reports/ResultDlg.h"

#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "model/project/Project.h"
#include "model/systems/ProjectSystemList.h"
#include "reports/OfficeReports.h"
#include "reports/ReportBrowser.h"
#include "reports/ReportPrint.h"
#include "reports/ReportProgress.h"
#include "reports/core/WriteResultReport.h"
#include "shell/pages/PagesHost.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/steps/StepPageOf.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

CResultDlg::CResultDlg(CPagesHost& host, QWidget* parent) : CResultDlg(parent)
{
    m_pHost = &host;
}

CResultDlg::CResultDlg(QWidget* parent)
    : QWidget(parent), m_szPagePath(GetResultReportPath()), m_pExcelButton(new QPushButton(this)),
      m_pWordButton(new QPushButton(this)), m_pPrintButton(new QPushButton(this)),
      m_pBrowser(new CReportBrowser(this))
{
    // named by their dialog ids, as the window's other controls
    m_pPrintButton->setObjectName(QStringLiteral("1076"));
    m_pWordButton->setObjectName(QStringLiteral("1077"));
    m_pExcelButton->setObjectName(QStringLiteral("1078"));
    m_pPrintButton->setIcon(LoadResourceIcon(QStringLiteral("IDI_ICON_PRINT")));
    m_pWordButton->setIcon(LoadResourceIcon(QStringLiteral("IDI_ICON_WORD")));
    m_pExcelButton->setIcon(LoadResourceIcon(QStringLiteral("IDI_ICON_EXCEL")));
    // Lines wrap at blanks only: no word is broken, and a table wider than the page, its figures
    // and short texts kept on their line, is scrolled to sideways.
    m_pBrowser->setWordWrapMode(QTextOption::WordWrap);
    connect(m_pPrintButton, &QPushButton::clicked, this, &CResultDlg::OnPrint);
    connect(m_pWordButton, &QPushButton::clicked, this, &CResultDlg::OnWord);
    connect(m_pExcelButton, &QPushButton::clicked, this, &CResultDlg::OnExcel);
    ApplyLanguageCaptions();
}

void CResultDlg::OnPageShown()
{
    m_bShown = true;
    // The page is the current project's only when it was written just now.
    CProject* project = GetCurrentProject();
    // Labels are not saved: an opened project's systems get theirs, which name their pictures.
    RenumberSystems();
    bool written = false;
    if (project) {
        CReportProgress progress(ResultReportSteps(*project), window());
        written = WriteResultReport(*project, m_szPagePath, progress.Step());
    }
    m_bReportShown = written && m_pBrowser->ShowPage(m_szPagePath);
    if (!m_bReportShown)
        ShowNoReport();
}

void CResultDlg::ShowNoReport()
{
    m_bReportShown = false;
    m_pBrowser->ShowPage(QString());
    m_pBrowser->setPlainText(Translate(QStringLiteral("No report has been written for this project.")));
}

bool CResultDlg::StepsNeededPass() const
{
    return !m_pHost || m_pHost->CheckStepsNeeded(Step::Result);
}

bool CResultDlg::ReadyForDocument()
{
    // The check's files and the page's are told once, as at a change of units.
    const CWriteMessagesOnce writeMessages;
    if (!StepsNeededPass())
        return false;
    if (m_bShown && !m_bReportShown)
        OnPageShown();
    return true;
}

void CResultDlg::OnPageHidden()
{
    m_bShown = false;
    m_pBrowser->ShowPage(QString());
}

void CResultDlg::OnUnitsChanged()
{
    if (!m_bShown)
        return;
    if (StepsNeededPass())
        OnPageShown();
    else
        ShowNoReport();
}

void CResultDlg::ApplyLanguageCaptions()
{
    m_pPrintButton->setText(Translate(QStringLiteral("Print")));
    m_pWordButton->setText(Translate(QStringLiteral("Word")));
    m_pExcelButton->setText(Translate(QStringLiteral("Excel")));
    // One size for the three, the widest caption's.
    QSize size;
    for (QPushButton* button : {m_pPrintButton, m_pWordButton, m_pExcelButton})
        size = size.expandedTo(button->sizeHint());
    for (QPushButton* button : {m_pPrintButton, m_pWordButton, m_pExcelButton})
        button->resize(size);
    LayOut();
}

void CResultDlg::OnPrint()
{
    // The whole report is printed, not only the beginning shown while the rest is read.
    m_pBrowser->ShowWholePage();
    QPrinter printer(QPrinter::HighResolution);
    ChooseReportOrientation(*m_pBrowser->document(), printer);
    QPrintPreviewDialog preview(&printer, this);
    // as large as the window, so its tool bar shows whole on a small screen
    preview.resize(window()->size());
    connect(&preview, &QPrintPreviewDialog::paintRequested, m_pBrowser,
            [this](QPrinter* target) { PrintReport(*m_pBrowser->document(), *target); });
    preview.exec();
}

void CResultDlg::OnWord()
{
    if (ReadyForDocument())
        RunWordReport(this);
}

void CResultDlg::OnExcel()
{
    if (ReadyForDocument())
        RunExcelQuotation(this);
}

void CResultDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void CResultDlg::LayOut()
{
    // The browser above a 40-pixel band; the buttons in it from the right: Print, Word, Excel.
    const QRect client = rect();
    m_pBrowser->setGeometry(client.left(), client.top(), client.width(), qMax(0, client.height() - 40));
    const QSize size = m_pPrintButton->size();
    const int right = client.left() + client.width();
    const int bottom = client.top() + client.height();
    m_pPrintButton->move(right - 2 - size.width(), bottom - 8 - size.height());
    m_pWordButton->move(m_pPrintButton->x() - size.width() - 5, m_pPrintButton->y());
    m_pExcelButton->move(m_pWordButton->x() - size.width() - 5, m_pPrintButton->y());
}

CStepPage* CreateResultPage(CPagesHost& host, QWidget* parent)
{
    return new CStepPageOf<CResultDlg>(parent, host);
}
