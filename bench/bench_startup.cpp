// Times start-up of the main window to the shown start page with the installed catalogue:
// catalogue connection, translations, every page and bar, settings, first paint. Run with
// LUMRA_HOME naming a program folder (scripts/bench does).
#include "BenchTiming.h"
#include "shell/main/HexlonDlg.h"
#include "shell/steps/StepPage.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int runs = 20;

// Milliseconds from construction to the painted start page; negative when start-up failed.
double StartOnce()
{
    QElapsedTimer timer;
    timer.start();
    CHexlonDlg dialog;
    if (!dialog.OnInitDialog())
        return -1;
    dialog.show();
    QCoreApplication::processEvents();
    dialog.grab();
    const double ms = Milliseconds(timer);
    return dialog.Page(Step::Start) && dialog.Page(Step::Start)->IsPageVisible() ? ms : -1;
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double first = StartOnce();
    if (first < 0) {
        std::fprintf(stderr, "start-up failed: is LUMRA_HOME a program folder with Product.db?\n");
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(StartOnce());
    std::sort(times.begin(), times.end());
    std::printf("start-up to the shown start page: first %.1f ms, then median %.1f ms, best %.1f ms "
                "(%d runs)\n", first, times[times.size() / 2], times.front(), runs);
    return 0;
}
