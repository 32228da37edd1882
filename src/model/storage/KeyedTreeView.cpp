#include "model/storage/KeyedTreeView.h"

#include "foundation/Language.h"
#include "foundation/LegacyCodePage.h"
#include "platform/ParallelWork.h"
#include "platform/Prefetch.h"
#include "model/storage/ByteRanges.h"
#include "model/storage/DataNode.h"
#include "model/storage/KeyedTreeLayout.h"
#include "model/storage/StoredTextLimit.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

using namespace KeyedTreeLimits;

namespace {
// The smallest child: a name entry (length byte, size word) and an empty node.
constexpr qsizetype kMinChildBytes = 1 + 4 + 4;
} // namespace

namespace {
constexpr quint64 kHighBits = 0x8080808080808080ULL;

quint64 WordAt(const char* bytes)
{
    quint64 word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The low `count` bytes (in memory order) of a word read with WordAt, count below 8.
quint64 LowBytesMask(qsizetype count)
{
    return count == 0 ? 0 : ~0ULL >> (64 - 8 * count);
}

// Eight bytes at a time: the check runs over every name of the file.
bool IsAsciiName(QByteArrayView name)
{
    const char* bytes = name.data();
    quint64 bits = 0;
    qsizetype i = 0;
    for (; i + 8 <= name.size(); i += 8)
        bits |= WordAt(bytes + i);
    for (; i < name.size(); ++i)
        bits |= uchar(bytes[i]);
    return (bits & kHighBits) == 0;
}

// Whether the name may follow the previous one; ASCII names sort by their bytes, compared eight
// at a time in the order of their places.
bool FollowsInOrder(QByteArrayView previous, bool previousAscii, QByteArrayView name, bool ascii)
{
    if (!previousAscii || !ascii)
        return StoredNameLess(previous, name);
    const qsizetype common = std::min(previous.size(), name.size());
    qsizetype i = 0;
    for (; i + 8 <= common; i += 8) {
        const quint64 left = qFromBigEndian<quint64>(previous.data() + i);
        const quint64 right = qFromBigEndian<quint64>(name.data() + i);
        if (left != right)
            return left < right;
    }
    for (; i < common; ++i)
        if (previous[i] != name[i])
            return uchar(previous[i]) < uchar(name[i]);
    return previous.size() < name.size();
}

// Whether data[0, size) is a well-formed node without children, the most common node.
bool IsWellFormedLeaf(const char* data, qsizetype size)
{
    const qint16 valueLength = qFromLittleEndian<qint16>(data);
    return valueLength >= 0 && size == 2 + valueLength + 2 && qFromLittleEndian<qint16>(data + 2 + valueLength) == 0;
}

// Where a node's child entries and blocks start, once they are known to fill the node exactly.
struct NodeLayout {
    int childCount = 0;
    qsizetype entries = 0;
    qsizetype blocks = 0;
};

// The node's value, child count and entries: the offset of the first fault, or -1 with the
// layout filled in (a child count of 0 for a sound node without children).
qsizetype CheckEntries(const char* data, qsizetype size, int depth, NodeLayout& layout)
{
    qsizetype pos = 0;
    if (size - pos < 2)
        return pos;
    const qint16 valueLength = qFromLittleEndian<qint16>(data + pos);
    pos += 2;
    if (valueLength < 0 || size - pos < valueLength)
        return 0;
    pos += valueLength;
    if (size - pos < 2)
        return pos;
    const qint16 childCount = qFromLittleEndian<qint16>(data + pos);
    pos += 2;
    if (childCount < 0)
        return pos - 2;
    if (childCount == 0) {
        layout = {};
        return pos == size ? -1 : pos;
    }
    if (depth >= kMaxDepth || size - pos < childCount * kMinChildBytes)
        return pos - 2;

    // The entries and the child blocks they announce must fill the rest of the node exactly.
    const qsizetype entries = pos;
    qint64 blocksSize = 0;
    for (int i = 0; i < childCount; ++i) {
        if (size - pos < 1)
            return pos;
        const int nameSize = uchar(data[pos]);
        if (size - pos < 1 + nameSize + 4)
            return pos;
        pos += 1 + nameSize;
        const qint32 childSize = qFromLittleEndian<qint32>(data + pos);
        if (childSize < 4)
            return pos;
        pos += 4;
        blocksSize += childSize;
    }
    // Blocks that run past the end are cut short there; bytes left over start after them.
    if (blocksSize > size - pos)
        return size;
    if (blocksSize < size - pos)
        return pos + blocksSize;
    layout = {childCount, entries, pos};
    return -1;
}

// Faults of child blocks found ahead of the check (on other threads), by the blocks' addresses
// in file order; the check takes a block's result from here instead of descending into it.
class CCheckedAhead {
public:
    struct Block {
        const char* data;
        qsizetype size;
        int depth;
        qsizetype fault = -1;
    };
    explicit CCheckedAhead(const std::vector<Block>& blocks) : m_blocks(blocks) {}

    // The block's fault (-1 when sound), or false when it was not checked ahead. The check meets
    // blocks in file order, so one pass over the list finds them.
    bool Find(const char* block, qsizetype& fault)
    {
        while (m_next < m_blocks.size() && m_blocks[m_next].data < block)
            ++m_next;
        if (m_next == m_blocks.size() || m_blocks[m_next].data != block)
            return false;
        fault = m_blocks[m_next++].fault;
        return true;
    }

private:
    const std::vector<Block>& m_blocks;
    size_t m_next = 0;
};

qsizetype CheckNode(const char* data, qsizetype size, int depth, CCheckedAhead* ahead)
{
    NodeLayout layout;
    if (const qsizetype fault = CheckEntries(data, size, depth, layout); fault >= 0 || layout.childCount == 0)
        return fault;

    // Names in strictly ascending order, each child from its own block.
    const int childCount = layout.childCount;
    qsizetype block = layout.blocks;
    qsizetype pos = layout.entries;
    QByteArrayView previous;
    bool previousAscii = true;
    // Most names are shorter than a word: read as one, their bytes in order of significance and
    // zeros past their end, 0 for longer names.
    quint64 previousWord = 0;
    for (int i = 0; i < childCount; ++i) {
        const QByteArrayView name(data + pos + 1, uchar(data[pos]));
        quint64 word = 0;
        bool ascii = false;
        bool follows = true;
        if (name.size() < 8) {
            // The entries were found followed by a size word and at least one block of four
            // bytes or more: eight bytes from the name's start lie inside the node.
            word = qFromBigEndian(WordAt(name.data()) & LowBytesMask(name.size()));
            ascii = (word & kHighBits) == 0;
        } else {
            ascii = IsAsciiName(name);
        }
        if (i > 0 && ascii && word != 0 && previousWord != 0)
            follows = previousWord < word || (previousWord == word && previous.size() < name.size());
        else if (i > 0)
            follows = FollowsInOrder(previous, previousAscii, name, ascii);
        if ((!ascii && !IsStoredNameValid(name)) || !follows)
            return pos;
        previous = name;
        previousAscii = ascii;
        previousWord = ascii ? word : 0;
        pos += 1 + name.size();
        const qint32 childSize = qFromLittleEndian<qint32>(data + pos);
        pos += 4;
        if (!IsWellFormedLeaf(data + block, childSize)) {
            qsizetype fault = -1;
            if (!ahead || !ahead->Find(data + block, fault))
                fault = CheckNode(data + block, childSize, depth + 1, ahead);
            if (fault >= 0)
                return block + fault;
        }
        block += childSize;
    }
    return -1;
}

// A node larger than this is split: its children are checked apart, on several threads.
constexpr qsizetype kSplitNodeSize = 32 * 1024;
// Smaller children are left to the check's own walk.
constexpr qsizetype kSmallestAheadBlock = 512;

// The blocks to check ahead below a node, in file order: the children of every node larger than
// kSplitNodeSize whose entries fit. A node whose entries do not fit is left to the check, which
// reports it where the walk meets it.
void CollectBlocksToCheck(const char* data, qsizetype size, int depth, std::vector<CCheckedAhead::Block>& blocks)
{
    NodeLayout layout;
    if (CheckEntries(data, size, depth, layout) >= 0)
        return;
    const char* entry = data + layout.entries;
    const char* block = data + layout.blocks;
    for (int i = 0; i < layout.childCount; ++i) {
        entry += 1 + uchar(*entry);
        const qint32 childSize = qFromLittleEndian<qint32>(entry);
        entry += 4;
        if (childSize > kSplitNodeSize) {
            CollectBlocksToCheck(block, childSize, depth + 1, blocks);
        } else if (childSize >= kSmallestAheadBlock && !IsWellFormedLeaf(block, childSize)) {
            blocks.push_back({block, childSize, depth + 1});
        }
        block += childSize;
    }
}
} // namespace

qsizetype FirstMalformedByte(const char* data, qsizetype size, int depth)
{
    return CheckNode(data, size, depth, nullptr);
}

qsizetype FirstMalformedByteInParallel(const char* data, qsizetype size)
{
    std::vector<CCheckedAhead::Block> blocks;
    if (size > kSplitNodeSize)
        CollectBlocksToCheck(data, size, 0, blocks);
    if (blocks.empty())
        return FirstMalformedByte(data, size);
    // Runs of neighbouring blocks of about equal bytes, a few for each thread.
    constexpr qsizetype kRuns = 64;
    std::vector<size_t> runStarts{0};
    qsizetype inRun = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (inRun >= size / kRuns) {
            runStarts.push_back(i);
            inRun = 0;
        }
        inRun += blocks[i].size;
    }
    runStarts.push_back(blocks.size());
    RunInParallel(int(runStarts.size()) - 1, [&](int run) {
        for (size_t i = runStarts[size_t(run)]; i < runStarts[size_t(run) + 1]; ++i)
            blocks[i].fault = CheckNode(blocks[i].data, blocks[i].size, blocks[i].depth, nullptr);
    });
    // The walk itself finds the first fault in the order the check always finds it.
    CCheckedAhead ahead(blocks);
    return CheckNode(data, size, 0, &ahead);
}

