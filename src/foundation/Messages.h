#pragma once
// The program's two message boxes, shown through the message sink.
#include <QString>

class QObject;

// Information box with OK only, no owner, the program's caption, the text as passed (callers
// translate it first).
void ShowMessage(const QString& text);

// The information box with a warning icon, for failures such as a file that was not written.
void ShowWarning(const QString& text);

// OK/Cancel question with owner, caption and text as passed; 1 for OK, 0 otherwise.
int AskOkCancel(QObject* owner, const QString& caption, const QString& text);
