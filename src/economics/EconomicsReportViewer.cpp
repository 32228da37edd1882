#include "economics/EconomicsReportViewer.h"

#include "economics/core/EconomicsReport.h"
#include "reports/LookResultDlg.h"

void ShowEconomicsReport(QWidget* owner, const QString& path)
{
    CLookResultDlg viewer(path, EconomicsWordPath(path), owner);
    viewer.setObjectName(QStringLiteral("EconomicsReportViewer"));
    viewer.exec();
}
