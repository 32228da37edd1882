#pragma once
// Why a file was not written, or not made permanent, told to the user in a few words.
#include <QList>
#include <QString>
#include <QStringList>

struct FileWriteOutcome;

// The cause of a failed write from the system's error number (WriteFileAtomically's), in the
// current language, one short sentence; empty for 0.
QString FileWriteFailureText(int error);

// The lead, the file's path and, when there is one, the cause, each on its own line.
QString FileNotWrittenText(const QString& lead, const QString& path, int error);

// What happened to a file written in place but not made permanent (the folder's sync failed,
// FileWriteOutcome::NotMadePermanent): that it was written, and replaced the one before when there
// was one, but making the change permanent failed; then the file's path and the cause, each on its
// own line. Empty for any other outcome.
QString FileNotMadePermanentText(const QString& path, const FileWriteOutcome& outcome);
// Shows FileNotMadePermanentText's warning, when there is one. The file was written: this is no
// failed write, and WriteFailuresShown does not count it.
void WarnIfNotMadePermanent(const QString& path, const FileWriteOutcome& outcome);

// A failure for the user: the cause in words when the file itself could not be written (`error`,
// the system's error number), else `failure` as it stands.
QString WriteFailureOr(const QString& failure, int error);

// Shows a failed write's message and counts it: a check that failed because a file could not be
// written has said why, and blames nothing of the user's after it.
void ShowWriteFailure(const QString& text);
// The failed writes shown so far in this run.
int WriteFailuresShown();

// For a step that writes many files, which would otherwise tell one box a file: while the
// outermost one lives, the messages of ShowWriteFailure and the warnings of WarnIfNotMadePermanent
// are held back, and when it goes the first of each is shown, followed by how many other messages
// of its kind there were ("And 2 more file(s)."). A message repeated word for word (one file failing
// twice with one cause) counts once. On the interface thread only.
class CWriteMessagesOnce {
public:
    CWriteMessagesOnce();
    ~CWriteMessagesOnce();
    CWriteMessagesOnce(const CWriteMessagesOnce&) = delete;
    CWriteMessagesOnce& operator=(const CWriteMessagesOnce&) = delete;

    // Holds the text back for the outermost one; false when none lives.
    static bool HoldFailure(const QString& text);
    static bool HoldWarning(const QString& text);

private:
    // One kind of message: the texts held, the first first, each once.
    struct Held {
        bool warning = false;
        QStringList texts;
    };
    bool Hold(bool warning, const QString& text);

    bool m_outermost = false;
    // In the order the first of each kind came.
    QList<Held> m_held;
};
