// The result step of a project of 250 calculated systems of eight indoor units each, in the
// program with the subsystems' pages registered as the program registers them, timed two ways.
// First as a user takes it who reopens a finished project for its report: OPEN, CONTROLLER, NEXT to
// the wiring step, then the timed NEXT to the shown result page, which calculates every system's
// piping again and makes every picture. Then as a user who goes back over the drawings: the
// piping and wiring steps entered and NEXT timed again, nothing changed. Last the project is opened
// once more with that result's pictures on disk. A round takes seconds to minutes; there are five.
// Each limit is set against a floor of work of the same kind, timed in the same round, and every
// timed part starts with the disk settled: the pictures an open dropped removed and all that the
// parts before it wrote or removed written back. The result steps' floor is 500 pictures (two a
// system) painted plainly one after another, fixed work that no change of the program moves, and
// the files that NEXT wrote (their count and bytes are printed: after OPEN and CONTROLLER the
// pictures, about 1 GB, and the report page) written again as the program writes a file, on as many
// threads as the program writes them, into the same folders emptied; the limit of 2.5 floors leaves
// NEXT the floor's painting and writing and one and a half times as long for the rest of its work.
// After OPEN and CONTROLLER, its program unchanged, NEXT took 1.67 to 1.83 floors on one kind of
// machine and 2.03 to 2.37 on the other, quiet: its limit, 2.7, is the slowest median seen, 2.37,
// with a tenth of the limit to spare.
// The open's floor is the file read and decoded plainly and a bare window of the same size painted,
// timed on each core in turn just before the open, which runs held on the core where it was
// fastest: the cores of a virtual machine are not equally fast at all times, and a floor timed on a
// core running at half speed, seconds away from an open on another, put the figure anywhere from 6
// to over 10 in quiet runs. On each core the floor is timed three times and the best counts: the
// first decode after the result step writes into memory the process is only then given, and that
// swung the floor by a tenth from one run of the benchmark to the next while the open held within a
// twentieth. The open starts with the result page laid out whole, as for a user who has read the
// report (a long page is laid out in idle time, over seconds): emptying a page laid out part of the
// way took 20 to 45 ms, as far as it had got. Opened from the start page the project takes about
// three floors; opened over the project of the result step, whose bytes the open keeps to put back
// should the file be damaged and whose laid-out result page it empties, about fourteen, however
// many pictures the result left. Its limit is the slowest median seen in fourteen quiet runs,
// 14.96, with a tenth of the limit to spare. The time until the page holds the whole report, read
// on a thread of its own, and the open from the start page are shown beside.
// Run with LUMRA_HOME naming a program folder (scripts/bench does).
#include "BenchTiming.h"
#include "CalculatedProject.h"
#include "FastestCore.h"
#include "PlainFloors.h"
#include "SettledDisk.h"
#include "WrittenFiles.h"

#include "app/Subsystems.h"
#include "foundation/AppFolder.h"
#include "foundation/MessageSink.h"
#include "model/project/Project.h"
#include "platform/ParallelWork.h"
#include "reports/ReportBrowser.h"
#include "shell/main/HexlonDlg.h"
#include "shell/pages/OpenDialog.h"
#include "shell/steps/StepPage.h"
#include "support/InstalledCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

