#include "reports/OfficeReports.h"

#include "controls/core/ControlCatalogue.h"
#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "foundation/OfficeFiles.h"
#include "model/project/Project.h"
#include "reports/ReportProgress.h"
#include "reports/SvgPicture.h"
#include "reports/core/Quotation.h"
#include "reports/core/QuotationWorkbook.h"
#include "reports/core/WordReport.h"

#include <QDir>

namespace {
void ReportFailure(const QString& path, const QString& error)
{
    ShowWarning(Translate(QStringLiteral("The document could not be written:")) + QLatin1Char('\n')
                + QDir::toNativeSeparators(path) + QLatin1Char('\n') + error);
}

// A new file in the result folder; empty, with the folder and its cause told, when the folder
// cannot be made.
QString NewDocumentPath(const QString& projectName, const QString& suffix)
{
    int error = 0;
    const QString path = NewReportFilePath(projectName, suffix, QDateTime::currentDateTime(), &error);
    if (path.isEmpty())
        ReportFailure(ReportFolder(), FileWriteFailureText(error));
    return path;
}
} // namespace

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
        CReportProgress progress(WordReportSteps(*project), owner);
        written = WriteWordReport(*project, templatePath, path, RenderSvgToPng, progress.Step(), &error);
    }
    if (!written) {
        ReportFailure(path, error);
        return;
    }
    HandOverWrittenDocument(path);
}

void RunExcelQuotation(QWidget*)
{
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    RecountControllers(project->m_arSystem);
    const Quotation quotation = BuildQuotation(*project, GetControlCatalogue());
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
        ReportFailure(path, error);
        return;
    }
    HandOverWrittenDocument(path);
}
