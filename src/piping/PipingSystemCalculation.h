#pragma once
// The piping page's own calculation of one system, for the pages that need a system's piping
// results and pictures without showing the piping page.
#include "foundation/FileWriteFailure.h"

#include <QList>
#include <QString>

#include <memory>

class CUnitSystem;
struct DrawingPictures;

// Makes the system the current one, lays it out in the piping editor (a hidden one when the page
// has none yet), runs the piping calculation with or without sizing every pipe and writes the
// system's pictures to "result/image". True when the system passed this run; a failure has shown
// its message and leaves the system uncalculated.
bool CalculateSystemPiping(CUnitSystem& system, bool sizePipes);

// The step checks' calculation (without sizing every pipe): a system that passed and has not
// changed since (SystemState.h), with its pictures as that run left them, keeps its verdict
// without running again and without becoming current; any other runs CalculateSystemPiping.
bool CheckSystemPiping(CUnitSystem& system);

// A run keeping the pipes' sizes sizes only pipes without one; a run sizing every pipe leaves
// sizes that the other kind keeps.
enum class PipingRun { KeepingSizes, SizingEveryPipe };
// Whether the system passed a run that answers for that kind and nothing it is made from has
// changed since.
bool HasCurrentPipingVerdict(const CUnitSystem& system, PipingRun kind = PipingRun::KeepingSizes);

// Whether the system's last run passed and it lost its verdict only because a batch could not
// write its pictures: its results are whole, in the units of that run.
bool PassedButForItsPictures(const CUnitSystem& system);

// The systems whose pictures a batch could not write, each of which has lost its verdict; `told`
// holds those a message has answered for (its file's, or its folder's, told once a batch; held
// back while a CWriteMessagesOnce lives).
struct UnwrittenPictures {
    QList<CUnitSystem*> systems;
    QList<CUnitSystem*> told;

    UnwrittenPictures& operator+=(const UnwrittenPictures& other)
    {
        systems += other.systems;
        told += other.told;
        return *this;
    }
};

// While one lives, each passing run of the piping calculation hands its system's pictures to it
// instead of writing them; they are painted and written side by side on the processor's cores, a
// few systems at a time, off this thread while the next systems are calculated, and only once its
// pictures are written does a system keep its verdict. For the calculation of many systems on the
// interface thread, where a run that writes its own pictures keeps the others waiting.
class CPipingPictureBatch {
public:
    CPipingPictureBatch();
    // Writes what is left, as Write(true) does.
    ~CPipingPictureBatch();
    CPipingPictureBatch(const CPipingPictureBatch&) = delete;
    CPipingPictureBatch& operator=(const CPipingPictureBatch&) = delete;

    // The batch runs of the moment hand their pictures to; null for none.
    static CPipingPictureBatch* Current();

    // A passing run's pictures, to be written to the picture path (".svg", its ".bmp" twin beside),
    // with what they show (DrawingPicturesDigest), recorded once they are written.
    void Add(const CUnitSystem& system, const QString& picturePath, DrawingPictures pictures, QByteArray shows);
    // Starts writing the pictures handed over, when there are enough to keep the cores busy or
    // when `all`, after taking back the writes started before; with `all` it waits for them too.
    // Returns the systems whose pictures, among those taken back, could not be written: each has
    // lost its verdict, and the message that says which file or folder and why has been told.
    UnwrittenPictures Write(bool all);

private:
    struct Pending;
    // Waits for the writes started last and gives their systems their verdicts.
    UnwrittenPictures Finish();
    friend bool CalculateSystemPiping(CUnitSystem& system, bool sizePipes);
    // Pictures not written, or not made permanent, are told once for the batch, as it goes.
    CWriteMessagesOnce m_messages;
    std::unique_ptr<Pending> m_pending;
};

// Says that the system's piping drawing could not be written to the file (the drawing, its bitmap
// twin, or their folder), and why.
void ShowPipingPictureNotWritten(const QString& picturePath, int error);
