#include "foundation/MessageSink.h"

#include <QUrl>

#include <cstdio>

namespace {
class StandardErrorSink : public MessageSink {
public:
    void ShowMessage(const QString& caption, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
    }
    bool AskOkCancel(QObject*, const QString& caption, const QString& text) override
    {
        ShowMessage(caption, text);
        return false;
    }
    Answer AskYesNoCancel(QObject*, const QString& caption, const QString& text) override
    {
        ShowMessage(caption, text);
        return Cancel;
    }
    QString GetOpenFileName(QObject*, const QString&, const QString&, const QString&) override { return {}; }
    QString GetSaveFileName(QObject*, const QString&, const QString&, const QString&) override { return {}; }
    // Without a desktop nothing is opened; the file stays where it was written.
    void OpenDocument(const QUrl& target) override
    {
        std::fprintf(stderr, "written: %s\n", qUtf8Printable(target.toDisplayString()));
    }
};

StandardErrorSink g_defaultSink;
MessageSink* g_sink = &g_defaultSink;
} // namespace

MessageSink& GetMessageSink()
{
    return *g_sink;
}

MessageSink* SetMessageSink(MessageSink* sink)
{
    MessageSink* previous = g_sink == &g_defaultSink ? nullptr : g_sink;
    g_sink = sink ? sink : &g_defaultSink;
    return previous;
}

void OpenDocument(const QString& path)
{
    GetMessageSink().OpenDocument(QUrl::fromLocalFile(path));
}
