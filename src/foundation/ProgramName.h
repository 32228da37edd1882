#pragma once
// The program's name and version, one of each, the version from the build.
#include <QString>

// The short name message boxes carry as their caption: never translated, never cut.
QString ProgramName();
// The version the build was made as ("1.0").
QString ProgramVersion();
// The full title in the current language with the version, for the main window and About.
QString ProgramTitle();
