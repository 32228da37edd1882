/*
 * Starts a Python script as a child process for each request and turns its standard output into
 * JSON objects or a list of names. The requests share one runner, which gives no value when the
 * script cannot start, runs too long, crashes or exits with a code other than zero, and the
 * callers pass that on as their own failure.
 */
#include "KeyedTreeCodecScript.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// The system's interpreter first: version-manager shims earlier in PATH take seconds to start.
QString Python()
{
    const QString system = QStandardPaths::findExecutable("python3", {"/usr/bin", "/bin"});
    return system.isEmpty() ? QStandardPaths::findExecutable("python3") : system;
}

std::optional<QByteArray> RunCodec(const QStringList& arguments)
{
    QProcess process;
    process.start(Python(), QStringList{LUMRA_SOURCE_DIR "/tests/model/keyed_tree_codec.py"} + arguments);
    // waitForFinished also returns false for a process that never started, so this covers a
    // missing interpreter as well as the limit of 60 seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace

bool KeyedTreeCodecAvailable()
{
    return !Python().isEmpty();
}

std::optional<QJsonObject> KeyedTreeCodecDump(const QString& filePath)
{
    const auto output = RunCodec({"dump", filePath});
    if (!output)
        return std::nullopt;
    return QJsonDocument::fromJson(*output).object();
}

std::optional<QList<std::optional<QJsonObject>>> KeyedTreeCodecDumps(const QStringList& filePaths)
{
    const auto output = RunCodec(QStringList{"dumps"} + filePaths);
    if (!output)
        return std::nullopt;
    const QList<QByteArray> lines = output->split('\n');
    QList<std::optional<QJsonObject>> trees;
    // Counting by the paths leaves out the empty piece that split gives after a final newline.
    for (qsizetype i = 0; i < filePaths.size() && i < lines.size(); ++i) {
        const QJsonDocument document = QJsonDocument::fromJson(lines[i]);
        trees.append(document.isObject() ? std::optional(document.object()) : std::nullopt);
    }
    if (trees.size() != filePaths.size())
        return std::nullopt;
    return trees;
}

std::optional<QStringList> KeyedTreeCodecKeys(const QString& filePath, const QString& keyPath)
{
    const auto output = RunCodec({"keys", filePath, keyPath});
    if (!output)
        return std::nullopt;
    return QString::fromUtf8(*output).split('\n', Qt::SkipEmptyParts);
}

bool KeyedTreeCodecEncode(const QJsonObject& tree, const QString& filePath)
{
    QTemporaryFile json;
    // The script opens the file by name from another process, so buffered text must be flushed
    // first.
    if (!json.open() || json.write(QJsonDocument(tree).toJson()) < 0 || !json.flush())
        return false;
    return RunCodec({"encode", json.fileName(), filePath}).has_value();
}
