#include "model/project/ProjectParts.h"

#include "model/storage/KeyedTreeFile.h"
#include "model/storage/KeyedTreeView.h"
#include "model/storage/KeyedTreeWriter.h"

#include <QStringList>

const QStringList& CProjectParts::NodeNames()
{
    // The controllers' choices.
    static const QStringList names = {QStringLiteral("Control")};
    return names;
}

bool CProjectParts::Add(const QString& name, ProjectPart part)
{
    if (!NodeNames().contains(name) || m_parts.count(name))
        return false;
    m_parts.emplace(name, std::move(part));
    return true;
}

void CProjectParts::Write(const QString& name, CKeyedTreeWriter& file) const
{
    if (const auto part = m_parts.find(name); part != m_parts.end() && part->second.save) {
        // The part writes into a tree in memory, the only form its handle offers.
        CIDPEx store;
        store.SetString(name, QString());
        CIDPExHandle node = *store.GetNode(name);
        part->second.save(node);
        file.Node(*node.Node());
        return;
    }
    if (const auto kept = m_kept.find(name); kept != m_kept.end()) {
        file.Node(kept->second);
        return;
    }
    file.Text(QLatin1StringView());
}

QStringList CProjectParts::Read(const QString& name, const CNodeView& node)
{
    if (const auto part = m_parts.find(name); part != m_parts.end())
        return part->second.load ? part->second.load(CIDPExHandle(node)) : QStringList();
    node.CopyTo(m_kept[name]);
    return {};
}

void CProjectParts::Clear()
{
    m_kept.clear();
    for (const auto& [name, part] : m_parts)
        if (part.clear)
            part.clear();
}
