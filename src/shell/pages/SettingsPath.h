#pragma once
// Path of "default.ini", the settings the main window and the project page keep.
#include <QString>

QString SettingsPath();
