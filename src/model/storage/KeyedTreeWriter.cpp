/*
 * Appends nodes to one growing buffer in call order, although a node's size is known only once it
 * is complete. Each name entry is therefore laid down with a four-byte gap, which Completed fills
 * in the parent when the child's bytes are in. Between calls m_open holds a frame for each
 * unfinished node with children, and those frames decide which call may come next. After the first
 * failure the later calls write nothing more, so a caller can go through the whole tree and look
 * only at what Finish returns.
 */
#include "model/storage/KeyedTreeWriter.h"

#include "model/storage/ByteRanges.h"
#include "model/storage/KeyedTreeLayout.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

using namespace KeyedTreeLimits;

namespace {

bool IsAscii(const char* bytes, qsizetype size)
{
    // No early return: the loop runs on many bytes at once.
    uchar bits = 0;
    for (qsizetype i = 0; i < size; ++i)
        bits |= uchar(bytes[i]);
    // The OR keeps a top bit set by any byte: 0x41 and 0xE9 give 0xE9, which is not ASCII. No
    // bytes at all count as ASCII.
    return bits < 0x80;
}


} // namespace

CChildNames::CChildNames(const QList<QByteArray>& utf8Names) : m_count(int(utf8Names.size()))
{
    for (qsizetype i = 0; i < utf8Names.size(); ++i) {
        const QByteArray& name = utf8Names[i];
        if (name.size() > kMaxNameBytes || !IsStoredNameValid(name) || (i > 0 && !StoredNameLess(utf8Names[i - 1], name)))
            m_valid = false;
        // An entry is a length byte, the name and four spare bytes: for "0" and "1" the entries
        // start at 0 and 6, so 6 remains here.
        m_lastEntry = m_entries.size();
        m_entries.append(char(uchar(name.size())));
        m_entries.append(name.left(kMaxNameBytes));
        m_entries.append(4, '\0');
    }
}

CKeyedTreeWriter::CKeyedTreeWriter(qsizetype expectedSize)
{
    using namespace KeyedTreeLayout;
    m_bytes = QByteArray(std::max<qsizetype>(expectedSize, 4096), Qt::Uninitialized);
    std::memset(m_bytes.data(), 0, kBodyOffset);
    std::memcpy(m_bytes.data(), kHeaderText, kHeaderTextSize);
    Scramble(m_bytes, 0, kScrambledHeaderSize);
    // Written after the scrambling, so the version word is stored plain.
    qToLittleEndian(kVersion, m_bytes.data() + kVersionOffset);
    m_size = kBodyOffset;
}

// The pointer holds only until the next call, since resizing may move the buffer; frames keep
// offsets for that reason. The new bytes are not initialised and must all be filled in. With 4090
// of 4096 bytes used, asking for 10 grows the buffer to 8192.
char* CKeyedTreeWriter::Grow(qsizetype size)
{
    // The buffer holds the bytes written and room after them; it grows by doubling.
    if (m_size + size > m_bytes.size())
        m_bytes.resize(std::max(2 * m_bytes.size(), m_size + size));
    char* at = m_bytes.data() + m_size;
    m_size += size;
    return at;
}

// A failure without a path still counts as the first, so the path then stays empty whatever fails
// later.
void CKeyedTreeWriter::Fail(const QString& keyPath)
{
    if (!m_failed)
        m_failedPath = keyPath;
    m_failed = true;
}

// Each frame's entry offset rests on the child now due, so the names found there, root first, lead
// to the next node. This needs frames that already have their names, which is why MayBegin tests
// the order before it asks for a path.
QString CKeyedTreeWriter::NextNodePath() const
{
    QString path;
    for (const Open& node : m_open) {
        const char* entry = m_bytes.constData() + node.entry;
        if (!path.isEmpty())
            path += QLatin1Char('\\');
        path += QString::fromUtf8(entry + 1, uchar(*entry));
    }
    return path;
}

bool CKeyedTreeWriter::MayBegin(qsizetype valueSize, int childCount)
{
    if (m_failed)
        return false;
    bool placed = false;
    if (m_leafOpen)
        placed = false;
    else if (m_open.empty())
        placed = !m_rootWritten;
    else
        placed = m_open.back().named == m_open.back().childCount && m_open.back().written < m_open.back().childCount;
    const int depth = int(m_open.size());
    if (!placed) {
        Fail();
        return false;
    }
    // The depth is the number of unfinished ancestors. A leaf may still sit at kMaxDepth, but a
    // node with children may not.
    if (valueSize > kMaxValueLength || childCount < 0 || childCount > kMaxChildCount
        || (childCount > 0 && depth >= kMaxDepth)) {
        Fail(NextNodePath());
        return false;
    }
    return true;
}

