// The byte form of a node and of the whole file.
#include "model/storage/DataNode.h"

#include "platform/ParallelWork.h"
#include "model/storage/FileBytes.h"
#include "model/storage/KeyedTreeLayout.h"
#include "model/storage/KeyedTreeView.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

using namespace KeyedTreeLimits;

namespace {
// Eight bytes a step: at -O2, as the program is built, the compiler keeps a loop over single
// bytes as it is, eight times slower on a large project. `source` may be `target`.
void ScrambleBytes(const uchar* source, uchar* target, qsizetype from, qsizetype to)
{
    constexpr quint64 kEveryByte = 0x0101010101010101ull * KeyedTreeLayout::kScrambleByte;
    qsizetype i = from;
    for (; i + qsizetype(sizeof(quint64)) <= to; i += qsizetype(sizeof(quint64))) {
        quint64 word;
        std::memcpy(&word, source + i, sizeof word);
        word ^= kEveryByte;
        std::memcpy(target + i, &word, sizeof word);
    }
    for (; i < to; ++i)
        target[i] = source[i] ^ KeyedTreeLayout::kScrambleByte;
}
} // namespace

void KeyedTreeLayout::Scramble(QByteArray& data, qsizetype from, qsizetype to)
{
    // Bytes shared with another array are scrambled into a copy of this one's own, in the same
    // pass that copies them.
    const uchar* source = reinterpret_cast<const uchar*>(data.constData());
    if (!data.isDetached()) {
        QByteArray own(data.size(), Qt::Uninitialized);
        std::memcpy(own.data(), source, size_t(from));
        std::memcpy(own.data() + to, source + to, size_t(data.size() - to));
        data = std::move(own);
    }
    uchar* target = reinterpret_cast<uchar*>(data.data());
    // A large project's bytes in slices on several threads: after a read spread over threads,
    // each holds some of them in its cache.
    constexpr qsizetype kSlice = 1024 * 1024;
    const qsizetype slices = (to - from + kSlice - 1) / kSlice;
    if (slices <= 1) {
        ScrambleBytes(source, target, from, to);
        return;
    }
    RunInParallel(int(slices), [source, target, from, to](int slice) {
        const qsizetype start = from + slice * kSlice;
        ScrambleBytes(source, target, start, std::min(to, start + kSlice));
    });
}

bool KeyedTreeLayout::HasHeaderText(const char* head)
{
    for (int i = 0; i < kHeaderTextSize; ++i)
        if (char(uchar(head[i]) ^ kScrambleByte) != kHeaderText[i])
            return false;
    return true;
}

quint16 KeyedTreeLayout::VersionOf(const char* head)
{
    return qFromLittleEndian<quint16>(head + kVersionOffset);
}

bool KeyedTreeLayout::IsSoundHeader(const char* head)
{
    return HasHeaderText(head) && VersionOf(head) == kVersion;
}

namespace {

// Writes the UTF-8 form of a name to out (room for kMaxNameBytes); its size, or -1 when the
// name is too long for the file.
int EncodeName(const QString& name, char* out)
{
    if (name.size() > kMaxNameBytes)
        return -1;
    const QChar* units = name.constData();
    bool ascii = true;
    for (qsizetype i = 0; i < name.size() && ascii; ++i)
        ascii = units[i].unicode() < 0x80;
    if (ascii) {
        for (qsizetype i = 0; i < name.size(); ++i)
            out[i] = char(units[i].unicode());
        return int(name.size());
    }
    const QByteArray bytes = name.toUtf8();
    if (bytes.size() > kMaxNameBytes)
        return -1;
    std::memcpy(out, bytes.constData(), size_t(bytes.size()));
    return int(bytes.size());
}

} // namespace

