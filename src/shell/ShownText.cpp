#include "shell/ShownText.h"

#include "foundation/MessageSink.h"

QString ShownText(const QString& key)
{
    return key;
}

void ShowProgramMessage(const QString& text)
{
    GetMessageSink().ShowMessage(ShownText("Lumra System Selection Software 1.0"), text);
}
