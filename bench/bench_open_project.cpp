// Opening the 2,000-room project in the program, from the start page's OPEN to the painted
// project page, with the subsystems' pages registered as the program registers them, against a
// floor of fixed work of the same kind that no change of the program moves: the file's bytes read
// and decoded plainly and a bare window of the same size painted. The program reads the file on
// several threads and takes about one floor; the limit of two floors catches an open that does
// twice the work. Run with LUMRA_HOME naming a program folder (scripts/bench does).
#include "BenchTiming.h"
#include "LargeProject.h"
#include "PlainFloors.h"

#include "app/Subsystems.h"
#include "foundation/MessageSink.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "shell/main/HexlonDlg.h"
#include "shell/pages/OpenDialog.h"
#include "shell/steps/StepPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
constexpr double kOpenLimit = 2;

// Answers the open dialog with the project file and every question with No.
class OpenFileSink : public MessageSink {
public:
    explicit OpenFileSink(const QString& path) : m_path(path) {}
    void ShowMessage(const QString&, const QString& text) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool AskOkCancel(QObject*, const QString&, const QString&) override { return false; }
    Answer AskYesNoCancel(QObject*, const QString&, const QString&) override { return No; }
    QString GetOpenFileName(QObject*, const QString&, const QString&, const QString&) override { return m_path; }
    QString GetSaveFileName(QObject*, const QString&, const QString&, const QString&) override { return {}; }
    bool OpenDocument(const QUrl&) override { return true; }

private:
    QString m_path;
};

// The window up to its painted start page; null when start-up failed.
std::unique_ptr<CHexlonDlg> StartWindow()
{
    auto window = std::make_unique<CHexlonDlg>();
    RegisterSubsystems(*window);
    if (!window->OnInitDialog())
        return nullptr;
    window->show();
    QCoreApplication::processEvents();
    window->grab();
    return window->Page(Step::Start) && window->Page(Step::Start)->IsPageVisible() ? std::move(window) : nullptr;
}

int RoomCount(const CProject& project)
{
    int rooms = 0;
    for (const CFloor* floor : project.m_arFloor)
        rooms += int(floor->m_RoomList.size());
    return rooms;
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("large.csp");
    {
        CProject project;
        BuildLargeProject(project);
        if (!project.SaveProject(path)) {
            std::fprintf(stderr, "the large project could not be saved\n");
            return 1;
        }
    }
    OpenFileSink sink(path);
    MessageSink* previous = SetMessageSink(&sink);

    CBenchFigure figure("opening the 2,000-room project to the painted project page / the file read and a bare "
                        "window painted plainly",
                        kOpenLimit);
    bool ok = true;
    // The first round warms the caches and is not counted.
    for (int round = 0; round <= kBenchRounds && ok; ++round) {
        std::unique_ptr<CHexlonDlg> window = StartWindow();
        ok = window != nullptr;
        if (!ok)
            break;

        QElapsedTimer timer;
        timer.start();
        window->StartPage()->OnOpen();
        QCoreApplication::processEvents();
        window->grab();
        const double open = Milliseconds(timer);
        const CStepPage* page = window->Page(Step::Project);
        ok = page && page->IsPageVisible() && RoomCount(window->Project()) == kLargeProjectRooms;
        const double plain = PlainOpenMs(path, window->size());
        ok = ok && plain > 0;
        if (ok && round > 0)
            figure.AddRound(open, plain);
    }
    SetMessageSink(previous);
    if (!ok) {
        std::fprintf(stderr, "start-up or opening failed: is LUMRA_HOME a program folder with Product.db?\n");
        return 1;
    }
    return figure.Report() ? 0 : 1;
}
