#pragma once
// The Word report: the result report's rows rendered into a document made from the report
// template: the project table of the template, the project's material list, and per system its
// materials, specifications (landscape), pipes and distributors, piping drawing (landscape) and
// wiring drawing.
#include "reports/core/ReportStep.h"

#include <QByteArray>
#include <QString>

#include <functional>

class CProject;

// PNG bytes of a drawing picture file (SVG) at the width in pixels, with its resolution stated;
// empty when the picture cannot be drawn. Drawing needs Qt Gui, which this library does not link.
using PictureSource = std::function<QByteArray(const QString& path, int widthPixels)>;

// Steps the report takes: 2 + 5 per entry of the project's system list.
int WordReportSteps(const CProject& project);

// Writes the report to the path (atomically). False, with a message in *error, leaves no file;
// true when the file is in place, with the warning in *error when it was not made permanent
// (FileNotMadePermanentText), else none.
// Rebuilds the material lists and recounts the individual controllers on the way.
bool WriteWordReport(CProject& project, const QString& templatePath, const QString& path,
                     const PictureSource& pictures, const ReportStep& step, QString* error);