void CKeyedTreeWriter::Completed(qsizetype start)
{
    if (m_open.empty()) {
        m_rootWritten = true;
        return;
    }
    // The parent's entry for this child holds its size.
    const qsizetype size = m_size - start;
    if (size > kMaxBodySize) {
        Fail();
        return;
    }
    Open& parent = m_open.back();
    char* entry = m_bytes.data() + parent.entry;
    // For a child named "0" the size goes 2 bytes into the entry, and the offset then moves on by
    // 6 to the next child's entry.
    const qsizetype sizeAt = 1 + uchar(*entry);
    qToLittleEndian(qint32(size), entry + sizeAt);
    parent.entry += sizeAt + 4;
    ++parent.written;
}

char* CKeyedTreeWriter::BeginValue(qsizetype valueSize, int childCount)
{
    if (!MayBegin(valueSize, childCount))
        return nullptr;
    // The value's length, the room for the value and the child count, in one piece.
    const qsizetype start = m_size;
    // A 4-byte integer takes 8 bytes here: 2 for the length, 4 for the value and 2 for the count.
    char* at = Grow(2 + valueSize + 2);
    qToLittleEndian(qint16(valueSize), at);
    qToLittleEndian(qint16(childCount), at + 2 + valueSize);
    // Completed runs before the caller has filled in a leaf's value. That works because it needs
    // only the size and does not move the buffer.
    if (childCount == 0) {
        // A leaf is complete once its value is in; it needs no frame until its End.
        Completed(start);
        m_leafOpen = true;
    } else {
        // The first name entry will start right after the child count, so the entry offset points
        // there already.
        m_open.push_back({start, start + 2 + valueSize + 2, -1, childCount});
    }
    return at + 2;
}

void CKeyedTreeWriter::BeginText(QStringView text, int childCount)
{
    // The text's UTF-8 bytes and a zero, padded with zeros to twice its UTF-16 length plus one
    // unit, as CIDPExHandle::SetString stores it. Most texts are ASCII: their bytes are their
    // units.
    const qsizetype padded = 2 * (text.size() + 1);
    char16_t any = 0;
    for (QChar c : text)
        any |= c.unicode();
    if (any < 0x80) {
        if (char* at = BeginValue(padded, childCount)) {
            for (qsizetype i = 0; i < text.size(); ++i)
                at[i] = char(text[i].unicode());
            // "ab" has 6 bytes of room, so 4 zeros follow its 2 letters.
            std::memset(at + text.size(), 0, size_t(padded - text.size()));
        }
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // Three-byte characters can outgrow the padding: two euro signs need 6 bytes and a zero, 7
    // against 6.
    const qsizetype size = std::max(padded, utf8.size() + 1);
    if (char* at = BeginValue(size, childCount)) {
        std::memcpy(at, utf8.constData(), size_t(utf8.size()));
        std::memset(at + utf8.size(), 0, size_t(size - utf8.size()));
    }
}

void CKeyedTreeWriter::BeginText(QLatin1StringView text, int childCount)
{
    // Latin-1 characters from 0x80 up take two bytes in UTF-8, so they cannot be copied as they
    // are.
    if (!IsAscii(text.data(), text.size())) {
        BeginText(QString(text), childCount);
        return;
    }
    const qsizetype padded = 2 * (text.size() + 1);
    if (char* at = BeginValue(padded, childCount)) {
        CopyBytes(at, text.data(), text.size());
        std::memset(at + text.size(), 0, size_t(padded - text.size()));
    }
}

void CKeyedTreeWriter::BeginBytes(QByteArrayView value, int childCount)
{
    if (char* at = BeginValue(value.size(), childCount))
        CopyBytes(at, value.data(), value.size());
}

void CKeyedTreeWriter::BeginInt(qint32 value, int childCount)
{
    if (char* at = BeginValue(4, childCount))
        qToLittleEndian(value, at);
}

void CKeyedTreeWriter::BeginReal(double value, int childCount)
{
    if (char* at = BeginValue(8, childCount))
        qToLittleEndian(std::bit_cast<quint64>(value), at);
}

void CKeyedTreeWriter::AddName(const char* utf8, int size)
{
    if (m_failed)
        return;
    // Children begin only after the last name, so the count test also keeps names from landing
    // among the children's bytes.
    if (m_leafOpen || m_open.empty() || m_open.back().named == m_open.back().childCount || size > kMaxNameBytes) {
        Fail();
        return;
    }
    Open& node = m_open.back();
    if (node.lastName >= 0) {
        const char* last = m_bytes.constData() + node.lastName;
        if (!StoredNameLess(QByteArrayView(last + 1, uchar(*last)), QByteArrayView(utf8, size))) {
            Fail();
            return;
        }
    }
    node.lastName = m_size;
    // The last four bytes stay unset until Completed writes the child's size; Finish gives nothing
    // while a child is still due.
    char* at = Grow(1 + size + 4);
    *at = char(uchar(size));
    CopyBytes(at + 1, utf8, size);
    ++node.named;
}

void CKeyedTreeWriter::NameTooLong(QStringView name)
{
    if (m_failed || m_leafOpen || m_open.empty()) {
        Fail();
        return;
    }
    // The node being named is the last one begun; its own path leaves its entry out.
    QString path;
    for (size_t i = 0; i + 1 < m_open.size(); ++i) {
        const char* entry = m_bytes.constData() + m_open[i].entry;
        path += QString::fromUtf8(entry + 1, uchar(*entry)) + QLatin1Char('\\');
    }
    Fail(path + name.toString());
}

void CKeyedTreeWriter::Name(QStringView name)
{
    // UTF-8 never takes fewer bytes than the text has UTF-16 units, so no name that would fit is
    // refused, and the array below cannot overflow.
    if (name.size() > kMaxNameBytes) {
        NameTooLong(name);
        return;
    }
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        char bytes[kMaxNameBytes];
        for (qsizetype i = 0; i < name.size(); ++i)
            bytes[i] = char(name[i].unicode());
        AddName(bytes, int(name.size()));
        return;
    }
    const QByteArray utf8 = name.toUtf8();
    if (utf8.size() > kMaxNameBytes) {
        NameTooLong(name);
        return;
    }
    AddName(utf8.constData(), int(utf8.size()));
}