QByteArrayView CNodeView::Value() const
{
    return {m_data + 2, qFromLittleEndian<qint16>(m_data)};
}

int CNodeView::ChildCount() const
{
    return qFromLittleEndian<qint16>(Value().end());
}

namespace {
// Texts up to this long are kept for sharing.
constexpr qsizetype kLongestKeptText = 24;
constexpr int kKeptTexts = 256;

// A short ASCII text as a QString. A file's texts repeat (directions, areas, K values, figures
// of copied rooms), so the texts read last are kept by their bytes: a repeat shares the kept
// characters instead of allocating its own.
QString SharedAsciiText(QByteArrayView text, quint64 hash)
{
    struct Kept {
        char bytes[kLongestKeptText];
        qsizetype size = -1;
        QString text;
    };
    thread_local std::array<Kept, kKeptTexts> kept;
    // Every bit of the hash stirred into the ones that pick the slot.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    Kept& slot = kept[hash % kKeptTexts];
    // A few bytes: compared in a loop rather than by a call.
    const auto same = [&slot, text] {
        if (slot.size != text.size())
            return false;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (slot.bytes[i] != text[i])
                return false;
        return true;
    };
    if (!same()) {
        CopyBytes(slot.bytes, text.data(), text.size());
        slot.size = text.size();
        slot.text = QString::fromLatin1(text);
    }
    return slot.text;
}

// The language a CStoredTextLanguage names for this thread's reads; null: the current one.
thread_local const QString* t_textLanguage = nullptr;

} // namespace

