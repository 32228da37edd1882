/*
 * Children of a node are kept sorted by KeyNameLess, and lookup, insertion and path walking all
 * rest on that order. FindChildIndex searches by halves and gives the place for a missing name,
 * where FindOrAdd inserts it; FindPath repeats this for each segment. The stored-name functions
 * apply the same order to UTF-8 bytes, decoding only when the bytes alone cannot settle it.
 */
#include "model/storage/DataNode.h"

#include <QStringDecoder>

#include <algorithm>
#include <string_view>

bool KeyNameLess(QStringView a, QStringView b)
{
    // char16_t compares unsigned, unit by unit; a prefix sorts first.
    const std::u16string_view left(a.utf16(), size_t(a.size()));
    const std::u16string_view right(b.utf16(), size_t(b.size()));
    return left < right;
}

namespace {
bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}
} // namespace

bool DecodeStoredName(QByteArrayView bytes, QString& name)
{
    if (IsAscii(bytes)) {
        name = QString::fromLatin1(bytes);
        return true;
    }
    // Stateless makes a sequence cut off at the end an error, and ConvertInitialBom keeps a
    // leading byte order mark as part of the name. hasError is only meaningful after the
    // assignment has run the decoding.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    name = decoder.decode(bytes);
    return !decoder.hasError();
}

bool IsStoredNameValid(QByteArrayView bytes)
{
    QString name;
    return IsAscii(bytes) || DecodeStoredName(bytes, name);
}

bool StoredNameLess(QByteArrayView a, QByteArrayView b)
{
    // UTF-8 bytes sort as code points, and so as UTF-16 units, unless the names first differ in
    // two characters beyond ASCII (U+E000 to U+FFFF sort after surrogate pairs in UTF-16).
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // Tested before the end of `a`: equal names reach both ends and must not count as less.
    if (right == b.end())
        return false;
    if (left == a.end())
        return true;
    if (uchar(*left) < 0x80 || uchar(*right) < 0x80)
        return uchar(*left) < uchar(*right);
    QString first;
    QString second;
    DecodeStoredName(a, first);
    DecodeStoredName(b, second);
    return KeyNameLess(first, second);
}

void CDataNode::Clear()
{
    m_value.clear();
    m_children.clear();
}

// Names before `low` sort before the one sought, and names after `high` sort after it. Seeking D
// among A, C, E moves low to 2, then high to 1, and gives insert position 2. When the name is
// found, insertPosition is left untouched.
int CDataNode::FindChildIndex(QStringView name, int* insertPosition) const
{
    int low = 0;
    int high = ChildCount() - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const QString& middleName = m_children[size_t(middle)].name;
        if (KeyNameLess(name, middleName))
            high = middle - 1;
        else if (KeyNameLess(middleName, name))
            low = middle + 1;
        else
            return middle;
    }
    if (insertPosition)
        *insertPosition = low;
    return -1;
}

namespace {
QString NameText(QStringView name)
{
    return name.toString();
}

const QString& NameText(const QString& name)
{
    return name;
}
} // namespace

template <typename Name>
CDataNode* CDataNode::FindOrAdd(const Name& name, bool create)
{
    int position = 0;
    const int index = FindChildIndex(name, &position);
    if (index >= 0)
        return Child(index);
    if (!create)
        return nullptr;
    // Inserting may move the entries, but each node is held by pointer, so CDataNode pointers
    // given out earlier stay valid.
    auto inserted = m_children.insert(m_children.begin() + position,
                                      Entry{NameText(name), std::make_unique<CDataNode>()});
    return inserted->node.get();
}

CDataNode* CDataNode::FindOrAddChild(QStringView name, bool create)
{
    return FindOrAdd(name, create);
}

CDataNode* CDataNode::FindOrAddChild(const QString& name, bool create)
{
    return FindOrAdd(name, create);
}

CDataNode* CDataNode::FindPath(const QString& keyPath, bool create)
{
    // An empty path must not take the shortcut: it means this node itself, not a child with an
    // empty name.
    if (!keyPath.isEmpty() && !keyPath.contains(u'\\'))
        return FindOrAddChild(keyPath, create);
    return FindPath(QStringView(keyPath), create);
}

CDataNode* CDataNode::FindPath(QStringView keyPath, bool create)
{
    CDataNode* node = this;
    for (QStringView segment : SplitKeyPath(keyPath)) {
        node = node->FindOrAddChild(segment, create);
        if (!node)
            return nullptr;
    }
    return node;
}

bool CDataNode::operator==(const CDataNode& other) const
{
    if (m_value != other.m_value || m_children.size() != other.m_children.size())
        return false;
    // Comparing position by position is enough because both lists are in name order.
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].name != other.m_children[i].name || !(*m_children[i].node == *other.m_children[i].node))
            return false;
    }
    return true;
}
