#pragma once
#include <QString>

// The text with every character XML 1.0 forbids (control characters other than tab, line feed
// and carriage return, unpaired surrogates, U+FFFE and U+FFFF) replaced by a space: a pasted
// line break (U+000B) would otherwise make the written file unreadable.
QString ReplaceXmlForbidden(const QString& text);
