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
#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

// The names of the children of nodes written again and again with the same children (a
// record's keys, a load item's inputs), in the file's form once: the writer copies them in one
// piece instead of checking and encoding each name at each node.
class CChildNames {
public:
    // Names in ascending order (KeyNameLess); names out of order or too long make a writer
    // that takes them fail.
    explicit CChildNames(const QList<QByteArray>& utf8Names = {});
    int Count() const { return m_count; }

private:
    friend class CKeyedTreeWriter;
    QByteArray m_entries;   // each name's entry: its length byte, its bytes and room for a size
    qsizetype m_lastEntry = -1;
    int m_count = 0;
    bool m_valid = true;
};

class CKeyedTreeWriter {
public:
    // Starts the file with its header and version word; the root node comes next. The expected
    // size of the file saves growing the buffer on the way.
    explicit CKeyedTreeWriter(qsizetype expectedSize = 0);

    void BeginText(QStringView text, int childCount);
    void BeginText(QLatin1StringView text, int childCount);
    void BeginInt(qint32 value, int childCount);
    void BeginReal(double value, int childCount);
    void BeginBytes(QByteArrayView value, int childCount);
    void Name(QStringView name);
    void Name(QLatin1StringView name);
    // All of the node's names at once, in place of Name for each.
    void Names(const CChildNames& names);
    void End();

    // Leaves: a node with the value and no children.
    void Text(QStringView text) { BeginText(text, 0); End(); }
    void Text(QLatin1StringView text) { BeginText(text, 0); End(); }
    void Int(qint32 value) { BeginInt(value, 0); End(); }
    void Real(double value) { BeginReal(value, 0); End(); }
    // A sub-tree built in memory, written as the next node.
    void Node(const CDataNode& node);

    // The whole file; empty when the tree broke the file form (a value, name or child count too
    // long, nodes too deep, names out of order or begun and ended wrongly).
    QByteArray Finish();
    // The key path (names joined by backslashes) of the node that broke the file form with its
    // value, child count, depth or name, so a failed save can name it; empty when none did.
    const QString& FailedKeyPath() const { return m_failedPath; }

private:
    struct Open {
        qsizetype start;       // where the node's bytes begin
        qsizetype entry;       // the next child's entry, whose size is still to be filled in
        qsizetype lastName;    // the last name given, as stored in its entry; -1 before the first
        int childCount;
        int named = 0;
        int written = 0;
    };
    // Whether a node of the value size and child count may begin here; the writer fails when
    // not.
    bool MayBegin(qsizetype valueSize, int childCount);
    // Begins a node with a value of the size and the child count: where the value goes; null
    // (and the writer failed) when the node breaks the file form.
    char* BeginValue(qsizetype valueSize, int childCount);
    // The node that began at `start` is complete: its size goes into its parent's entry.
    void Completed(qsizetype start);
    char* Grow(qsizetype size);
    void AddName(const char* utf8, int size);
    void NameTooLong(QStringView name);
    // The first failure keeps its key path.
    void Fail(const QString& keyPath = QString());
    // The key path of the node that begins next: the names of the children being written.
    QString NextNodePath() const;

    QByteArray m_bytes;  // the bytes written, then room to write more
    qsizetype m_size = 0; // the bytes written
    // The nodes begun and not ended, root first; a leaf (no children) is complete when begun
    // and has no frame, only this flag until its End.
    std::vector<Open> m_open;
    bool m_leafOpen = false;
    bool m_rootWritten = false;
    bool m_failed = false;
    QString m_failedPath;
};
