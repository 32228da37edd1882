// The byte form of a node and of the whole file.
#include "model/storage/DataNode.h"
#include "model/storage/KeyedTreeLayout.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtEndian>

#include <cstring>
#include <limits>

using namespace KeyedTreeLimits;

void KeyedTreeLayout::Scramble(QByteArray& data, qsizetype from, qsizetype to)
{
    char* bytes = data.data();
    for (qsizetype i = from; i < to; ++i)
        bytes[i] = char(uchar(bytes[i]) ^ kScrambleByte);
}

namespace {

constexpr qsizetype kMaxBodySize = std::numeric_limits<qint32>::max();
// The smallest child: a name entry (length byte, size word) and an empty node.
constexpr qsizetype kMinChildBytes = 1 + 4 + 4;

template <typename T>
void AppendLittleEndian(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

template <typename T>
T ReadLittleEndian(const char* at)
{
    return qFromLittleEndian<T>(at);
}

// Names are written as UTF-8; only well-formed UTF-8 comes back, so a name read is written
// again with the same bytes.
bool DecodeName(const char* bytes, int size, QString& name)
{
    bool ascii = true;
    for (int i = 0; i < size && ascii; ++i)
        ascii = uchar(bytes[i]) < 0x80;
    if (ascii) {
        name = QString::fromLatin1(bytes, size);
        return true;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    name = decoder.decode(QByteArrayView(bytes, size));
    return !decoder.hasError();
}

} // namespace

bool CDataNode::Serialize(QByteArray& out, int depth) const
{
    if (m_value.size() > kMaxValueLength || ChildCount() > kMaxChildCount)
        return false;
    if (!m_children.empty() && depth >= kMaxDepth)
        return false;
    AppendLittleEndian<qint16>(out, qint16(m_value.size()));
    out.append(m_value);
    AppendLittleEndian<qint16>(out, qint16(ChildCount()));

    // The entries hold each child's size, known only once the child is written: write them with
    // a zero size now and fill the sizes in as the children follow.
    qsizetype entry = out.size();
    for (const Entry& child : m_children) {
        const QByteArray name = child.name.toUtf8();
        if (name.size() > kMaxNameBytes)
            return false;
        out.append(char(uchar(name.size())));
        out.append(name);
        AppendLittleEndian<qint32>(out, 0);
    }
    for (const Entry& child : m_children) {
        const qsizetype sizeField = entry + 1 + uchar(out[entry]);
        const qsizetype start = out.size();
        if (!child.node->Serialize(out, depth + 1))
            return false;
        const qsizetype childSize = out.size() - start;
        if (childSize > kMaxBodySize)
            return false;
        qToLittleEndian(qint32(childSize), out.data() + sizeField);
        entry = sizeField + 4;
    }
    return true;
}

bool CDataNode::Parse(const char* data, qsizetype size, int depth)
{
    Clear();
    qsizetype pos = 0;
    if (size - pos < 2)
        return false;
    const qint16 valueLength = ReadLittleEndian<qint16>(data + pos);
    pos += 2;
    if (valueLength < 0 || size - pos < valueLength)
        return false;
    if (valueLength > 0)
        m_value = QByteArray(data + pos, valueLength);
    pos += valueLength;
    if (size - pos < 2)
        return false;
    const qint16 childCount = ReadLittleEndian<qint16>(data + pos);
    pos += 2;
    if (childCount < 0)
        return false;
    if (childCount == 0)
        return pos == size;
    if (depth >= kMaxDepth || size - pos < childCount * kMinChildBytes)
        return false;

    // First pass over the entries: they and the child blocks they announce must fill the rest
    // of the node exactly.
    const qsizetype entries = pos;
    qint64 blocksSize = 0;
    for (int i = 0; i < childCount; ++i) {
        if (size - pos < 1)
            return false;
        const int nameSize = uchar(data[pos]);
        if (size - pos < 1 + nameSize + 4)
            return false;
        pos += 1 + nameSize;
        const qint32 childSize = ReadLittleEndian<qint32>(data + pos);
        pos += 4;
        if (childSize < 4)
            return false;
        blocksSize += childSize;
    }
    if (blocksSize != size - pos)
        return false;

    // Second pass: names in strictly ascending order, each child from its own block.
    m_children.reserve(size_t(childCount));
    qsizetype block = pos;
    pos = entries;
    for (int i = 0; i < childCount; ++i) {
        const int nameSize = uchar(data[pos]);
        QString name;
        if (!DecodeName(data + pos + 1, nameSize, name))
            return false;
        if (i > 0 && !KeyNameLess(m_children.back().name, name))
            return false;
        pos += 1 + nameSize;
        const qint32 childSize = ReadLittleEndian<qint32>(data + pos);
        pos += 4;
        auto child = std::make_unique<CDataNode>();
        if (!child->Parse(data + block, childSize, depth + 1))
            return false;
        block += childSize;
        m_children.push_back(Entry{std::move(name), std::move(child)});
    }
    return true;
}

bool CDataNode::SaveBytes(QByteArray& file) const
{
    using namespace KeyedTreeLayout;
    file = QByteArray(kScrambledHeaderSize, '\0');
    std::memcpy(file.data(), kHeaderText, kHeaderTextSize);
    Scramble(file, 0, kScrambledHeaderSize);
    AppendLittleEndian<quint16>(file, kVersion);
    if (!Serialize(file) || file.size() - kBodyOffset > kMaxBodySize) {
        file.clear();
        return false;
    }
    Scramble(file, kBodyOffset, file.size());
    return true;
}

bool CDataNode::LoadBytes(const QByteArray& file)
{
    using namespace KeyedTreeLayout;
    Clear();
    // A file of exactly the header and version word has no root node and is refused too.
    const qsizetype bodySize = file.size() - kBodyOffset;
    if (bodySize <= 0 || bodySize > kMaxBodySize)
        return false;
    QByteArray header = file.left(kScrambledHeaderSize);
    Scramble(header, 0, kScrambledHeaderSize);
    if (std::memcmp(header.constData(), kHeaderText, kHeaderTextSize) != 0)
        return false;
    if (ReadLittleEndian<quint16>(file.constData() + kVersionOffset) != kVersion)
        return false;
    QByteArray body = file.mid(kBodyOffset);
    Scramble(body, 0, body.size());
    if (!Parse(body.constData(), body.size())) {
        Clear();
        return false;
    }
    return true;
}

bool CDataNode::SaveFile(const QString& filePath) const
{
    QByteArray bytes;
    if (!SaveBytes(bytes))
        return false;
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An uncommitted QSaveFile removes its temporary file and leaves the old file alone.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool CDataNode::LoadFile(const QString& filePath)
{
    Clear();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < KeyedTreeLayout::kBodyOffset || size - KeyedTreeLayout::kBodyOffset > kMaxBodySize)
        return false;
    const QByteArray bytes = file.read(size);
    return bytes.size() == size && LoadBytes(bytes);
}
