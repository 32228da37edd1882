/*
 * Opens the result viewer modally from the stack, so the call returns once the user closes it.
 */
#include "economics/EconomicsReportViewer.h"

#include "reports/LookResultDlg.h"

void ShowEconomicsReport(QWidget* owner, const QString& path, const DocumentWriter& document)
{
    CLookResultDlg viewer(path, QStringLiteral("Economics Analysis"), document, owner);
    viewer.setObjectName(QStringLiteral("EconomicsReportViewer"));
    viewer.exec();
}
