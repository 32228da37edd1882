#pragma once
// Shows the written economics report to the user.
#include <QString>

class QWidget;

void ShowEconomicsReport(QWidget* owner, const QString& path);
