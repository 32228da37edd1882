#pragma once
// One node of the keyed tree: an optional value and named children kept in name order.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringTokenizer>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

// Limits of the file form; a tree beyond them is refused on save and on load.
namespace KeyedTreeLimits {
constexpr int kMaxValueLength = 32767;
constexpr int kMaxChildCount = 32767;
constexpr int kMaxNameBytes = 255;
// Real projects nest fewer than ten levels; the bound keeps the recursive reader and writer
// far from the end of the stack whatever a damaged file claims.
constexpr int kMaxDepth = 64;
// The body's size is a 32-bit signed count.
constexpr qsizetype kMaxBodySize = 0x7fffffff;
}

// Names compare as UTF-16 code units, so upper case sorts before lower case.
bool KeyNameLess(QStringView a, QStringView b);

// The non-empty segments of a backslash-separated key path, as views into keyPath, found as the
// walk goes.
inline auto SplitKeyPath(QStringView keyPath)
{
    return keyPath.tokenize(u'\\', Qt::SkipEmptyParts);
}

// Names as the file stores them, in UTF-8: decoded (false for bytes that are not UTF-8; a name
// read is then written again with the same bytes), and compared in the order of KeyNameLess.
bool DecodeStoredName(QByteArrayView bytes, QString& name);
bool IsStoredNameValid(QByteArrayView bytes);
bool StoredNameLess(QByteArrayView a, QByteArrayView b);

class CDataNode {
public:
    CDataNode() = default;
    CDataNode(const CDataNode&) = delete;
    CDataNode& operator=(const CDataNode&) = delete;

    // Frees the value and every child; the node itself stays.
    void Clear();

    const QByteArray& Value() const { return m_value; }
    void SetValue(const QByteArray& value) { m_value = value; }

    int ChildCount() const { return int(m_children.size()); }
    const QString& ChildName(int index) const { return m_children[size_t(index)].name; }
    CDataNode* Child(int index) const { return m_children[size_t(index)].node.get(); }

    // Position of the child with this name, or -1. With insertPosition, an absent name gives
    // the place where it would be inserted there instead.
    int FindChildIndex(QStringView name, int* insertPosition = nullptr) const;
    CDataNode* FindOrAddChild(QStringView name, bool create);
    CDataNode* FindPath(QStringView keyPath, bool create);
    // The same, a new child sharing the caller's text for its name where the path is one name
    // (the usual key) instead of copying it.
    CDataNode* FindOrAddChild(const QString& name, bool create);
    CDataNode* FindPath(const QString& keyPath, bool create);

    // Same names in the same order and the same value bytes, all the way down.
    bool operator==(const CDataNode& other) const;

    // The serialized form of this node (no header, not scrambled), appended to out; false when
    // the tree does not fit the file form (value, name or child count too long, too deep).
    bool Serialize(QByteArray& out, int depth = 0) const;
    // Replaces this node with the one serialized in data[0, size); false (and the node empty)
    // when the bytes are not exactly one well-formed node.
    bool Parse(const char* data, qsizetype size, int depth = 0);

    // The key path (below this node; empty for the node itself) of the first node in file order
    // that the file form cannot hold: its value, name or child count too long, or too deep.
    // None when the tree fits.
    std::optional<QString> FindKeyBeyondLimits() const;

    // The whole file: scrambled header, version word and body.
    bool SaveBytes(QByteArray& file) const;
    bool LoadBytes(const QByteArray& file);
    // Atomic: the old file stays as it was unless the new one was written completely.
    bool SaveFile(const QString& filePath) const;
    bool LoadFile(const QString& filePath);

private:
    template <typename Name>
    CDataNode* FindOrAdd(const Name& name, bool create);

    // Size of the serialized form, or -1 when the tree does not fit the file form.
    qsizetype SerializedSize(int depth) const;
    std::optional<QString> FindKeyBeyondLimits(const QString& path, int depth) const;
    // Writes the serialized form, of SerializedSize bytes, at `at`; returns its end.
    char* WriteTo(char* at) const;

    struct Entry {
        QString name;
        std::unique_ptr<CDataNode> node;
    };
    QByteArray m_value;
    std::vector<Entry> m_children;
};
