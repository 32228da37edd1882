/*
 * Judges a keyed tree file by its size and first bytes, and words a refusal for the user.
 * ReadKeyedTreeFile calls HeaderRefusal between reading the head and the body, so a refusal here
 * spares reading the body.
 */
#include "model/storage/FileRefusal.h"

#include "foundation/Language.h"
#include "model/storage/KeyedTreeLayout.h"

FileRefusal HeaderRefusal(const char* head, qint64 fileSize)
{
    using namespace KeyedTreeLayout;
    if (fileSize > kMaxFileSize)
        return {FileRefusal::TooLarge};
    // The size is tested before `head` is looked at, so the header and version word are read only
    // from a file long enough to hold them.
    if (fileSize < kBodyOffset || !HasHeaderText(head))
        return {FileRefusal::NotProjectFile};
    if (VersionOf(head) > kVersion)
        return {FileRefusal::NewerVersion};
    // Later versions have returned above, so this refuses the earlier ones, with the same reason
    // as a foreign header.
    if (VersionOf(head) != kVersion)
        return {FileRefusal::NotProjectFile};
    // The header and version word alone: the body is cut off where it should start.
    if (fileSize == kBodyOffset)
        return {FileRefusal::Damaged, kBodyOffset};
    return {};
}

QString FileRefusalText(const FileRefusal& refusal)
{
    switch (refusal.reason) {
    case FileRefusal::None: break;
    case FileRefusal::Missing: return Translate(QStringLiteral("The file does not exist."));
    case FileRefusal::Unreadable: return Translate(QStringLiteral("The file cannot be read."));
    case FileRefusal::NotRegular: return Translate(QStringLiteral("It is not a regular file."));
    case FileRefusal::TooLarge: return Translate(QStringLiteral("The file is too large."));
    case FileRefusal::NotProjectFile: return Translate(QStringLiteral("It is not a project file."));
    case FileRefusal::NewerVersion:
        return Translate(QStringLiteral("It was written by a newer version of the program."));
    case FileRefusal::Damaged:
        return Translate(QStringLiteral("The file is cut short or damaged at byte %1.")).arg(refusal.offset);
    }
    // Reached for None, which gives an empty text.
    return QString();
}