CStoredTextLanguage::CStoredTextLanguage(const QString& language) : m_previous(std::exchange(t_textLanguage, &language))
{
}

CStoredTextLanguage::~CStoredTextLanguage()
{
    t_textLanguage = m_previous;
}

QString StoredText(QByteArrayView value)
{
    // One pass over a short text finds its end (the first zero byte), whether it is ASCII and
    // its hash: eight bytes at a time up to the word holding the zero, then byte by byte.
    constexpr quint64 kPrime = 0x100000001b3ULL;
    const char* bytes = value.data();
    const qsizetype shortEnd = std::min(value.size(), kLongestKeptText + 1);
    qsizetype size = 0;
    quint64 hash = 0xcbf29ce484222325ULL;
    quint64 bits = 0;
    bool ended = false;
    for (; size + 8 <= shortEnd && !ended; size += 8) {
        quint64 word = WordAt(bytes + size);
        // A borrow may mark bytes past the first zero byte too, never one before it.
        if (const quint64 zeros = (word - 0x0101010101010101ULL) & ~word & kHighBits) {
            const int kept = std::countr_zero(zeros) / 8;
            word &= LowBytesMask(kept);
            size += kept - 8;
            ended = true;
        }
        bits |= word;
        hash = (hash ^ word) * kPrime;
    }
    for (; !ended && size < shortEnd && bytes[size] != '\0'; ++size) {
        bits |= uchar(bytes[size]);
        hash = (hash ^ uchar(bytes[size])) * kPrime;
    }
    bits &= kHighBits;
    if (size <= kLongestKeptText && bits == 0)
        return SharedAsciiText(value.first(size), hash);
    const qsizetype end = value.indexOf('\0');
    const QByteArrayView text = value.first(end < 0 ? value.size() : end);
    // Most texts are ASCII, which reads alike in every code page. Files of the Windows program
    // hold their others in its code page, not in UTF-8.
    const QString read = std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; })
        ? QString::fromLatin1(text)
        : DecodeStoredText(text, t_textLanguage ? *t_textLanguage : GetLanguageName());
    // A text longer than a value holds could not be written back: it is cut, and counted.
    if (text.size() < KeyedTreeLimits::kMaxValueLength / 2 || FitsStoredText(read))
        return read;
    CountCutStoredText();
    return CutToStoredText(read);
}

