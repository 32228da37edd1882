#pragma once
// The longest text a keyed tree file holds in one value: twice its UTF-16 length plus one unit,
// and its UTF-8 bytes with a zero, must both stay within the largest value (16382 characters of
// ASCII, fewer of other scripts). Fields refuse longer texts; the reader cuts those a file holds.
#include <QString>

bool FitsStoredText(QStringView text);
// The longest beginning of the text that fits, without splitting a character.
QString CutToStoredText(const QString& text);

// The texts the reader has cut on this thread since the count was last taken; taking it starts
// the count again.
int TakeCutStoredTextCount();
// Counts cut texts: one, or those a read on other threads has taken from theirs.
void CountCutStoredText(int count = 1);
