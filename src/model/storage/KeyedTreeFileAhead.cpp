#include "model/storage/KeyedTreeFileAhead.h"

#include "model/storage/FileBytes.h"
#include "platform/OffThread.h"

#include <utility>

CKeyedTreeFileAhead::CKeyedTreeFileAhead(const QString& path)
    : m_path(path), m_result(RunOffThread([path] {
          Result result;
          std::optional<QByteArray> bytes = ReadKeyedTreeFile(path, &result.refusal);
          if (!bytes)
              return result;
          // Kept as read: the image unscrambles a copy of its own, here rather than scrambling
          // its bytes back on the thread that takes them.
          result.file = *bytes;
          result.read = result.image.Read(std::move(*bytes), &result.refusal);
          return result;
      }))
{
}

CKeyedTreeFileAhead::~CKeyedTreeFileAhead() = default;

bool CKeyedTreeFileAhead::Take(CKeyedTreeImage& image, QByteArray& file, FileRefusal& why)
{
    Result result = m_result.get();
    why = result.refusal;
    image = std::move(result.image);
    file = std::move(result.file);
    return result.read;
}
