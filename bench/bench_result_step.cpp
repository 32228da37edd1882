// Times NEXT from the wiring step to the shown result page on a project of 250 calculated systems
// of eight indoor units each, against opening the same project to its painted project page, both
// in the program with the subsystems' pages registered as the program registers them. The piping
// and wiring steps are entered first, as a user reaches the wiring step (entering it calculates
// every system); NEXT then checks the systems, writes the wiring pictures and the report, whose
// beginning the page shows at once. A round takes minutes, so there are three. The step is wanted
// within 3 seconds; this project opens in about 16 ms, hence the limit of 180 times its open. The
// time until the page holds the whole report, read on a thread of its own, is shown beside it.
// Run with LUMRA_HOME naming a program folder (scripts/bench does).
#include "BenchTiming.h"
#include "CalculatedProject.h"

#include "app/Subsystems.h"
#include "foundation/MessageSink.h"
#include "model/project/Project.h"
#include "reports/ReportBrowser.h"
#include "shell/main/HexlonDlg.h"
#include "shell/pages/OpenDialog.h"
#include "shell/steps/StepPage.h"
#include "support/InstalledCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {
constexpr int kSystems = 250;
constexpr int kRounds = 3;

// Answers the open dialog with the project file, every question with No, and prints messages.
class OpenFileSink : public MessageSink {
public:
    explicit OpenFileSink(const QString& path) : m_path(path) {}
    void ShowMessage(const QString&, const QString& text) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        ++m_messages;
    }
    bool AskOkCancel(QObject*, const QString&, const QString&) override { return true; }
    Answer AskYesNoCancel(QObject*, const QString&, const QString&) override { return No; }
    QString GetOpenFileName(QObject*, const QString&, const QString&, const QString&) override { return m_path; }
    QString GetSaveFileName(QObject*, const QString&, const QString&, const QString&) override { return {}; }
    bool OpenDocument(const QUrl&) override { return true; }
    int Messages() const { return m_messages; }

private:
    QString m_path;
    int m_messages = 0;
};

// Every step reached, so that the wiring and result steps may be entered.
void MarkStepsReached(CProject& project)
{
    for (int CProject::*flag : {&CProject::m_bLoad, &CProject::m_bSelect, &CProject::m_bIUGroup, &CProject::m_bOUSelect,
                                &CProject::m_bPipeDraw, &CProject::m_bControlSelct, &CProject::m_bElectricDraw})
        project.*flag = 1;
}

bool Painted(CHexlonDlg& window, Step step)
{
    QCoreApplication::processEvents();
    window.grab();
    const CStepPage* page = window.Page(step);
    return window.CurrentStep() == step && page && page->IsPageVisible();
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("systems.csp");
    {
        CInstalledCatalogue catalogue;
        if (!catalogue.Open(QStringLiteral("English")))
            return 1;
        CProject project;
        MarkStepsReached(project);
        if (!BuildCalculatedProject(project, kSystems) || !project.SaveProject(path)) {
            std::fprintf(stderr, "the project of %d systems could not be built and saved\n", kSystems);
            return 1;
        }
    }
    OpenFileSink sink(path);
    MessageSink* previous = SetMessageSink(&sink);

    CBenchFigure figure("NEXT from the wiring step to the shown result page, 250 systems / opening the project", 180);
    CBenchFigure whole("NEXT from the wiring step to the whole report in the result page / opening the project",
                       CBenchFigure::kNoLimit);
    bool ok = true;
    // The first round warms the caches and is not counted.
    for (int round = 0; round <= kRounds && ok; ++round) {
        auto window = std::make_unique<CHexlonDlg>();
        RegisterSubsystems(*window);
        ok = window->OnInitDialog();
        if (!ok)
            break;
        window->show();
        QCoreApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        window->StartPage()->OnOpen();
        ok = Painted(*window, Step::Project);
        const double open = Milliseconds(timer);

        ok = ok && window->GoToStep(Step::PipingDrawing) && Painted(*window, Step::PipingDrawing);
        ok = ok && window->GoToStep(Step::Wiring) && Painted(*window, Step::Wiring);
        timer.restart();
        window->OnNext();
        ok = ok && Painted(*window, Step::Result);
        const double next = Milliseconds(timer);
        const CReportBrowser* browser = window->findChild<CReportBrowser*>();
        ok = ok && browser;
        while (ok && browser->IsReadingPage())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double wholePage = Milliseconds(timer);
        ok = ok && sink.Messages() == 0;
        if (ok && round > 0) {
            figure.AddRound(next, open);
            whole.AddRound(wholePage, open);
        }
    }
    SetMessageSink(previous);
    if (!ok) {
        std::fprintf(stderr, "opening, the wiring step or the result step failed: is LUMRA_HOME a program folder?\n");
        return 1;
    }
    const bool inTime = figure.Report();
    whole.Report();
    return inTime ? 0 : 1;
}
