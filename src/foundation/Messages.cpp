#include "foundation/Messages.h"

#include "foundation/Language.h"
#include "foundation/MessageSink.h"

void ShowMessage(const QString& text)
{
    GetMessageSink().ShowMessage(Translate(QStringLiteral("Lumra System Selection Software 1.0")), text);
}

void ShowWarning(const QString& text)
{
    GetMessageSink().ShowWarning(Translate(QStringLiteral("Lumra System Selection Software 1.0")), text);
}

int AskOkCancel(QObject* owner, const QString& caption, const QString& text)
{
    return GetMessageSink().AskOkCancel(owner, caption, text) ? 1 : 0;
}
