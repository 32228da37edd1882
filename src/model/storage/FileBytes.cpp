#include "model/storage/FileBytes.h"

#include "model/storage/DataNode.h"
#include "model/storage/KeyedTreeLayout.h"

#include <QFile>
#include <QSaveFile>

bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An uncommitted QSaveFile removes its temporary file and leaves the old file alone.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

std::optional<QByteArray> ReadKeyedTreeFile(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    if (size < KeyedTreeLayout::kBodyOffset || size - KeyedTreeLayout::kBodyOffset > KeyedTreeLimits::kMaxBodySize)
        return std::nullopt;
    QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}
