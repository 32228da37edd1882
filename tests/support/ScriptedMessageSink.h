#pragma once
// A message sink for tests: records every message and question, and answers from a script.
// Installed for its lifetime; the previous sink comes back when it is destroyed.
#include "foundation/MessageSink.h"

#include <QQueue>
#include <QStringList>
#include <QUrl>

class ScriptedMessageSink : public MessageSink {
public:
    ScriptedMessageSink();
    ~ScriptedMessageSink() override;

    QStringList messages;       // texts of ShowMessage, in order
    QStringList captions;       // captions of ShowMessage, in order
    QStringList warnings;       // texts of ShowWarning, in order (also in messages)
    QStringList dialogFolders;  // where each file dialog opened, with its proposed name
    QStringList questions;      // texts of every question, in order
    QQueue<bool> okAnswers;     // answers to AskOkCancel; Cancel when empty
    QQueue<Answer> answers;     // answers to AskYesNoCancel; Cancel when empty
    QQueue<QString> openFiles;  // answers to GetOpenFileName; cancelled when empty
    QQueue<QString> saveFiles;  // answers to GetSaveFileName; cancelled when empty
    QList<QUrl> documents;      // what was handed to the desktop to open, in order
    bool opener = true;         // whether a program of the desktop takes what it is handed

    void ShowMessage(const QString& caption, const QString& text) override;
    void ShowWarning(const QString& caption, const QString& text) override;
    bool AskOkCancel(QObject* owner, const QString& caption, const QString& text) override;
    Answer AskYesNoCancel(QObject* owner, const QString& caption, const QString& text) override;
    QString GetOpenFileName(QObject* owner, const QString& caption, const QString& folder,
                            const QString& filter) override;
    QString GetSaveFileName(QObject* owner, const QString& caption, const QString& folder,
                            const QString& filter) override;
    bool OpenDocument(const QUrl& target) override;

private:
    MessageSink* m_previous;
};
