#pragma once
// Every text the shell shows passes through here, so the whole layer switches to the
// translation service in one place.
#include <QString>

// The current language's text for an English key (the key itself until translations are read).
QString ShownText(const QString& key);

// The program's information box: OK only, the program's caption, the text exactly as passed.
void ShowProgramMessage(const QString& text);
