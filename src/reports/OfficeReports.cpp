/*
 * Produces the current project's Word report and Excel quotation along one path: gather the input,
 * obtain a new file name, write, then report the failure or hand the file over. Without a project
 * or a file name a run ends before anything is written.
 */
#include "reports/OfficeReports.h"

#include "controls/core/ControlCatalogue.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/OfficeFiles.h"
#include "model/project/Project.h"
#include "reports/ReportProgress.h"
#include "reports/SvgPicture.h"
#include "reports/core/Quotation.h"
#include "reports/core/QuotationWorkbook.h"
#include "reports/core/WordReport.h"

void RunWordReport(QWidget* owner)
{
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    const QString templatePath = FindWordTemplate(QStringLiteral("Calculate And Selection Result"));
    if (templatePath.isEmpty()) {
        ShowMessage(QStringLiteral("No Find Calculate And Selection Result.dot"));
        return;
    }
    const QString path = NewDocumentPath(project->m_szProjectName, QStringLiteral(".docx"));
    if (path.isEmpty())
        return;
    QString error;
    bool written = false;
    {
        // The inner block destroys the progress object once writing ends, before the failure
        // message or the hand-over.
        CReportProgress progress(WordReportSteps(*project), owner);
        written = WriteWordReport(*project, templatePath, path, RenderSvgToPng, progress.Step(), &error);
    }
    if (!written) {
        ShowDocumentNotWritten(path, error);
        return;
    }
    HandOverWrittenDocument(path, error);
}

void RunExcelQuotation(QWidget*)
{
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    // Has to precede BuildQuotation, which reads the same project and would otherwise work from
    // the counts as they stood before.
    RecountControllers(project->m_arSystem);
    const Quotation quotation = BuildQuotation(*project, GetControlCatalogue());
    // Missing prices are announced but do not stop the run: the workbook is still written. The
    // price list's own fault, if there is one, follows on a second line.
    if (quotation.pricesMissing) {
        const QString fault = project->m_PriceList.m_szFault;
        ShowMessage(Translate(QStringLiteral("The price list cannot be read: no prices in this quotation."))
                    + (fault.isEmpty() ? QString() : QLatin1Char('\n') + fault));
    }
    const QString path = NewDocumentPath(project->m_szProjectName, QStringLiteral(".xlsx"));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteQuotationWorkbook(quotation, path, &error)) {
        ShowDocumentNotWritten(path, error);
        return;
    }
    HandOverWrittenDocument(path, error);
}
