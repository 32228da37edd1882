#pragma once
// The parts of a project file that subsystems above the model own: each a node below the root,
// written and read with the project and cleared with it. A node the file holds that no subsystem
// has taken is kept as it was read and written back unchanged.
#include "model/storage/DataNode.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class CIDPExHandle;
class CKeyedTreeWriter;
class CNodeView;

struct ProjectPart {
    // Writes the part below its node (an empty text node when called).
    std::function<void(CIDPExHandle& node)> save;
    // Reads the part from its node; called only when the file has the node. What the part could
    // not take as the file holds it (left out or replaced), one translated line each.
    std::function<QStringList(const CIDPExHandle& node)> load;
    // Forgets the part: the project is emptied or another is read.
    std::function<void()> clear;
};

class CProjectParts {
public:
    // The nodes below the root that the project file keeps for parts owned above the model.
    static const QStringList& NodeNames();

    // The part owning the named node; false when the file has no such node or it is taken.
    bool Add(const QString& name, ProjectPart part);

    // The named node into the file: the owning part's, else the node as read, else empty.
    void Write(const QString& name, CKeyedTreeWriter& file) const;
    // What the owning part could not take as the file holds it (ProjectPart::load).
    QStringList Read(const QString& name, const CNodeView& node);
    // Every part forgets its data; nodes kept as read are dropped.
    void Clear();

private:
    std::map<QString, ProjectPart> m_parts;
    std::map<QString, CDataNode> m_kept;
};
