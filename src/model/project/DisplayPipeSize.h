#pragma once
// Pipe sizes as the current project shows them: the British form when the project uses British
// units, the stored metric form otherwise (also when there is no project).
#include <QString>

QString ToDisplayPipeSize(const QString& size);
QString ToMetricPipeSize(const QString& size);
