// The byte form of a node and of the whole file.
#include "model/storage/DataNode.h"
#include "model/storage/KeyedTreeLayout.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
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

bool KeyedTreeLayout::IsSoundHeader(const char* head)
{
    for (int i = 0; i < kHeaderTextSize; ++i)
        if (char(uchar(head[i]) ^ kScrambleByte) != kHeaderText[i])
            return false;
    return qFromLittleEndian<quint16>(head + kVersionOffset) == kVersion;
}

namespace {

constexpr qsizetype kMaxBodySize = std::numeric_limits<qint32>::max();
// The smallest child: a name entry (length byte, size word) and an empty node.
constexpr qsizetype kMinChildBytes = 1 + 4 + 4;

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

// Unscrambles the body in place and reads it into the node; on false the node is left empty.
bool ParseBody(CDataNode& node, QByteArray& body)
{
    KeyedTreeLayout::Scramble(body, 0, body.size());
    if (node.Parse(body.constData(), body.size()))
        return true;
    node.Clear();
    return false;
}

// The save writes a temporary beside the file, named after it with a dot and six random letters,
// and renames it over the file at the end; a save killed at the wrong moment leaves it behind.
// Removes those of the file written before `saveStart` that hold a keyed tree. A suffix a person
// would type ("backup", "BACKUP", "Backup") is never taken for one.
void RemoveStaleTemporaries(const QString& filePath, const QDateTime& saveStart)
{
    static const QRegularExpression randomLetters(QStringLiteral("^(?=.*[A-Z])(?=.*[a-z])[A-Za-z]{6}$"));
    static const QRegularExpression word(QStringLiteral("^[A-Z][a-z]+$"));
    const QFileInfo saved(filePath);
    const QString prefix = saved.fileName() + QLatin1Char('.');
    const QFileInfoList entries = saved.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const QString suffix = name.mid(prefix.size());
        if (!name.startsWith(prefix) || !randomLetters.match(suffix).hasMatch() || word.match(suffix).hasMatch()
            || entry.isSymLink() || entry.lastModified() >= saveStart)
            continue;
        QFile file(entry.filePath());
        char head[KeyedTreeLayout::kBodyOffset];
        if (!file.open(QIODevice::ReadOnly) || file.read(head, sizeof head) != qint64(sizeof head)
            || !KeyedTreeLayout::IsSoundHeader(head))
            continue;
        file.close();
        file.remove();
    }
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
    qsizetype pos = 0;
    if (size - pos < 2)
        return false;
    const qint16 valueLength = qFromLittleEndian<qint16>(data + pos);
    pos += 2;
    if (valueLength < 0 || size - pos < valueLength)
        return false;
    if (valueLength > 0)
        m_value = QByteArray(data + pos, valueLength);
    pos += valueLength;
    if (size - pos < 2)
        return false;
    const qint16 childCount = qFromLittleEndian<qint16>(data + pos);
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
        const qint32 childSize = qFromLittleEndian<qint32>(data + pos);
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
        const qint32 childSize = qFromLittleEndian<qint32>(data + pos);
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
    using namespace KeyedTreeLayout;
    Clear();
    // A file of exactly the header and version word has no root node and is refused too.
    if (file.size() <= kBodyOffset || file.size() > kMaxFileSize || !IsSoundHeader(file.constData()))
        return false;
    QByteArray body = file.mid(kBodyOffset);
    return ParseBody(*this, body);
}

bool CDataNode::SaveFile(const QString& filePath) const
{
    QByteArray bytes;
    if (!SaveBytes(bytes))
        return false;
    const QDateTime saveStart = QDateTime::currentDateTimeUtc();
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An uncommitted QSaveFile removes its temporary file and leaves the old file alone.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return false;
    RemoveStaleTemporaries(filePath, saveStart);
    return true;
}

bool CDataNode::LoadFile(const QString& filePath)
{
    Clear();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The size and the header first: a file that is too large or not ours is refused before
    // its body is read, and the body is read once, into the buffer it is parsed from.
    using namespace KeyedTreeLayout;
    const qint64 size = file.size();
    if (size <= kBodyOffset || size > kMaxFileSize)
        return false;
    const QByteArray head = file.read(kBodyOffset);
    if (head.size() != kBodyOffset || !IsSoundHeader(head.constData()))
        return false;
    QByteArray body = file.read(size - kBodyOffset);
    return body.size() == size - kBodyOffset && file.atEnd() && ParseBody(*this, body);
}
