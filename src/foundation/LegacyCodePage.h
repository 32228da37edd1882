#pragma once
// Texts from files written by the Windows program: they are in the ANSI code page of their
// user's language, not UTF-8.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The Windows code page of the language's users, as iconv names it: "CP1252" for the Western
// languages, "CP1250" Polish, "CP1251" Russian, "CP1254" Turkish, "CP936" Chinese, "CP949" Korean.
QByteArray LegacyCodePageName(const QString& language);

// A stored text: read as UTF-8 when it is valid UTF-8, otherwise in the legacy code page of the
// language. A byte the code page does not define keeps its Latin-1 meaning, so nothing turns into
// U+FFFD and a text read is never lost.
QString DecodeStoredText(QByteArrayView bytes, const QString& language);
