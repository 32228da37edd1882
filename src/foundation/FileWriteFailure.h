#pragma once
// Why a file was not written, told to the user in a few words.
#include <QString>

// The cause of a failed write from the system's error number (WriteFileAtomically's), in the
// current language, one short sentence; empty for 0.
QString FileWriteFailureText(int error);

// The lead, the file's path and, when there is one, the cause, each on its own line.
QString FileNotWrittenText(const QString& lead, const QString& path, int error);

// A failure for the user: the cause in words when the file itself could not be written (`error`,
// the system's error number), else `failure` as it stands.
QString WriteFailureOr(const QString& failure, int error);

// Shows a failed write's message and counts it: a check that failed because a file could not be
// written has said why, and blames nothing of the user's after it.
void ShowWriteFailure(const QString& text);
// The failed writes shown so far in this run.
int WriteFailuresShown();
