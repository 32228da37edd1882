#include "reports/core/ResultReportRows.h"

QList<QStringList> ControllerMaterialRows(const CProject&)
{
    // The project keeps no controller choices yet: no rows.
    return {};
}
