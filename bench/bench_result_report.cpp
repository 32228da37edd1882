// Times the HTML result report of a 100-system project against a 10-system one, every system with
// eight indoor units below joints and calculated, on the installed catalogue and templates. The
// template is read once per page and every system costs about the same, so ten times the systems
// must cost at most twelve times the time. A second figure sets the 100-system page against
// writing its bytes again as the program writes a file, into the same folder: the rest is the
// report's own work. Run with LUMRA_HOME naming a program folder (scripts/bench does).
#include "CalculatedProject.h"
#include "BenchTiming.h"
#include "WrittenFiles.h"
#include "reports/core/WriteResultReport.h"
#include "support/InstalledCatalogue.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    CInstalledCatalogue catalogue;
    if (!catalogue.Open(QStringLiteral("English")))
        return 1;

    int status = 0;
    {
        QTemporaryDir pages;
        const QString path = pages.filePath(QStringLiteral("result.htm"));
        CalculatedProjects projects;
        if (!projects.Built()) {
            status = 1;
        } else {
            bool written = true;
            CBenchFigure figure("WriteResultReport, 100 systems / 10 systems", 12);
            figure.Interleave(kBenchRounds, [&] { written = WriteResultReport(projects.large, path) && written; },
                              [&] { written = WriteResultReport(projects.small, path) && written; });
            if (!ReportChecked(figure, written, "a report was not written"))
                status = 1;

            CWrittenFiles page;
            written = page.Record([&] { return WriteResultReport(projects.large, path); }) && page.Files() > 0 && written;
            CBenchFigure bytesWritten("WriteResultReport, 100 systems / its bytes written atomically", 8);
            bytesWritten.Interleave(kBenchRounds, [&] { written = WriteResultReport(projects.large, path) && written; },
                                    [&] { written = page.WriteCopies() && written; });
            if (!ReportChecked(bytesWritten, written, "a report was not written"))
                status = 1;
        }
    }
    return status;
}