qsizetype CDataNode::SerializedSize(int depth) const
{
    if (m_value.size() > kMaxValueLength || ChildCount() > kMaxChildCount)
        return -1;
    if (!m_children.empty() && depth >= kMaxDepth)
        return -1;
    qsizetype size = 2 + m_value.size() + 2;
    char name[kMaxNameBytes];
    for (const Entry& child : m_children) {
        const int nameSize = EncodeName(child.name, name);
        const qsizetype childSize = child.node->SerializedSize(depth + 1);
        if (nameSize < 0 || childSize < 0 || childSize > kMaxBodySize)
            return -1;
        size += 1 + nameSize + 4 + childSize;
    }
    return size;
}

std::optional<QString> CDataNode::FindKeyBeyondLimits() const
{
    return FindKeyBeyondLimits(QString(), 0);
}

std::optional<QString> CDataNode::FindKeyBeyondLimits(const QString& path, int depth) const
{
    if (m_value.size() > kMaxValueLength || ChildCount() > kMaxChildCount
        || (!m_children.empty() && depth >= kMaxDepth))
        return path;
    char name[kMaxNameBytes];
    for (const Entry& child : m_children) {
        const QString childPath = path.isEmpty() ? child.name : path + QLatin1Char('\\') + child.name;
        if (EncodeName(child.name, name) < 0)
            return childPath;
        if (std::optional<QString> key = child.node->FindKeyBeyondLimits(childPath, depth + 1))
            return key;
    }
    return std::nullopt;
}

char* CDataNode::WriteTo(char* at) const
{
    qToLittleEndian(qint16(m_value.size()), at);
    at += 2;
    std::memcpy(at, m_value.constData(), size_t(m_value.size()));
    at += m_value.size();
    qToLittleEndian(qint16(ChildCount()), at);
    at += 2;

    // The entries hold each child's size, known only once the child is written: leave the
    // sizes open and fill them in as the children follow.
    char* entry = at;
    for (const Entry& child : m_children) {
        const int nameSize = EncodeName(child.name, at + 1);
        *at = char(uchar(nameSize));
        at += 1 + nameSize + 4;
    }
    for (const Entry& child : m_children) {
        entry += 1 + uchar(*entry);
        char* const start = at;
        at = child.node->WriteTo(at);
        qToLittleEndian(qint32(at - start), entry);
        entry += 4;
    }
    return at;
}

bool CDataNode::Serialize(QByteArray& out, int depth) const
{
    const qsizetype size = SerializedSize(depth);
    if (size < 0)
        return false;
    const qsizetype start = out.size();
    out.resize(start + size);
    WriteTo(out.data() + start);
    return true;
}

bool CDataNode::Parse(const char* data, qsizetype size, int depth)
{
    Clear();
    if (!IsWellFormedNode(data, size, depth))
        return false;
    CNodeView(data, size).CopyTo(*this);
    return true;
}

bool CDataNode::SaveBytes(QByteArray& file) const
{
    using namespace KeyedTreeLayout;
    file = QByteArray(kScrambledHeaderSize, '\0');
    std::memcpy(file.data(), kHeaderText, kHeaderTextSize);
    Scramble(file, 0, kScrambledHeaderSize);
    file.resize(kBodyOffset);
    qToLittleEndian(kVersion, file.data() + kVersionOffset);
    // Nothing is written that could not be read again.
    if (!Serialize(file) || file.size() > kMaxFileSize) {
        file.clear();
        return false;
    }
    Scramble(file, kBodyOffset, file.size());
    return true;
}

bool CDataNode::LoadBytes(const QByteArray& file)
{
    Clear();
    CKeyedTreeImage image;
    if (!image.Read(file))
        return false;
    image.Root().CopyTo(*this);
    return true;
}

bool CDataNode::SaveFile(const QString& filePath) const
{
    QByteArray bytes;
    return SaveBytes(bytes) && SaveKeyedTreeFile(filePath, bytes);
}

bool CDataNode::LoadFile(const QString& filePath)
{
    Clear();
    const std::optional<QByteArray> bytes = ReadKeyedTreeFile(filePath);
    return bytes && LoadBytes(*bytes);
}
