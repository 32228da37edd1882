#include "economics/EconomicsReportViewer.h"

#include "reports/LookResultDlg.h"

void ShowEconomicsReport(QWidget* owner, const QString& path)
{
    CLookResultDlg viewer(path, owner);
    viewer.setObjectName(QStringLiteral("EconomicsReportViewer"));
    viewer.exec();
}
