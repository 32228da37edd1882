#pragma once
// The result report as one HTML page: the title, the project's data, its material list with the
// controllers, and a chapter per system with its materials, specifications, piping results, pipes,
// distributors and both drawings.
#include "reports/core/ReportStep.h"

#include <QString>

class CProject;

// "result/result.htm" in the folder the program writes to.
QString GetResultReportPath();

// Steps the report takes: its first two chapters and one per entry of the project's system list.
int ResultReportSteps(const CProject& project);

// Writes the project's report to the path, replacing the page there only when the whole page was
// written, calling step after each chapter. False, after one message naming what failed, when the
// page could not be written; the old page then stays.
bool WriteResultReport(CProject& project, const QString& path, const ReportStep& step = {});
