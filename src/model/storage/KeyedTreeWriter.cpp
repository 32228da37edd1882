#include "model/storage/KeyedTreeWriter.h"

#include "model/storage/KeyedTreeLayout.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

using namespace KeyedTreeLimits;

namespace {

bool IsAscii(const char* bytes, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        if (uchar(bytes[i]) >= 0x80)
            return false;
    return true;
}

bool IsAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

CKeyedTreeWriter::CKeyedTreeWriter()
{
    using namespace KeyedTreeLayout;
    m_bytes = QByteArray(kScrambledHeaderSize, '\0');
    std::memcpy(m_bytes.data(), kHeaderText, kHeaderTextSize);
    Scramble(m_bytes, 0, kScrambledHeaderSize);
    m_bytes.resize(kBodyOffset);
    qToLittleEndian(kVersion, m_bytes.data() + kVersionOffset);
}

char* CKeyedTreeWriter::Grow(qsizetype size)
{
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + size);
    return m_bytes.data() + at;
}

bool CKeyedTreeWriter::BeginValue(qsizetype valueSize, int childCount)
{
    if (m_failed)
        return false;
    if (m_open.empty() ? m_rootWritten : m_open.back().named != m_open.back().childCount
                                             || m_open.back().written == m_open.back().childCount) {
        Fail();
        return false;
    }
    const int depth = int(m_open.size());
    if (valueSize > kMaxValueLength || childCount < 0 || childCount > kMaxChildCount
        || (childCount > 0 && depth >= kMaxDepth)) {
        Fail();
        return false;
    }
    const qsizetype start = m_bytes.size();
    qToLittleEndian(qint16(valueSize), Grow(2));
    m_open.push_back({start, start + 2 + valueSize + 2, -1, childCount});
    return true;
}

void CKeyedTreeWriter::BeginText(QStringView text, int childCount)
{
    // The text's UTF-8 bytes and a zero, padded with zeros to twice its UTF-16 length plus one
    // unit, as CIDPExHandle::SetString stores it.
    const qsizetype padded = 2 * (text.size() + 1);
    if (IsAscii(text)) {
        if (!BeginValue(padded, childCount))
            return;
        char* at = Grow(padded + 2);
        for (QChar c : text)
            *at++ = char(c.unicode());
        std::memset(at, 0, size_t(padded - text.size()));
        at += padded - text.size();
        qToLittleEndian(qint16(childCount), at);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    const qsizetype size = std::max(padded, utf8.size() + 1);
    if (!BeginValue(size, childCount))
        return;
    char* at = Grow(size + 2);
    std::memcpy(at, utf8.constData(), size_t(utf8.size()));
    std::memset(at + utf8.size(), 0, size_t(size - utf8.size()));
    qToLittleEndian(qint16(childCount), at + size);
}

void CKeyedTreeWriter::BeginBytes(QByteArrayView value, int childCount)
{
    if (!BeginValue(value.size(), childCount))
        return;
    char* at = Grow(value.size() + 2);
    std::memcpy(at, value.data(), size_t(value.size()));
    qToLittleEndian(qint16(childCount), at + value.size());
}

void CKeyedTreeWriter::BeginInt(qint32 value, int childCount)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    BeginBytes(QByteArrayView(bytes, 4), childCount);
}

void CKeyedTreeWriter::BeginReal(double value, int childCount)
{
    char bytes[8];
    qToLittleEndian(std::bit_cast<quint64>(value), bytes);
    BeginBytes(QByteArrayView(bytes, 8), childCount);
}

void CKeyedTreeWriter::AddName(const char* utf8, int size)
{
    if (m_failed)
        return;
    if (m_open.empty() || m_open.back().named == m_open.back().childCount || size > kMaxNameBytes) {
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
    node.lastName = m_bytes.size();
    char* at = Grow(1 + size + 4);
    *at = char(uchar(size));
    std::memcpy(at + 1, utf8, size_t(size));
    ++node.named;
}

void CKeyedTreeWriter::Name(QStringView name)
{
    if (name.size() > kMaxNameBytes) {
        Fail();
        return;
    }
    if (IsAscii(name)) {
        char bytes[kMaxNameBytes];
        for (qsizetype i = 0; i < name.size(); ++i)
            bytes[i] = char(name[i].unicode());
        AddName(bytes, int(name.size()));
        return;
    }
    const QByteArray utf8 = name.toUtf8();
    if (utf8.size() > kMaxNameBytes) {
        Fail();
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

void CKeyedTreeWriter::End()
{
    if (m_failed)
        return;
    if (m_open.empty() || m_open.back().named != m_open.back().childCount
        || m_open.back().written != m_open.back().childCount) {
        Fail();
        return;
    }
    const qsizetype start = m_open.back().start;
    m_open.pop_back();
    if (m_open.empty()) {
        m_rootWritten = true;
        return;
    }
    // The parent's entry for this child holds its size.
    const qsizetype size = m_bytes.size() - start;
    if (size > kMaxBodySize) {
        Fail();
        return;
    }
    Open& parent = m_open.back();
    char* entry = m_bytes.data() + parent.entry;
    const qsizetype sizeAt = 1 + uchar(*entry);
    qToLittleEndian(qint32(size), entry + sizeAt);
    parent.entry += sizeAt + 4;
    ++parent.written;
}

void CKeyedTreeWriter::Node(const CDataNode& node)
{
    if (!BeginValue(0, 0))
        return;
    // BeginValue has checked the place; the sub-tree replaces the empty node it began.
    const qsizetype start = m_open.back().start;
    m_bytes.truncate(start);
    if (!node.Serialize(m_bytes, int(m_open.size()) - 1)) {
        Fail();
        return;
    }
    m_open.back().childCount = 0;
    End();
}

QByteArray CKeyedTreeWriter::Finish()
{
    using namespace KeyedTreeLayout;
    if (m_failed || !m_rootWritten || !m_open.empty() || m_bytes.size() - kBodyOffset > kMaxBodySize)
        return {};
    Scramble(m_bytes, kBodyOffset, m_bytes.size());
    return std::exchange(m_bytes, QByteArray());
}
