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
          // No copy is kept as read: a large file held twice raised the open's peak memory by its
          // size; the image gives its bytes back, scrambled again, once the project is read.
          result.read = result.image.Read(std::move(*bytes), &result.refusal);
          return result;
      }))
{
}

CKeyedTreeFileAhead::~CKeyedTreeFileAhead() = default;

bool CKeyedTreeFileAhead::Take(CKeyedTreeImage& image, FileRefusal& why)
{
    Result result = m_result.get();
    why = result.refusal;
    image = std::move(result.image);
    return result.read;
}
