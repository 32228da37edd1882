#include "economics/EconomicsReportViewer.h"

#include "foundation/MessageSink.h"

void ShowEconomicsReport(QWidget* owner, const QString& path)
{
    (void)owner;
    OpenDocument(path);
}
