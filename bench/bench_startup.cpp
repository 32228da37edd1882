// Start-up as whole processes: the program from its start to its painted start page and its end,
// against a bare Qt Widgets window started, painted and ended the same way, both under one
// virtual X display of their own and started in turns, the fastest of three starts of each counting
// in a round. Skipped where Xvfb or xauth is missing.
// Run with LUMRA_HOME naming a program folder (scripts/bench does).
#include "BenchTiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
// The program does its own work on top of the bare window's (catalogue, translations, product
// index, its pages): on a quiet machine of eight cores its start took 1.40 to 1.56 bare starts
// over a dozen runs, an older build of the program as much side by side (1.42 to 1.56); 1.5
// failed one run in four of either, 1.7 leaves a tenth of room above the slowest.
constexpr double kAllowedRatio = 1.7;
constexpr int kProcessTimeoutMs = 60000;
constexpr int kStartsPerRound = 3;

// An X server of its own (-displayfd: it picks a free display itself); a cookie made for the run
// keeps other clients out. Stopped when this goes.
class CVirtualDisplay {
public:
    bool Start()
    {
        if (!m_dir.isValid())
            return false;
        QString cookie;
        for (int i = 0; i < 4; ++i)
            cookie += QString::asprintf("%08x", QRandomGenerator::system()->generate());
        if (!AddCookie(m_dir.filePath("server-auth"), QStringLiteral(":0"), cookie))
            return false;
        // -noreset: the server would start over whenever its last client leaves.
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-auth"),
                                                m_dir.filePath("server-auth"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp"), QStringLiteral("-noreset"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1280x1024x24")});
        if (!m_server.waitForStarted(kProcessTimeoutMs))
            return false;
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(kProcessTimeoutMs))
            number += m_server.readAllStandardOutput();
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        return !number.trimmed().isEmpty() && AddCookie(m_dir.filePath("Xauthority"), m_display, cookie);
    }
    ~CVirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    // What a client needs to reach the display.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("XAUTHORITY"), m_dir.filePath("Xauthority"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Qt wants a private runtime folder: the run's own (made for the owner only).
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        return environment;
    }

private:
    static bool AddCookie(const QString& file, const QString& display, const QString& cookie)
    {
        QProcess xauth;
        // It says that it makes the file; nothing else to hear.
        xauth.setStandardErrorFile(QProcess::nullDevice());
        xauth.start(QStringLiteral("xauth"), {QStringLiteral("-q"), QStringLiteral("-f"), file, QStringLiteral("add"),
                                              display, QStringLiteral("."), cookie});
        return xauth.waitForFinished(kProcessTimeoutMs) && xauth.exitStatus() == QProcess::NormalExit
            && xauth.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_display;
};

// Milliseconds from the start of the process to its end; negative when it failed.
double RunOnce(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForFinished(kProcessTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return -1;
    return Milliseconds(timer);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const char* figureName = "start-up to the painted start page, whole processes / a bare Qt window";
    for (const char* tool : {"Xvfb", "xauth"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("figure %s: skipped, %s is missing\n", figureName, tool);
            return 0;
        }
    CVirtualDisplay display;
    if (!display.Start()) {
        std::fprintf(stderr, "the virtual display did not start\n");
        return 1;
    }
    QProcessEnvironment environment = display.Environment();
    environment.insert(QStringLiteral("LUMRA_QUIT_WHEN_PAINTED"), QStringLiteral("1"));
    // Messages go to standard error with every question cancelled: nobody answers them here.
    environment.insert(QStringLiteral("LUMRA_MESSAGES"), QStringLiteral("stderr"));
    const QString program = QStringLiteral(LUMRA_PROGRAM);
    const QString bare = QStringLiteral(BARE_QT_WINDOW);

    // A first start of each reads the files from disk into the cache; it is not timed.
    if (RunOnce(bare, environment) < 0 || RunOnce(program, environment) < 0) {
        std::fprintf(stderr, "start-up failed: is LUMRA_HOME a program folder with Product.db?\n");
        return 1;
    }
    CBenchFigure figure(figureName, kAllowedRatio);
    for (int round = 0; round < kBenchRounds; ++round) {
        // A start is some 50 ms, of which the system's scheduling may take a tenth or more at
        // random: each round counts the fastest of a few starts of each, started in turns.
        double floor = -1;
        double measured = -1;
        for (int start = 0; start < kStartsPerRound; ++start) {
            const double bareMs = RunOnce(bare, environment);
            const double programMs = RunOnce(program, environment);
            if (bareMs < 0 || programMs < 0) {
                std::fprintf(stderr, "a start failed in round %d\n", round + 1);
                return 1;
            }
            floor = floor < 0 ? bareMs : std::min(floor, bareMs);
            measured = measured < 0 ? programMs : std::min(measured, programMs);
        }
        figure.AddRound(measured, floor);
    }
    return figure.Report() ? 0 : 1;
}
