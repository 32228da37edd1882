#pragma once
// Every message box, question and file dialog of the program goes through one sink, so the
// shell can show real dialogs and tests can read the exact texts and script the answers.
#include <QString>

class QObject;
class QUrl;

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // An information box with an OK button; caption and text are shown as plain text.
    virtual void ShowMessage(const QString& caption, const QString& text) = 0;
    // The same box with a warning icon, for a failure the user has to deal with (a file not
    // written); sinks without an icon of their own show it as a message.
    virtual void ShowWarning(const QString& caption, const QString& text) { ShowMessage(caption, text); }
    // A note that needs no answer, such as where a file went: shown without holding up the work,
    // the next note taking its place. Sinks without such a place show it as a message.
    virtual void ShowNote(const QString& caption, const QString& text) { ShowMessage(caption, text); }
    // An OK/Cancel question; true for OK.
    virtual bool AskOkCancel(QObject* owner, const QString& caption, const QString& text) = 0;
    // A Yes/No/Cancel question.
    enum Answer { Yes, No, Cancel };
    virtual Answer AskYesNoCancel(QObject* owner, const QString& caption, const QString& text) = 0;
    // File dialogs; an empty result means the user cancelled. The filter is Qt's form
    // ("Project files (*.csp)"); folder is where the dialog opens, with the proposed file name
    // when it ends in one.
    virtual QString GetOpenFileName(QObject* owner, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
    virtual QString GetSaveFileName(QObject* owner, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
    // Hands a written file (a file URL) or a web address to the desktop's program for it; the
    // only way the program opens anything outside itself. False when no program took it.
    virtual bool OpenDocument(const QUrl& target) = 0;
};

// Opens a file the program has written with the desktop's program for its kind; where no
// program takes it, a message says where the file is.
void OpenDocument(const QString& path);
// That message: the file no program took, named so the user can find it.
QString NoOpenerText(const QString& path);

// The sink in force. Until the shell installs its dialogs, messages go to standard error and
// every question is answered with Cancel.
MessageSink& GetMessageSink();
// Installs a sink (not owned) and returns the one it replaces; nullptr restores the default.
MessageSink* SetMessageSink(MessageSink* sink);
