#pragma once
// Writes a keyed tree file straight from its owner's data, node after node, without building the
// tree in memory first. The bytes are those CDataNode::SaveBytes gives for the same tree.
//
// A node begins with its value and the number of its children; the children's names follow, in
// ascending order (KeyNameLess); then each child in that order, begun and ended; then the node
// ends:
//     writer.BeginInt(2, 2);            // a node holding the integer 2 and two children
//     writer.Name(u"0"); writer.Name(u"1");
//     writer.BeginText(u"0", 0); writer.End();
//     writer.BeginText(u"1", 0); writer.End();
//     writer.End();
#include "model/storage/DataNode.h"

#include <QByteArray>
#include <QStringView>

#include <vector>

class CKeyedTreeWriter {
public:
    // Starts the file with its header and version word; the root node comes next.
    CKeyedTreeWriter();

    void BeginText(QStringView text, int childCount);
    void BeginInt(qint32 value, int childCount);
    void BeginReal(double value, int childCount);
    void BeginBytes(QByteArrayView value, int childCount);
    void Name(QStringView name);
    void Name(QLatin1StringView name);
    void End();

    // Leaves: a node with the value and no children.
    void Text(QStringView text) { BeginText(text, 0); End(); }
    void Int(qint32 value) { BeginInt(value, 0); End(); }
    void Real(double value) { BeginReal(value, 0); End(); }
    // A sub-tree built in memory, written as the next node.
    void Node(const CDataNode& node);

    // The whole file; empty when the tree broke the file form (a value, name or child count too
    // long, nodes too deep, names out of order or begun and ended wrongly).
    QByteArray Finish();

private:
    struct Open {
        qsizetype start;       // where the node's bytes begin
        qsizetype entry;       // the next child's entry, whose size is still to be filled in
        qsizetype lastName;    // the last name given, as stored in its entry; -1 before the first
        int childCount;
        int named = 0;
        int written = 0;
    };
    // The value part of a node; false (and the writer failed) when it breaks the file form.
    bool BeginValue(qsizetype valueSize, int childCount);
    char* Grow(qsizetype size);
    void AddName(const char* utf8, int size);
    void Fail() { m_failed = true; }

    QByteArray m_bytes;
    std::vector<Open> m_open;
    bool m_rootWritten = false;
    bool m_failed = false;
};
