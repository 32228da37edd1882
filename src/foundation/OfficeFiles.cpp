#include "foundation/OfficeFiles.h"

#include "foundation/AppFolder.h"
#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "foundation/ProgramName.h"
#include "platform/MakeFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
// File systems take 255 bytes a name; the time stamp, a number, the suffix and the atomic
// writer's temporary ending need the rest.
constexpr int kMaxNameBytes = 200;

// The longest start of the text within the bytes in UTF-8, never splitting a character.
QString CutToUtf8Bytes(const QString& text, int maxBytes)
{
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text[end], text[end + 1]) : text[end].unicode();
        const int length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes + length > maxBytes)
            break;
        bytes += length;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}
} // namespace

QString FindWordTemplate(const QString& name)
{
    const QString folder = GetAppFolder() + QStringLiteral("/templates/");
    for (const QString& path : {folder + name + QLatin1Char('_') + GetLanguageName() + QStringLiteral(".dotx"),
                                folder + name + QStringLiteral(".dotx")})
        if (QFileInfo(path).isFile())
            return path;
    return QString();
}

QString SafeFileName(const QString& name)
{
    QString safe;
    for (const QChar c : name)
        safe += (c.unicode() < 0x20 || c == QChar(0x7F) || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QLatin1Char('_') : c;
    safe = CutToUtf8Bytes(safe.trimmed(), kMaxNameBytes).trimmed();
    bool onlyDots = true;
    for (const QChar c : safe)
        onlyDots = onlyDots && c == QLatin1Char('.');
    return onlyDots ? QStringLiteral("Project") : safe;
}

QString ReportFolder()
{
    return GetWritableFolder() + QStringLiteral("/result");
}

QString NewReportFilePath(const QString& projectName, const QString& suffix, const QDateTime& when, int* error)
{
    const QString folder = ReportFolder();
    if (!MakeFolder(folder, error))
        return QString();
    const QString stem = folder + QLatin1Char('/') + SafeFileName(projectName) + QLatin1Char('_')
        + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = stem + suffix;
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = stem + QLatin1Char('-') + QString::number(number) + suffix;
    return path;
}

QString NewDocumentPath(const QString& projectName, const QString& suffix)
{
    int error = 0;
    const QString path = NewReportFilePath(projectName, suffix, QDateTime::currentDateTime(), &error);
    if (path.isEmpty())
        ShowDocumentNotWritten(ReportFolder(), FileWriteFailureText(error));
    return path;
}

void ShowDocumentNotWritten(const QString& path, const QString& cause)
{
    ShowWarning(Translate(QStringLiteral("The document could not be written:")) + QLatin1Char('\n')
                + QDir::toNativeSeparators(path) + (cause.isEmpty() ? QString() : QLatin1Char('\n') + cause));
}

void HandOverWrittenDocument(const QString& path, const QString& warning)
{
    if (!warning.isEmpty())
        ShowWarning(warning);
    const bool opened = GetMessageSink().OpenDocument(QUrl::fromLocalFile(path));
    GetMessageSink().ShowNote(ProgramName(), opened ? Translate(QStringLiteral("The document was written to:"))
                                                          + QLatin1Char('\n') + QDir::toNativeSeparators(path)
                                                    : NoOpenerText(path));
}
