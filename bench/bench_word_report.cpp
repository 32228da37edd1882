// Times the Word report of a 100-system project against a 10-system one, every system with eight
// indoor units below joints and calculated, on the installed catalogue and templates. The template
// is read once per document and every system costs about the same, so ten times the systems must
// cost at most twelve times the time. A second figure sets the 100-system report against its own
// parts packed and written as the writer does (zipped at deflate level 1, written atomically): the
// rest is the report's own work. Run with LUMRA_HOME naming a program folder (scripts/bench does).
#include "CalculatedProject.h"
#include "BenchTiming.h"
#include "foundation/OfficeFiles.h"
#include "platform/ZipPackage.h"
#include "reports/core/WordReport.h"
#include "support/InstalledCatalogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    CInstalledCatalogue catalogue;
    if (!catalogue.Open(QStringLiteral("English")))
        return 1;

    int status = 0;
    {
        QTemporaryDir documents;
        const QString path = documents.filePath(QStringLiteral("report.docx"));
        const QString templatePath = FindWordTemplate(QStringLiteral("Calculate And Selection Result"));
        QString error;
        // the drawings' pictures are not part of the figure
        const auto write = [&](CProject& project) {
            return WriteWordReport(project, templatePath, path, {}, {}, &error);
        };
        CalculatedProjects projects;
        if (!projects.Built()) {
            status = 1;
        } else {
            bool written = true;
            CBenchFigure figure("WriteWordReport, 100 systems / 10 systems", 12);
            figure.Interleave(kBenchRounds, [&] { written = write(projects.large) && written; },
                              [&] { written = write(projects.small) && written; });
            if (!ReportChecked(figure, written, ("a report was not written: " + error.toUtf8()).constData()))
                status = 1;

            ZipParts parts;
            written = write(projects.large) && ReadZipPackage(path, &parts, &error);
            std::printf("report of 100 systems: %lld bytes\n", static_cast<long long>(QFileInfo(path).size()));
            const QString packedPath = documents.filePath(QStringLiteral("parts.docx"));
            CBenchFigure packed("WriteWordReport, 100 systems / its parts zipped at level 1 and written", 8);
            packed.Interleave(kBenchRounds, [&] { written = write(projects.large) && written; },
                              [&] { written = WriteZipPackage(packedPath, parts, &error) && written; });
            if (!ReportChecked(packed, written, ("a report was not written: " + error.toUtf8()).constData()))
                status = 1;
        }
    }
    return status;
}
