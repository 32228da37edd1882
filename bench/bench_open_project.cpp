// Opening the 2,000-room project in the program, from the start page's OPEN to the painted
// project page, against the program's start-up to the painted start page, both timed in this
// run with the subsystems' pages registered as the program registers them. Run with LUMRA_HOME
// naming a program folder (scripts/bench does).
#include "BenchTiming.h"
#include "LargeProject.h"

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

    CBenchFigure figure("opening the 2,000-room project to the painted project page / start-up to the painted start "
                        "page",
                        2);
    bool ok = true;
    // The first round warms the caches and is not counted.
    for (int round = 0; round <= kBenchRounds && ok; ++round) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<CHexlonDlg> window = StartWindow();
        const double start = Milliseconds(timer);
        ok = window != nullptr;
        if (!ok)
            break;

        timer.restart();
        window->StartPage()->OnOpen();
        QCoreApplication::processEvents();
        window->grab();
        const double open = Milliseconds(timer);
        const CStepPage* page = window->Page(Step::Project);
        ok = page && page->IsPageVisible() && RoomCount(window->Project()) == kLargeProjectRooms;
        if (round > 0)
            figure.AddRound(open, start);
    }
    SetMessageSink(previous);
    if (!ok) {
        std::fprintf(stderr, "start-up or opening failed: is LUMRA_HOME a program folder with Product.db?\n");
        return 1;
    }
    return figure.Report() ? 0 : 1;
}
