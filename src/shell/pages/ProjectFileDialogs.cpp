/*
 * Works out the names, folders, filters and failure texts that the project's save and open
 * questions use. ProposedProjectFile and AskProjectFileToOpen both start from ProjectFileFolder,
 * so the dialogs agree on where to begin.
 */
#include "shell/pages/ProjectFileDialogs.h"

#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "model/project/Project.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProjectFileFilter(const QString& key)
{
    // The last parentheses hold the pattern Qt uses, so "(*.*)" is label text and "(*)" matches
    // names without a dot too.
    return Translate(key) + QStringLiteral("(*.csp);;All Files(*.*) (*)");
}

QString WithProjectSuffix(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".csp") : path;
}

QString SaveFailureText(CProject& project, const QString& lead, const QString& path)
{
    // LastSave() must still describe the failed save, so call this before another one starts.
    QString text = FileNotWrittenText(lead, path, project.LastSave().error);
    const QString key = project.KeyBeyondFileLimits();
    if (!key.isEmpty())
        text += QLatin1Char('\n') + Translate(QStringLiteral("The value of \"%1\" is too long for the project file.")).arg(key);
    return text;
}

QString AskProjectFileToOpen(QObject* owner, const QString& projectPath)
{
    return GetMessageSink().GetOpenFileName(owner, Translate(QStringLiteral("Open Project")),
                                            ProjectFileFolder(projectPath), ProjectFileFilter(QStringLiteral("datafile")));
}

QString ProjectFileFolder(const QString& projectPath)
{
    // A file dialog given a folder that does not exist starts elsewhere with the folder's name
    // typed in as the file name.
    if (!projectPath.isEmpty()) {
        const QString folder = QFileInfo(projectPath).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath also succeeds for a folder that already exists; the home folder is the last resort.
    return !documents.isEmpty() && QDir().mkpath(documents) ? documents : QDir::homePath();
}

QString ProposedProjectFile(const QString& projectPath, const QString& projectName)
{
    // Characters no file name may hold on any system the file may travel to.
    QString name = projectName.trimmed();
    // Control characters are replaced too: "A/B: 1" becomes "A_B_ 1" and is proposed as "A_B_
    // 1.csp".
    for (QChar& c : name) {
        if (c < QChar(0x20) || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    const QString folder = ProjectFileFolder(projectPath);
    // With no name left, the dialog gets the folder alone instead of a file called ".csp".
    return name.isEmpty() ? folder : QDir(folder).filePath(WithProjectSuffix(name));
}
