#pragma once
// The system's font list read on a thread of its own at start-up: the first text measured on the
// interface's thread would otherwise wait while fontconfig reads and parses its files, though the
// catalogue and the translations, which need no fonts, are read first.
#include <future>

// Starts reading the list; the interface's thread waits only for what is left of it when it
// first needs a font. Where no thread can be started, the list is read here and now.
std::future<void> ReadFontListAhead();
