#pragma once
// Why a keyed tree file was not read, told to the user in a few words.
#include <QString>
#include <QtGlobal>

struct FileRefusal {
    enum Reason {
        None,
        Missing,         // no file of that name
        Unreadable,      // the system refused to read it
        NotRegular,      // a folder, a device, a named pipe, a link leading nowhere
        TooLarge,        // above the largest file the program reads
        NotProjectFile,  // another header, or none
        NewerVersion,    // the header of a later format version
        Damaged,         // cut short or damaged at `offset`
    };
    Reason reason = None;
    qint64 offset = -1;  // the byte of the file where the damage shows
};

// The refusal of a file of `fileSize` bytes by its first ones (`head`, at least the header and
// version word when the file has them): too short for the header and a body, too large, another
// header or a later version; None when the header is sound.
FileRefusal HeaderRefusal(const char* head, qint64 fileSize);

// The reason in the current language, one short sentence.
QString FileRefusalText(const FileRefusal& refusal);
