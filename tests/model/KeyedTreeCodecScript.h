#pragma once
// Runs keyed_tree_codec.py, a reader and writer of keyed tree files written apart from the
// program's own, to check saved files against. Needs python3; tests skip without it.
#include <QJsonObject>
#include <QStringList>

#include <optional>

bool KeyedTreeCodecAvailable();
// The file's tree as {"value": hex, "children": [[name, node], ...]}; none when refused.
std::optional<QJsonObject> KeyedTreeCodecDump(const QString& filePath);
// KeyedTreeCodecDump of many files at once (one interpreter start), in order; none for a refused
// file, and no list at all when the script fails.
std::optional<QList<std::optional<QJsonObject>>> KeyedTreeCodecDumps(const QStringList& filePaths);
// The child names of the node at the key path, in stored order; none when refused or missing.
std::optional<QStringList> KeyedTreeCodecKeys(const QString& filePath, const QString& keyPath = {});
// Writes a file from a tree in the form of KeyedTreeCodecDump.
bool KeyedTreeCodecEncode(const QJsonObject& tree, const QString& filePath);
