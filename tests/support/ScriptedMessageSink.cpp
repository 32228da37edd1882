/*
 * Takes the place of the program's message sink: what each call brings is appended to a public
 * list, and a question or file dialog takes its answer from a queue the test filled beforehand. An
 * empty queue cancels, so an unforeseen question neither blocks nor proceeds.
 */
#include "ScriptedMessageSink.h"

// Sinks nest through the one each replaced, so they must be destroyed in reverse order of
// creation.
ScriptedMessageSink::ScriptedMessageSink() : m_previous(SetMessageSink(this)) {}

ScriptedMessageSink::~ScriptedMessageSink()
{
    SetMessageSink(m_previous);
}

void ScriptedMessageSink::ShowMessage(const QString& caption, const QString& text)
{
    captions << caption;
    messages << text;
}

void ScriptedMessageSink::ShowWarning(const QString& caption, const QString& text)
{
    warnings << text;
    // One warning therefore lands in warnings, messages and captions.
    ShowMessage(caption, text);
}

bool ScriptedMessageSink::AskOkCancel(QObject*, const QString&, const QString& text)
{
    questions << text;
    return okAnswers.isEmpty() ? false : okAnswers.dequeue();
}

MessageSink::Answer ScriptedMessageSink::AskYesNoCancel(QObject*, const QString&, const QString& text)
{
    questions << text;
    return answers.isEmpty() ? Cancel : answers.dequeue();
}

QString ScriptedMessageSink::GetOpenFileName(QObject*, const QString&, const QString& folder, const QString&)
{
    dialogFolders << folder;
    return openFiles.isEmpty() ? QString() : openFiles.dequeue();
}

QString ScriptedMessageSink::GetSaveFileName(QObject*, const QString&, const QString& folder, const QString&)
{
    dialogFolders << folder;
    return saveFiles.isEmpty() ? QString() : saveFiles.dequeue();
}

bool ScriptedMessageSink::OpenDocument(const QUrl& target)
{
    documents << target;
    return opener;
}
