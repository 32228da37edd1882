#include "foundation/MessageSink.h"

#include "foundation/Language.h"
#include "foundation/ProgramName.h"

#include <QDir>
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
    bool OpenDocument(const QUrl&) override { return false; }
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
    if (!GetMessageSink().OpenDocument(QUrl::fromLocalFile(path)))
        GetMessageSink().ShowMessage(ProgramName(), NoOpenerText(path));
}

QString NoOpenerText(const QString& path)
{
    return Translate(QStringLiteral("No program of this desktop opens the file. It was written to:")) + QLatin1Char('\n')
        + QDir::toNativeSeparators(path);
}
