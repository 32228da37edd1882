#pragma once
// Where office documents come from and go: their templates in the program's "templates" folder,
// and a new file per run, so a document the user edited and saved is never overwritten:
// "<writable folder>/result/<name>_<yyyyMMdd-HHmmss><suffix>".
#include <QDateTime>
#include <QString>

// The template of the current language, else the general one: "<name>_<language>.dotx",
// "<name>.dotx". Empty when neither exists.
QString FindWordTemplate(const QString& name);

// The project name as a file name: characters file systems or desktops refuse become "_", and
// an empty or dot-only name becomes "Project". Cut at 200 bytes in UTF-8 (at a character's end),
// so the whole file name stays within the file system's 255 bytes.
QString SafeFileName(const QString& name);

// A path not yet taken in the result folder (created when missing), numbered "-2", "-3", ...
// after the time when two runs fall in the same second. Empty when the folder cannot be made,
// with the system's error number in `error` (MakeFolder's).
QString NewReportFilePath(const QString& projectName, const QString& suffix,
                          const QDateTime& when = QDateTime::currentDateTime(), int* error = nullptr);
// The result folder NewReportFilePath writes into.
QString ReportFolder();

// NewReportFilePath for a document the user asked for: empty when the result folder cannot be
// made, after a warning that names the folder and the cause.
QString NewDocumentPath(const QString& projectName, const QString& suffix);

// Warns that a document was not written: the file (or its folder) on one line, the cause, when
// there is one, on the next.
void ShowDocumentNotWritten(const QString& path, const QString& cause);

// Hands a document just written to the desktop's program for it, then names the file in one note
// (a path the user can copy) that holds nothing up, saying in the same note when no program took
// it; a desktop whose opener fails quietly still tells where the file went. A warning its writer
// gave (a document not made permanent) is shown first.
void HandOverWrittenDocument(const QString& path, const QString& warning);
