#pragma once
// Documents converted by LibreOffice without a window, as the tests read them, through
// office_convert.sh beside this file: a LibreOffice that dies before converting anything is
// started once more, which the test's output says.
#include <QString>
#include <QStringList>

// Converts the files into the format ("pdf", "txt:Text", "csv:...") in the folder, with a profile
// of LibreOffice's in its sub-folder "profile", in one start of LibreOffice given at most the
// seconds. False when LibreOffice failed both starts, or failed otherwise once.
bool ConvertInOffice(const QStringList& files, const QString& format, const QString& folder, int seconds);
