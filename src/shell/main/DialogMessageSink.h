#pragma once
// The message sink of the running program: real message boxes and file dialogs. Texts are
// always shown as plain text.
#include "foundation/MessageSink.h"

class DialogMessageSink : public MessageSink {
public:
    void ShowMessage(const QString& caption, const QString& text) override;
    void ShowWarning(const QString& caption, const QString& text) override;
    void ShowNote(const QString& caption, const QString& text) override;
    bool AskOkCancel(QObject* owner, const QString& caption, const QString& text) override;
    Answer AskYesNoCancel(QObject* owner, const QString& caption, const QString& text) override;
    QString GetOpenFileName(QObject* owner, const QString& caption, const QString& folder,
                            const QString& filter) override;
    QString GetSaveFileName(QObject* owner, const QString& caption, const QString& folder,
                            const QString& filter) override;
    bool OpenDocument(const QUrl& target) override;
};
