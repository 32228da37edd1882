#pragma once
#include <QString>

class QObject;

// The filter of the project file dialogs: the translated key followed by the project and
// all-files patterns.
QString ProjectFileFilter(const QString& key);
// The chosen name with ".csp" added when it has no extension.
QString WithProjectSuffix(const QString& path);
class CProject;

// The message of a failed project save: the lead, the file, and why: the system's cause or the
// field whose value the file cannot hold.
QString SaveFailureText(CProject& project, const QString& lead, const QString& path);
// Where the project file dialogs open: the folder of the project's file while it exists, else
// the user's documents folder, made when missing (never the program folder, which may be
// read-only).
QString ProjectFileFolder(const QString& projectPath);
// The project file the user chooses to open, asked of the message sink from the folder of the
// project's file; empty when cancelled.
QString AskProjectFileToOpen(QObject* owner, const QString& projectPath);
// What a save dialog proposes: the project's name made a file name, in that folder.
QString ProposedProjectFile(const QString& projectPath, const QString& projectName);