bool CNodeView::ReadText(QString& text) const
{
    text = StoredText(Value());
    return true;
}

bool CNodeView::ReadInt(qint32& value) const
{
    const QByteArrayView bytes = Value();
    if (bytes.size() < qsizetype(sizeof(qint32)))
        return false;
    value = qFromLittleEndian<qint32>(bytes.data());
    return true;
}

bool CNodeView::ReadReal(double& value) const
{
    const QByteArrayView bytes = Value();
    if (bytes.size() < qsizetype(sizeof(quint64)))
        return false;
    value = std::bit_cast<double>(qFromLittleEndian<quint64>(bytes.data()));
    return true;
}

CNodeView::Children CNodeView::EachChild() const
{
    Children children;
    Children::Iterator& first = children.m_begin;
    first.m_left = ChildCount();
    first.m_entry = Value().end() + 2;
    const char* block = first.m_entry;
    for (int i = 0; i < first.m_left; ++i)
        block += 1 + uchar(*block) + 4;
    first.m_block = block;
    return children;
}

CNodeView CNodeView::Children::Iterator::Node() const
{
    return {m_block, qFromLittleEndian<qint32>(m_entry + 1 + uchar(*m_entry))};
}

CNodeView::Children::Iterator& CNodeView::Children::Iterator::operator++()
{
    const qsizetype nameEnd = 1 + uchar(*m_entry);
    m_block += qFromLittleEndian<qint32>(m_entry + nameEnd);
    m_entry += nameEnd + 4;
    --m_left;
    return *this;
}

namespace {
// The child whose stored name matches, found in one pass over the entries: the child's block
// lies as far past the entries' end as the blocks before it are long.
template <typename Matches>
CNodeView FindChild(const char* entry, int count, Matches&& matches)
{
    qint64 before = 0;
    qint32 size = -1;
    for (int i = 0; i < count; ++i) {
        const QByteArrayView name(entry + 1, uchar(*entry));
        const qint32 childSize = qFromLittleEndian<qint32>(name.end());
        if (size < 0 && matches(name))
            size = childSize;
        else if (size < 0)
            before += childSize;
        entry = name.end() + 4;
    }
    return size < 0 ? CNodeView() : CNodeView(entry + before, size);
}
} // namespace

CNodeView CNodeView::Child(QByteArrayView name) const
{
    return FindChild(Value().end() + 2, ChildCount(), [name](QByteArrayView stored) { return stored == name; });
}

CNodeView CNodeView::Child(QStringView name) const
{
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        return FindChild(Value().end() + 2, ChildCount(), [name](QByteArrayView stored) {
            return stored.size() == name.size()
                   && std::equal(stored.begin(), stored.end(), name.begin(),
                                 [](char byte, QChar c) { return uchar(byte) == c.unicode(); });
        });
    }
    return Child(QByteArrayView(name.toUtf8()));
}

void CNodeView::Prefetch() const
{
    PrefetchBytes(m_data, size_t(m_size));
}

void CNodeView::CopyTo(CDataNode& node) const
{
    node.Clear();
    node.SetValue(Value().toByteArray());
    QString name;
    for (const auto& child : EachChild()) {
        DecodeStoredName(child.Name(), name);
        child.Node().CopyTo(*node.FindOrAddChild(name, true));
    }
}

bool CKeyedTreeImage::Read(QByteArray file, FileRefusal* why)
{
    using namespace KeyedTreeLayout;
    m_file.clear();
    // A file of exactly the header and version word has no root node and is refused too.
    if (const FileRefusal refusal = HeaderRefusal(file.constData(), file.size()); refusal.reason != FileRefusal::None) {
        if (why)
            *why = refusal;
        return false;
    }
    Scramble(file, kBodyOffset, file.size());
    if (const qsizetype fault = FirstMalformedByteInParallel(file.constData() + kBodyOffset, file.size() - kBodyOffset);
        fault >= 0) {
        if (why)
            *why = {FileRefusal::Damaged, kBodyOffset + fault};
        return false;
    }
    m_file = std::move(file);
    return true;
}

CNodeView CKeyedTreeImage::Root() const
{
    using namespace KeyedTreeLayout;
    return m_file.isEmpty() ? CNodeView()
                            : CNodeView(m_file.constData() + kBodyOffset, m_file.size() - kBodyOffset);
}

QByteArray CKeyedTreeImage::TakeFile()
{
    using namespace KeyedTreeLayout;
    Scramble(m_file, kBodyOffset, m_file.size());
    return std::exchange(m_file, QByteArray());
}
