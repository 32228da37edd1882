/*
 * Puts the outcome of file writes into words and shows them, at once or gathered. Error numbers
 * become translated sentences, which are joined with a lead and the path. Before showing a box,
 * ShowWriteFailure and WarnIfNotMadePermanent offer the text to the CWriteMessagesOnce object
 * registered in a global pointer. When there is one, it keeps the text and shows a summary in its
 * destructor; otherwise the box appears immediately.
 */
#include "foundation/FileWriteFailure.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "platform/AtomicFile.h"

#include <QDir>

#include <atomic>
#include <cerrno>

namespace {
std::atomic<int> g_writeFailuresShown{0};
CWriteMessagesOnce* g_pWriteMessagesOnce = nullptr;

// The lead, the file's path and, when there is one, the cause, each on its own line.
QString LeadPathAndCause(const QString& lead, const QString& path, int error)
{
    QString text = lead + QLatin1Char('\n') + QDir::toNativeSeparators(path);
    // Error 0 has no sentence, so the text then ends with the path.
    if (const QString cause = FileWriteFailureText(error); !cause.isEmpty())
        text += QLatin1Char('\n') + cause;
    return text;
}
} // namespace

QString FileWriteFailureText(int error)
{
    switch (error) {
    case 0: return QString();
    case ENOSPC:
    case EDQUOT: return Translate(QStringLiteral("The disk is full."));
    case EACCES:
    case EPERM: return Translate(QStringLiteral("Writing there is not permitted."));
    case EROFS: return Translate(QStringLiteral("The disk is read-only."));
    case ENOENT: return Translate(QStringLiteral("The folder does not exist."));
    case ENOTDIR: return Translate(QStringLiteral("A part of the path is not a folder."));
    case EISDIR: return Translate(QStringLiteral("A folder has that name."));
    case ENAMETOOLONG: return Translate(QStringLiteral("The name is too long."));
    case EIO: return Translate(QStringLiteral("The disk reported an error."));
    case ENOMEM: return Translate(QStringLiteral("There is not enough memory."));
    case kNothingWrittenError: return Translate(QStringLiteral("Nothing could be written; the disk may be full."));
    default: break;
    }
    // The number is filled in after translating, so the look-up sees the same text for every
    // error.
    return Translate(QStringLiteral("The system refused the write (error %1).")).arg(error);
}

QString FileNotWrittenText(const QString& lead, const QString& path, int error)
{
    return LeadPathAndCause(lead, path, error);
}

QString FileNotMadePermanentText(const QString& path, const FileWriteOutcome& outcome)
{
    if (outcome.state != FileWriteOutcome::NotMadePermanent)
        return QString();
    const QString lead =
        outcome.replaced
            ? Translate(QStringLiteral("The file was written and replaced the one before it, but making the change permanent failed:"))
            : Translate(QStringLiteral("The file was written, but making the change permanent failed:"));
    return LeadPathAndCause(lead, path, outcome.error);
}

void WarnIfNotMadePermanent(const QString& path, const FileWriteOutcome& outcome)
{
    if (const QString text = FileNotMadePermanentText(path, outcome);
        !text.isEmpty() && !CWriteMessagesOnce::HoldWarning(text))
        ShowWarning(text);
}

// The cause replaces the failure text rather than joining it; 0 is the one error number without a
// sentence of its own, and keeps the failure.
QString WriteFailureOr(const QString& failure, int error)
{
    const QString cause = FileWriteFailureText(error);
    return cause.isEmpty() ? failure : cause;
}

void ShowWriteFailure(const QString& text)
{
    // Counted before the text is offered for holding, so held and repeated failures count as well.
    ++g_writeFailuresShown;
    if (!CWriteMessagesOnce::HoldFailure(text))
        ShowMessage(text);
}

int WriteFailuresShown()
{
    return g_writeFailuresShown.load();
}

// Only an object created while none is registered registers itself. A nested one stays passive,
// and its messages collect in the outer one.
CWriteMessagesOnce::CWriteMessagesOnce() : m_outermost(g_pWriteMessagesOnce == nullptr)
{
    if (m_outermost)
        g_pWriteMessagesOnce = this;
}

CWriteMessagesOnce::~CWriteMessagesOnce()
{
    if (!m_outermost)
        return;
    // Cleared before any box is shown: a failure that arises meanwhile is then shown directly
    // instead of being added to the list this loop is walking.
    g_pWriteMessagesOnce = nullptr;
    for (const Held& held : std::as_const(m_held)) {
        // An entry is created with its first text, so first() has something to return. Three
        // different texts give the first one and "And 2 more file(s).".
        QString text = held.texts.first();
        if (held.texts.size() > 1)
            text += QLatin1Char('\n') + Translate(QStringLiteral("And %1 more file(s).")).arg(held.texts.size() - 1);
        if (held.warning)
            ShowWarning(text);
        else
            ShowMessage(text);
    }
}

bool CWriteMessagesOnce::HoldFailure(const QString& text)
{
    return g_pWriteMessagesOnce && g_pWriteMessagesOnce->Hold(false, text);
}

bool CWriteMessagesOnce::HoldWarning(const QString& text)
{
    return g_pWriteMessagesOnce && g_pWriteMessagesOnce->Hold(true, text);
}

// Always returns true; the false that tells a caller to show the text itself comes from
// HoldFailure and HoldWarning when no object is registered.
bool CWriteMessagesOnce::Hold(bool warning, const QString& text)
{
    // Entries are found by kind, so the list holds at most two: one for failures and one for
    // warnings.
    for (Held& held : m_held) {
        if (held.warning == warning) {
            if (!held.texts.contains(text))
                held.texts.append(text);
            return true;
        }
    }
    m_held.append(Held{warning, {text}});
    return true;
}
