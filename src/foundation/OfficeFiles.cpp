#include "foundation/OfficeFiles.h"

#include "foundation/AppFolder.h"
#include "foundation/Language.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr int kMaxNameLength = 80;
}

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
    for (const QChar c : name.left(kMaxNameLength))
        safe += (c.unicode() < 0x20 || c == QChar(0x7F) || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QLatin1Char('_') : c;
    safe = safe.trimmed();
    bool onlyDots = true;
    for (const QChar c : safe)
        onlyDots = onlyDots && c == QLatin1Char('.');
    return onlyDots ? QStringLiteral("Project") : safe;
}

QString NewReportFilePath(const QString& projectName, const QString& suffix, const QDateTime& when)
{
    const QString folder = GetWritableFolder() + QStringLiteral("/result");
    if (!QDir().mkpath(folder))
        return QString();
    const QString stem = folder + QLatin1Char('/') + SafeFileName(projectName) + QLatin1Char('_')
        + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = stem + suffix;
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = stem + QLatin1Char('-') + QString::number(number) + suffix;
    return path;
}
