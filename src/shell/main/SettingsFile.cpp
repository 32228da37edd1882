/*
 * Moves the main window's settings between a keyed tree file and a struct of optionals. An empty
 * optional means on reading that the key gave no usable value, and on writing that the key is left
 * as the file has it. Writing therefore loads the file first, sets its own keys over that tree,
 * and builds the new bytes in memory before it decides whether the disk is touched at all.
 */
#include "shell/main/SettingsFile.h"

#include "model/storage/FileBytes.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/DataNode.h"

#include <cmath>

std::optional<ShellSettings> ReadSettingsFile(const QString& path)
{
    CIDPEx file;
    if (!file.Load(path))
        return std::nullopt;
    ShellSettings settings;
    QString text;
    if (file.GetString(QStringLiteral("Language"), text))
        settings.language = text;
    // One variable serves the three integer keys; it is copied only right after its own GetInt
    // succeeded, so no setting picks up another key's number.
    qint32 value = 0;
    if (file.GetInt(QStringLiteral("m_nSaveStyle"), value))
        settings.saveStyle = value;
    double minutes = 0;
    // Not a number would stop the timed save, zero or less would save at every tick.
    if (file.GetDouble(QStringLiteral("m_nMintues"), minutes) && std::isfinite(minutes) && minutes > 0.0)
        settings.minutes = minutes;
    if (file.GetInt(QStringLiteral("m_bSaveAuto"), value))
        settings.saveAuto = value;
    if (file.GetInt(QStringLiteral("DrawMode"), value))
        settings.drawMode = value;
    return settings;
}

bool WriteSettingsFile(const QString& path, const ShellSettings& settings)
{
    CIDPEx file;
    // A file that cannot be loaded starts from an empty tree, so the result then holds only the
    // keys set below.
    if (!file.Load(path))
        file.Node()->Clear();
    if (settings.language)
        file.SetString(QStringLiteral("Language"), *settings.language);
    if (settings.saveStyle)
        file.SetInt(QStringLiteral("m_nSaveStyle"), *settings.saveStyle);
    if (settings.minutes)
        file.SetDouble(QStringLiteral("m_nMintues"), *settings.minutes);
    if (settings.saveAuto)
        file.SetInt(QStringLiteral("m_bSaveAuto"), *settings.saveAuto);
    if (settings.drawMode)
        file.SetInt(QStringLiteral("DrawMode"), *settings.drawMode);
    // The bytes the file holds already are not written again: closing would wait for the disk for
    // nothing.
    QByteArray bytes;
    // When the tree cannot be turned into bytes, the method leaves before the file on disk is
    // touched.
    if (!file.Node()->SaveBytes(bytes))
        return false;
    if (const std::optional<QByteArray> stored = ReadKeyedTreeFile(path); stored && *stored == bytes)
        return true;
    return SaveKeyedTreeFile(path, bytes);
}
