#pragma once
// A keyed tree file read and checked on a thread of its own, while the thread that asked does
// other work (read at once where no thread can be had); the image is taken where the file would
// have been read.
#include "model/storage/FileRefusal.h"
#include "model/storage/KeyedTreeView.h"

#include <QString>

#include <future>

class CKeyedTreeFileAhead {
public:
    // Starts reading the file.
    explicit CKeyedTreeFileAhead(const QString& path);
    // Waits for the reading when it was not taken.
    ~CKeyedTreeFileAhead();
    CKeyedTreeFileAhead(const CKeyedTreeFileAhead&) = delete;
    CKeyedTreeFileAhead& operator=(const CKeyedTreeFileAhead&) = delete;

    const QString& Path() const { return m_path; }
    // Waits for the reading: true with the file's checked image, as CKeyedTreeImage::Read of
    // ReadKeyedTreeFile's bytes gives it (its TakeFile gives the bytes back); false with the
    // refusal of either. Once only.
    bool Take(CKeyedTreeImage& image, FileRefusal& why);

private:
    struct Result {
        bool read = false;
        FileRefusal refusal;
        CKeyedTreeImage image;
    };
    QString m_path;
    std::future<Result> m_result;
};
