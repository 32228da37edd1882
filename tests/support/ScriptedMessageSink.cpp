#include "ScriptedMessageSink.h"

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

QString ScriptedMessageSink::GetOpenFileName(QObject*, const QString&, const QString&, const QString&)
{
    return openFiles.isEmpty() ? QString() : openFiles.dequeue();
}

QString ScriptedMessageSink::GetSaveFileName(QObject*, const QString&, const QString&, const QString&)
{
    return saveFiles.isEmpty() ? QString() : saveFiles.dequeue();
}
