/*
 * Reads and writes values by key path through a handle that stands either on a node in memory
 * (m_pNode) or, when that is null, on a view (m_view). Lookups work on both, while loading, saving
 * and setting need the node: without it Load and Save return 0 and the setters do nothing. The
 * setters encode a value to bytes and pass it to SetData; the getters find the bytes through
 * ValueAt or GetNode and decode them. A getter returns 1 on success, or 0 with its output left as
 * it was.
 */
#include "model/storage/KeyedTreeFile.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

namespace {

// A text is its UTF-8 bytes and a zero byte, padded with zero bytes to twice its UTF-16 length
// plus one unit; longer UTF-8 forms keep every byte.
QByteArray EncodeText(const QString& text)
{
    // Counted in UTF-16 units of two bytes: "AB" takes 2 * (2 + 1) = 6 bytes, the two letters and
    // four zeros.
    const qsizetype padded = 2 * (text.size() + 1);
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        QByteArray value(padded, '\0');
        std::transform(text.begin(), text.end(), value.begin(), [](QChar c) { return char(c.unicode()); });
        return value;
    }
    // The larger of the two lengths keeps at least one closing zero. Two euro signs are 6 bytes in
    // UTF-8 and `padded` is also 6, so the value becomes 7 bytes long.
    QByteArray bytes = text.toUtf8();
    bytes.append(std::max<qsizetype>(padded, bytes.size() + 1) - bytes.size(), '\0');
    return bytes;
}

template <typename T>
QByteArray EncodeLittleEndian(T value)
{
    QByteArray bytes(sizeof(T), Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

int CIDPExHandle::Load(const QString& filePath)
{
    return m_pNode && m_pNode->LoadFile(filePath) ? 1 : 0;
}

int CIDPExHandle::Save(const QString& filePath) const
{
    return m_pNode && m_pNode->SaveFile(filePath) ? 1 : 0;
}

std::optional<CIDPExHandle> CIDPExHandle::GetNode(const QString& keyPath) const
{
    if (!m_pNode) {
        // Most paths are one name.
        if (!keyPath.isEmpty() && !keyPath.contains(QLatin1Char('\\'))) {
            // A single name needs no splitting; an empty path goes through the loop below.
            const CNodeView child = m_view.Child(QStringView(keyPath));
            return child.IsNull() ? std::nullopt : std::optional<CIDPExHandle>(CIDPExHandle(child));
        }
        CNodeView node = m_view;
        // Goes down one level for each name and gives up at the first one that is not there.
        for (QStringView segment : SplitKeyPath(keyPath)) {
            node = node.Child(segment);
            if (node.IsNull())
                return std::nullopt;
        }
        return CIDPExHandle(node);
    }
    if (CDataNode* node = m_pNode->FindPath(keyPath, false))
        return CIDPExHandle(node);
    return std::nullopt;
}

int CIDPExHandle::ChildCount() const
{
    return m_pNode ? m_pNode->ChildCount() : m_view.IsNull() ? 0 : m_view.ChildCount();
}

std::optional<QByteArrayView> CIDPExHandle::ValueAt(const QString& keyPath) const
{
    if (m_pNode) {
        const CDataNode* node = m_pNode->FindPath(keyPath, false);
        return node ? std::optional<QByteArrayView>(node->Value()) : std::nullopt;
    }
    const std::optional<CIDPExHandle> node = GetNode(keyPath);
    return node ? std::optional<QByteArrayView>(node->m_view.Value()) : std::nullopt;
}

void CIDPExHandle::SetData(const QString& keyPath, const QByteArray& value)
{
    if (m_pNode)
        m_pNode->FindPath(keyPath, true)->SetValue(value);
}

void CIDPExHandle::SetString(const QString& keyPath, const QString& text)
{
    SetData(keyPath, EncodeText(text));
}

void CIDPExHandle::SetInt(const QString& keyPath, qint32 value)
{
    SetData(keyPath, EncodeLittleEndian(value));
}

void CIDPExHandle::SetDouble(const QString& keyPath, double value)
{
    // The double's bits are taken as an integer so that the byte order can be fixed without
    // changing the value.
    SetData(keyPath, EncodeLittleEndian(std::bit_cast<quint64>(value)));
}

void CIDPExHandle::SetPoint(const QString& keyPath, int x, int y)
{
    if (!m_pNode)
        return;
    // Must come before the lookup: SetData calls FindPath with true, whereas the call below passes
    // false and counts on the node being there. The point's own value is an empty text, its
    // coordinates are children.
    SetString(keyPath, QString());
    CIDPExHandle point(m_pNode->FindPath(keyPath, false));
    point.SetInt("X", x);
    point.SetInt("Y", y);
}

void CIDPExHandle::SetPoint3(const QString& keyPath, double x, double y, double z)
{
    if (!m_pNode)
        return;
    SetString(keyPath, QString());
    CIDPExHandle point(m_pNode->FindPath(keyPath, false));
    point.SetDouble("X", x);
    point.SetDouble("Y", y);
    point.SetDouble("Z", z);
}

int CIDPExHandle::GetString(const QString& keyPath, QString& text) const
{
    const std::optional<QByteArrayView> value = ValueAt(keyPath);
    if (!value)
        return 0;
    text = StoredText(*value);
    return 1;
}

int CIDPExHandle::GetInt(const QString& keyPath, qint32& value) const
{
    const std::optional<QByteArrayView> bytes = ValueAt(keyPath);
    // A value under four bytes is refused; of a longer one only the first four are read.
    if (!bytes || bytes->size() < qsizetype(sizeof(qint32)))
        return 0;
    value = qFromLittleEndian<qint32>(bytes->data());
    return 1;
}

int CIDPExHandle::GetDouble(const QString& keyPath, double& value) const
{
    const std::optional<QByteArrayView> bytes = ValueAt(keyPath);
    if (!bytes || bytes->size() < qsizetype(sizeof(quint64)))
        return 0;
    value = std::bit_cast<double>(qFromLittleEndian<quint64>(bytes->data()));
    return 1;
}

int CIDPExHandle::GetPoint(const QString& keyPath, QPoint& point) const
{
    const std::optional<CIDPExHandle> node = GetNode(keyPath);
    qint32 x = 0;
    qint32 y = 0;
    // Both coordinates go into locals first, so a point with only "X" leaves `point` unchanged.
    if (!node || !node->GetInt("X", x) || !node->GetInt("Y", y))
        return 0;
    point = QPoint(x, y);
    return 1;
}

int CIDPExHandle::GetPoint3(const QString& keyPath, double& x, double& y, double& z) const
{
    const std::optional<CIDPExHandle> node = GetNode(keyPath);
    double readX = 0;
    double readY = 0;
    double readZ = 0;
    // As in GetPoint, nothing is handed over until all three are read.
    if (!node || !node->GetDouble("X", readX) || !node->GetDouble("Y", readY) || !node->GetDouble("Z", readZ))
        return 0;
    x = readX;
    y = readY;
    z = readZ;
    return 1;
}
