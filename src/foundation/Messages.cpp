#include "foundation/Messages.h"

#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/ProgramName.h"

void ShowMessage(const QString& text)
{
    GetMessageSink().ShowMessage(ProgramName(), text);
}

void ShowWarning(const QString& text)
{
    GetMessageSink().ShowWarning(ProgramName(), text);
}

int AskOkCancel(QObject* owner, const QString& caption, const QString& text)
{
    return GetMessageSink().AskOkCancel(owner, caption, text) ? 1 : 0;
}
