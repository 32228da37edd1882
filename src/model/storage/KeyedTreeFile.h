#pragma once
// The keyed tree file of projects ("*.csp") and settings ("default.ini"): a tree of named nodes
// with typed values, addressed by backslash-separated key paths ("Building\\0\\m_szName").
//
// Writers hand a sub-tree on like this:
//     file.SetString("RowListContent", "");
//     rows.Save(*file.GetNode("RowListContent"));
// and readers take `GetNode` alone, keeping their defaults when it gives none.
#include "model/storage/DataNode.h"
#include "model/storage/KeyedTreeView.h"

#include <QPoint>
#include <QString>

#include <optional>

class CInterDpData {
public:
    virtual ~CInterDpData() = default;
};

// Accessors on one node of a tree, taken as the root of the key paths. Owns nothing: it is valid
// as long as its node, and becomes invalid when the store is cleared, loaded or destroyed.
class CIDPExHandle {
public:
    explicit CIDPExHandle(CDataNode* node) : m_pNode(node) {}
    // A handle that only reads, on a node of a file read in place (valid as long as the file's
    // image); its setters, Load and Save do nothing and its Node() is null.
    explicit CIDPExHandle(const CNodeView& node) : m_pNode(nullptr), m_view(node) {}

    // 1 when the file was read; on 0 the tree below this node is empty.
    [[nodiscard]] int Load(const QString& filePath);
    // 1 when the file was replaced completely; on 0 any old file is left as it was. A tree the
    // file cannot hold (a value over 32767 bytes, a name over 255 UTF-8 bytes) is not written.
    [[nodiscard]] int Save(const QString& filePath) const;

    // The node at the key path (the empty path gives this node); never creates nodes.
    std::optional<CIDPExHandle> GetNode(const QString& keyPath) const;

    // The setters create missing nodes along the path, replace the value and keep the children.
    void SetData(const QString& keyPath, const QByteArray& value);
    void SetString(const QString& keyPath, const QString& text);
    void SetInt(const QString& keyPath, qint32 value);
    void SetDouble(const QString& keyPath, double value);
    // An empty text at the path with integers "X" and "Y" below it.
    void SetPoint(const QString& keyPath, int x, int y);
    // An empty text at the path with reals "X", "Y" and "Z" below it.
    void SetPoint3(const QString& keyPath, double x, double y, double z);

    // The getters return 1 when found; on 0 the output keeps the caller's value. A value shorter
    // than the type counts as missing. A point is read only when all its coordinates are there.
    int GetString(const QString& keyPath, QString& text) const;
    int GetInt(const QString& keyPath, qint32& value) const;
    int GetDouble(const QString& keyPath, double& value) const;
    int GetPoint(const QString& keyPath, QPoint& point) const;
    int GetPoint3(const QString& keyPath, double& x, double& y, double& z) const;

    // The number of this node's children.
    int ChildCount() const;
    // The value bytes at the key path, or none: for readers that check a value's type by its
    // width.
    std::optional<QByteArrayView> ValueAt(const QString& keyPath) const;

    CDataNode* Node() const { return m_pNode; }

private:
    CDataNode* m_pNode;
    CNodeView m_view;
};

// The store: owns its root node. Pass it wherever a handle is taken.
class CIDPEx : public CInterDpData, public CIDPExHandle {
public:
    CIDPEx() : CIDPExHandle(&m_root) {}
    CIDPEx(const CIDPEx&) = delete;
    CIDPEx& operator=(const CIDPEx&) = delete;

private:
    CDataNode m_root;
};
