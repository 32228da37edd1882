#include "model/storage/KeyedTreeFile.h"

#include "foundation/Language.h"
#include "foundation/LegacyCodePage.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

namespace {

// A text is its UTF-8 bytes and a zero byte, padded with zero bytes to twice its UTF-16 length
// plus one unit; longer UTF-8 forms keep every byte.
QByteArray EncodeText(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const qsizetype length = std::max<qsizetype>(2 * (text.size() + 1), bytes.size() + 1);
    bytes.append(length - bytes.size(), '\0');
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
    return m_pNode->LoadFile(filePath) ? 1 : 0;
}

int CIDPExHandle::Save(const QString& filePath) const
{
    return m_pNode->SaveFile(filePath) ? 1 : 0;
}

std::optional<CIDPExHandle> CIDPExHandle::GetNode(const QString& keyPath) const
{
    if (CDataNode* node = m_pNode->FindPath(keyPath, false))
        return CIDPExHandle(node);
    return std::nullopt;
}

void CIDPExHandle::SetData(const QString& keyPath, const QByteArray& value)
{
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
    SetData(keyPath, EncodeLittleEndian(std::bit_cast<quint64>(value)));
}

void CIDPExHandle::SetPoint(const QString& keyPath, int x, int y)
{
    SetString(keyPath, QString());
    CIDPExHandle point(m_pNode->FindPath(keyPath, false));
    point.SetInt("X", x);
    point.SetInt("Y", y);
}

void CIDPExHandle::SetPoint3(const QString& keyPath, double x, double y, double z)
{
    SetString(keyPath, QString());
    CIDPExHandle point(m_pNode->FindPath(keyPath, false));
    point.SetDouble("X", x);
    point.SetDouble("Y", y);
    point.SetDouble("Z", z);
}

int CIDPExHandle::GetString(const QString& keyPath, QString& text) const
{
    const CDataNode* node = m_pNode->FindPath(keyPath, false);
    if (!node)
        return 0;
    const QByteArray& value = node->Value();
    const qsizetype end = value.indexOf('\0');
    // Files of the Windows program hold their texts in its code page, not in UTF-8.
    text = DecodeStoredText(QByteArrayView(value.constData(), end < 0 ? value.size() : end), GetLanguageName());
    return 1;
}

int CIDPExHandle::GetInt(const QString& keyPath, qint32& value) const
{
    const CDataNode* node = m_pNode->FindPath(keyPath, false);
    if (!node || node->Value().size() < qsizetype(sizeof(qint32)))
        return 0;
    value = qFromLittleEndian<qint32>(node->Value().constData());
    return 1;
}

int CIDPExHandle::GetDouble(const QString& keyPath, double& value) const
{
    const CDataNode* node = m_pNode->FindPath(keyPath, false);
    if (!node || node->Value().size() < qsizetype(sizeof(quint64)))
        return 0;
    value = std::bit_cast<double>(qFromLittleEndian<quint64>(node->Value().constData()));
    return 1;
}

int CIDPExHandle::GetPoint(const QString& keyPath, QPoint& point) const
{
    const std::optional<CIDPExHandle> node = GetNode(keyPath);
    qint32 x = 0;
    qint32 y = 0;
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
    if (!node || !node->GetDouble("X", readX) || !node->GetDouble("Y", readY) || !node->GetDouble("Z", readZ))
        return 0;
    x = readX;
    y = readY;
    z = readZ;
    return 1;
}