void CKeyedTreeWriter::Name(QLatin1StringView name)
{
    if (IsAscii(name.data(), name.size()) && name.size() <= kMaxNameBytes)
        AddName(name.data(), int(name.size()));
    else
        Name(QString(name));
}

void CKeyedTreeWriter::Names(const CChildNames& names)
{
    // An empty list is accepted without looking at the order, even while a leaf is open.
    if (m_failed || names.m_count == 0)
        return;
    if (!names.m_valid || m_leafOpen || m_open.empty() || m_open.back().named != 0
        || names.m_count != m_open.back().childCount) {
        Fail();
        return;
    }
    Open& node = m_open.back();
    const qsizetype start = m_size;
    std::memcpy(Grow(names.m_entries.size()), names.m_entries.constData(), size_t(names.m_entries.size()));
    // Leaves the frame as AddName would after the last name.
    node.named = names.m_count;
    node.lastName = names.m_count > 0 ? start + names.m_lastEntry : -1;
}

void CKeyedTreeWriter::End()
{
    if (m_failed)
        return;
    if (m_leafOpen) {
        m_leafOpen = false;
        return;
    }
    if (m_open.empty() || m_open.back().named != m_open.back().childCount
        || m_open.back().written != m_open.back().childCount) {
        Fail();
        return;
    }
    // The frame must go first, so that Completed finds the parent at the back and not the node
    // itself.
    const qsizetype start = m_open.back().start;
    m_open.pop_back();
    Completed(start);
}

void CKeyedTreeWriter::Node(const CDataNode& node)
{
    // Zeros pass the size and count limits, so only the order is tested here; Serialize judges the
    // sub-tree itself.
    if (!MayBegin(0, 0))
        return;
    const qsizetype start = m_size;
    // Drops the spare room, so that what Serialize appends follows the written bytes directly.
    m_bytes.resize(m_size);
    const bool fits = node.Serialize(m_bytes, int(m_open.size()));
    m_size = m_bytes.size();
    if (!fits) {
        const QString path = NextNodePath();
        const QString below = node.FindKeyBeyondLimits().value_or(QString());
        Fail(below.isEmpty() ? path : path.isEmpty() ? below : path + QLatin1Char('\\') + below);
        return;
    }
    // The sub-tree is complete at once and opens no leaf, so no End belongs to it.
    Completed(start);
}

QByteArray CKeyedTreeWriter::Finish()
{
    using namespace KeyedTreeLayout;
    // Nothing is written that could not be read again.
    if (m_failed || !m_rootWritten || m_leafOpen || !m_open.empty() || m_size > kMaxFileSize)
        return {};
    m_bytes.resize(m_size);
    // Scrambling comes last because names are read back from the body, and sizes patched into it,
    // while it is plain.
    Scramble(m_bytes, kBodyOffset, m_size);
    return std::exchange(m_bytes, QByteArray());
}