namespace {
constexpr int kSystems = 250;
constexpr int kRounds = 5;
constexpr double kResultStepLimit = 2.5;
constexpr double kReopenedStepLimit = 2.7;
constexpr double kOpenLimit = 16.7;
constexpr int kOpenFloorRunsOnACore = 3;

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

// The pictures an open moved aside are removed a moment after it, off the interface thread:
// waits until they are gone.
void WaitForDroppedPictures()
{
    const QDir result(GetWritableFolder() + QStringLiteral("/result"));
    while (!result.entryList({QStringLiteral("image-dropped-*")}, QDir::Dirs).isEmpty()) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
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
    // The program's work threads start on every core before the timing thread is held on one.
    (void)ParallelWorkThreads();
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

    CBenchFigure reopened("NEXT to the shown result page after OPEN and CONTROLLER, 250 systems / 500 pictures "
                          "painted plainly and its files written atomically",
                          kReopenedStepLimit);
    CBenchFigure again("NEXT to the shown result page after the piping and wiring steps again, 250 systems / 500 "
                       "pictures painted plainly and its files written atomically",
                       kResultStepLimit);
    CBenchFigure whole("NEXT after OPEN and CONTROLLER to the whole report in the result page / 500 pictures "
                       "painted plainly and its files written atomically",
                       CBenchFigure::kNoLimit);
    CBenchFigure openAfter("OPEN after the result step, its pictures on disk / the file read and a bare window "
                           "painted plainly",
                           kOpenLimit);
    CBenchFigure openFirst("OPEN with no pictures on disk / the file read and a bare window painted plainly",
                           CBenchFigure::kNoLimit);
    // What each NEXT wrote, recorded in the first round.
    CWrittenFiles reopenedFiles;
    CWrittenFiles againFiles;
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
        const auto next = [&window] {
            window->OnNext();
            return Painted(*window, Step::Result);
        };

        // Each timed part starts with the disk settled: nothing left of what the parts before it
        // wrote or removed.
        const QString writable = GetWritableFolder();
        QElapsedTimer timer;
        ok = WaitForDiskWrites(writable);
        timer.start();
        window->StartPage()->OnOpen();
        ok = ok && Painted(*window, Step::Project);
        const double firstOpen = Milliseconds(timer);
        ok = ok && window->GoToStep(Step::Controllers) && Painted(*window, Step::Controllers);
        window->OnNext();
        ok = ok && Painted(*window, Step::Wiring);
        WaitForDroppedPictures();
        ok = ok && WaitForDiskWrites(writable);
        timer.restart();
        ok = ok && (round == 0 ? reopenedFiles.Record(next) : next());
        const double reopenedNext = Milliseconds(timer);
        const CReportBrowser* browser = window->findChild<CReportBrowser*>();
        ok = ok && browser;
        while (ok && browser->IsReadingPage())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double wholePage = Milliseconds(timer);

        ok = ok && window->GoToStep(Step::PipingDrawing) && Painted(*window, Step::PipingDrawing);
        ok = ok && window->GoToStep(Step::Wiring) && Painted(*window, Step::Wiring);
        ok = ok && WaitForDiskWrites(writable);
        timer.restart();
        ok = ok && (round == 0 ? againFiles.Record(next) : next());
        const double againNext = Milliseconds(timer);
        while (ok && browser->IsReadingPage())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        // The open starts as it does for a user who has read the report: the page laid out whole,
        // which it otherwise does in idle time over some seconds, and the disk settled. Its floor is
        // timed on each core in turn, and the open runs held on the core where that was fastest.
        if (ok)
            (void)browser->document()->size();
        ok = ok && WaitForDiskWrites(writable);
        const CoreTime plainOpen = FastestCore([&] {
            double best = std::numeric_limits<double>::infinity();
            for (int run = 0; run < kOpenFloorRunsOnACore; ++run)
                best = std::min(best, PlainOpenMs(path, window->size()));
            return best;
        });
        double open = 0;
        {
            const CHeldOnCore held(plainOpen.core);
            timer.restart();
            window->StartPage()->OnOpen();
            ok = ok && Painted(*window, Step::Project);
            open = Milliseconds(timer);
        }
        ok = ok && sink.Messages() == 0;
        // The floors are timed after the removal of the pictures the open dropped.
        WaitForDroppedPictures();

        const double pictures = PlainPicturesMs(2 * kSystems);
        // The copies are written afresh in each round, as the step writes its pictures into an
        // emptied folder: the last round's are removed before the disk is settled. Written in the
        // order the steps wrote, the first into the folders the open emptied.
        reopenedFiles.RemoveCopies();
        againFiles.RemoveCopies();
        ok = ok && WaitForDiskWrites(writable);
        timer.restart();
        ok = ok && reopenedFiles.WriteCopies(ParallelWorkThreads());
        const double reopenedWritten = Milliseconds(timer);
        ok = ok && WaitForDiskWrites(writable);
        timer.restart();
        ok = ok && againFiles.WriteCopies(ParallelWorkThreads());
        const double againWritten = Milliseconds(timer);
        ok = ok && pictures > 0 && plainOpen.ms > 0;
        if (ok && round > 0) {
            reopened.AddRound(reopenedNext, pictures + reopenedWritten, reopenedWritten);
            again.AddRound(againNext, pictures + againWritten, againWritten);
            whole.AddRound(wholePage, pictures + reopenedWritten, reopenedWritten);
            openAfter.AddRound(open, plainOpen.ms);
            openFirst.AddRound(firstOpen, plainOpen.ms);
        }
    }
    SetMessageSink(previous);
    std::printf("the step wrote %d files, %lld bytes, after OPEN and CONTROLLER, and %d files, %lld bytes, again\n",
                int(reopenedFiles.Files()), static_cast<long long>(reopenedFiles.Bytes()), int(againFiles.Files()),
                static_cast<long long>(againFiles.Bytes()));
    if (!ok) {
        std::fprintf(stderr, "opening, the wiring step or the result step failed: is LUMRA_HOME a program folder?\n");
        return 1;
    }
    bool inTime = reopened.Report();
    inTime = again.Report() && inTime;
    whole.Report();
    openFirst.Report();
    return openAfter.Report() && inTime ? 0 : 1;
}
