// Times the Excel quotation of a 100-system project, every system with eight indoor units below
// joints and calculated, on the installed catalogue: its lines built and its workbook written,
// against the workbook's own parts zipped at deflate level 1 and the workbook's bytes written
// again as the program writes a file, into the same folder, so that the figure is the quotation's
// own work. Run with LUMRA_HOME naming a program folder (scripts/bench does).
#include "BenchTiming.h"
#include "CalculatedProject.h"
#include "WrittenFiles.h"
#include "controls/core/ControlCatalogue.h"
#include "platform/ZipPackage.h"
#include "reports/core/Quotation.h"
#include "reports/core/QuotationWorkbook.h"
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

    QTemporaryDir documents;
    const QString path = documents.filePath(QStringLiteral("quotation.xlsx"));
    CControlCatalogue controllers;
    controllers.Load();
    CProject project;
    if (!BuildCalculatedProject(project, 100)) {
        std::fprintf(stderr, "a calculation did not pass its checks\n");
        return 1;
    }
    QString error;
    const auto write = [&] { return WriteQuotationWorkbook(BuildQuotation(project, controllers), path, &error); };
    CWrittenFiles workbook;
    ZipParts parts;
    bool written = workbook.Record(write) && workbook.Files() > 0 && ReadZipPackage(path, &parts, &error);
    std::printf("quotation of 100 systems: %lld bytes\n", static_cast<long long>(QFileInfo(path).size()));
    QByteArray packed;
    CBenchFigure figure("quotation, 100 systems / its parts zipped at level 1 and its bytes written atomically", 8);
    figure.InterleaveWriting(
        kBenchRounds, [&] { written = write() && written; },
        [&] { written = PackZip(parts, &packed, &error) && written; }, [&] { written = workbook.WriteCopies() && written; });
    return ReportChecked(figure, written, ("the quotation was not written: " + error.toUtf8()).constData()) ? 0 : 1;
}
