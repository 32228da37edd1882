#pragma once
// The main window's keys in "default.ini" (keyed tree format). Keys of other owners in the same
// file are kept when it is written.
#include <QString>

#include <optional>

struct ShellSettings {
    std::optional<QString> language;     // "Language"
    std::optional<int> saveStyle;        // "m_nSaveStyle"
    std::optional<double> minutes;       // "m_nMintues"
    std::optional<int> saveAuto;         // "m_bSaveAuto"
    std::optional<int> drawMode;         // "DrawMode"
};

// The keys found; nullopt when the file is missing or not in the format. An interval that is not
// a finite number of minutes above 0 counts as missing.
std::optional<ShellSettings> ReadSettingsFile(const QString& path);
// Writes every key that has a value over the file's other keys; false when it was not written.
// A file that holds these bytes already is left alone.
bool WriteSettingsFile(const QString& path, const ShellSettings& settings);
