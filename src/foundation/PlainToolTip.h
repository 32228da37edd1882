#pragma once
// Tool tips read text that looks like markup as rich text; catalogue and project texts are shown
// as they are.
#include <QString>

// The tip that shows `text` as written, on one line per line of the text.
QString PlainToolTip(const QString& text);
