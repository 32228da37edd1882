#pragma once
// A keyed tree file read in place: its nodes are views into the file's bytes, walked child after
// child in their stored (name) order, with nothing built in memory. The bytes are checked whole
// before the first view is given, so a view never reads outside them.
#include "model/storage/FileRefusal.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class CDataNode;

class CNodeView {
public:
    CNodeView() = default;
    // Over bytes that IsWellFormedNode accepted.
    CNodeView(const char* data, qsizetype size) : m_data(data), m_size(size) {}

    bool IsNull() const { return !m_data; }
    QByteArrayView Value() const;
    int ChildCount() const;

    // The typed readers of CIDPExHandle on this node's own value; false leaves the output as it
    // was.
    bool ReadText(QString& text) const;
    bool ReadInt(qint32& value) const;
    bool ReadReal(double& value) const;

    // The child of that name, or a null view.
    CNodeView Child(QByteArrayView name) const;
    CNodeView Child(QStringView name) const;
    // This node and everything below it as an in-memory node.
    void CopyTo(CDataNode& node) const;
    // Starts bringing the node's bytes into the cache, for a node read soon: nodes are read in
    // the order of their positions, not of their place in the file.
    void Prefetch() const;

    // Children in stored order.
    class Children;
    Children EachChild() const;

    // The node's bytes, everything below it among them: a copy is a node of its own.
    QByteArrayView Bytes() const { return {m_data, m_size}; }

private:
    const char* m_data = nullptr;
    qsizetype m_size = 0;
};

class CNodeView::Children {
public:
    class Iterator {
    public:
        QByteArrayView Name() const { return {m_entry + 1, uchar(*m_entry)}; }
        CNodeView Node() const;
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return m_left != other.m_left; }
        const Iterator& operator*() const { return *this; }

    private:
        friend class CNodeView;
        const char* m_entry = nullptr;
        const char* m_block = nullptr;
        int m_left = 0;
    };
    Iterator begin() const { return m_begin; }
    Iterator end() const { return Iterator(); }

private:
    friend class CNodeView;
    Iterator m_begin;
};

// A copy of part of a checked file's bytes, made once and shared by several owners of nodes in
// that part, each keeping its node without a copy of its own.
struct CSharedFileBytes {
    CSharedFileBytes() = default;
    // A copy of the node's bytes.
    explicit CSharedFileBytes(const CNodeView& node) : bytes(node.Bytes().toByteArray()), origin(node.Bytes().data()) {}
    // Whether the copy holds the bytes of `node`, which lie in the file it was copied from.
    bool Holds(QByteArrayView node) const
    {
        return origin && node.data() >= origin && node.data() + node.size() <= origin + bytes.size();
    }
    // Where the bytes of a node it holds start in the copy.
    qsizetype OffsetOf(QByteArrayView node) const { return node.data() - origin; }

    QByteArray bytes;
    const char* origin = nullptr; // where the copied bytes start in the file
};

// The checked body of a keyed tree file.
class CKeyedTreeImage {
public:
    // False when the bytes are not a keyed tree file (wrong header or version, no body, a body
    // that is not exactly one well-formed node), `why` then saying which; the image is then
    // empty. The body is unscrambled in the image's own copy of the bytes (none is made when it
    // holds the only one).
    bool Read(QByteArray file, FileRefusal* why = nullptr);
    CNodeView Root() const;
    // The file's bytes as they were read; the image is empty afterwards.
    QByteArray TakeFile();

private:
    QByteArray m_file; // the body unscrambled
};

// A stored text value: its bytes up to the first zero byte, as UTF-8 or, in files of the Windows
// program, in its code page.
QString StoredText(QByteArrayView value);

// While it lives, the texts this thread reads that are not UTF-8 are read in the code page of the
// language given instead of the current language's: a text kept unread reads as it would have
// when its file was read.
class CStoredTextLanguage {
public:
    explicit CStoredTextLanguage(const QString& language);
    ~CStoredTextLanguage();
    CStoredTextLanguage(const CStoredTextLanguage&) = delete;
    CStoredTextLanguage& operator=(const CStoredTextLanguage&) = delete;

private:
    const QString* m_previous;
};

// Whether data[0, size) is exactly one well-formed serialized node: sizes that add up, names
// strictly ascending and valid UTF-8, nodes no deeper than the file form allows. Otherwise the
// offset where the fault shows: the size, count or name that does not fit, or the end where the
// bytes run out.
qsizetype FirstMalformedByte(const char* data, qsizetype size, int depth = 0);
// The same answer, the node's parts checked on several threads.
qsizetype FirstMalformedByteInParallel(const char* data, qsizetype size);
inline bool IsWellFormedNode(const char* data, qsizetype size, int depth = 0)
{
    return FirstMalformedByte(data, size, depth) < 0;
}
