#pragma once
// Fixed parts of the keyed tree file: the header text, its version and the scrambling byte.
#include <QByteArray>

namespace KeyedTreeLayout {
// "2008 PROJECT", a zero byte and 8 filler bytes, all scrambled.
constexpr char kHeaderText[] = "2008 PROJECT";
constexpr int kHeaderTextSize = 13; // the text with its zero byte
constexpr int kScrambledHeaderSize = 21;
// The version word follows the header, unscrambled; the body starts after it.
constexpr int kVersionOffset = 21;
constexpr int kBodyOffset = 23;
constexpr quint16 kVersion = 1;
// The largest file read or written, header included. Real projects stay far below it; a larger
// file is refused before its body is read.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
// Every byte except the version word is XOR-ed with this byte, both ways.
constexpr unsigned char kScrambleByte = 0xB7;

// Scrambles or unscrambles bytes [from, to) of data: in place, or, when data shares its bytes,
// in a copy of its own.
void Scramble(QByteArray& data, qsizetype from, qsizetype to);
// True when the file's first kBodyOffset bytes are the scrambled header and this version.
bool IsSoundHeader(const char* head);
// The header text alone, and the version word, of the first kBodyOffset bytes.
bool HasHeaderText(const char* head);
quint16 VersionOf(const char* head);
}
