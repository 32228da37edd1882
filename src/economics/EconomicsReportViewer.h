#pragma once
// Shows the written economics report to the user, with what writes its Word copy when asked.
#include "reports/core/DocumentWriter.h"

#include <QString>

class QWidget;

void ShowEconomicsReport(QWidget* owner, const QString& path, const DocumentWriter& document);
