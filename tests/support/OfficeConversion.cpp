/*
 * Runs the conversion script as a child process, blocks until it ends and turns the outcome into
 * one bool.
 */
#include "support/OfficeConversion.h"

#include <QDir>
#include <QProcess>

bool ConvertInOffice(const QStringList& files, const QString& format, const QString& folder, int seconds)
{
    QProcess office;
    office.setProcessChannelMode(QProcess::ForwardedChannels);
    office.start(QStringLiteral(LUMRA_SOURCE_DIR "/tests/support/office_convert.sh"),
                 QStringList{QString::number(seconds), format, folder, QDir(folder).filePath(QStringLiteral("profile"))}
                     + files);
    // The helper bounds each of its two starts.
    const int waitMs = (2 * (seconds + 10) + 30) * 1000;
    // For 60 seconds the wait is (2 * 70 + 30) * 1000 = 170000 ms; on a timeout the QProcess
    // destructor kills the script.
    return office.waitForFinished(waitMs) && office.exitStatus() == QProcess::NormalExit && office.exitCode() == 0;
}
