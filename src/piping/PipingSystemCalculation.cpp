#include "piping/PipingSystemCalculation.h"

#include "diagram/Container.h"
#include "diagram/DrawEditor.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "model/project/Project.h"
#include "model/systems/PerSystemRecords.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "piping/DrawEquipmentEditor.h"
#include "piping/SystemState.h"
#include "piping/core/PipingCalculator.h"
#include "platform/FileWriteOutcome.h"
#include "platform/MakeFolder.h"
#include "platform/OffThread.h"
#include "platform/ParallelWork.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {
// A passing run: the system's state after it and its pictures' stamps.
struct PassedRun {
    QByteArray state;
    QList<FileStamp> pictures;
    bool sizedEveryPipe = false;
};

QList<FileStamp> PictureStamps(const CUnitSystem& system)
{
    QString path = GetSystemPicturePath(system);
    const QString vector = path;
    path.chop(4);
    return FileStamps({vector, path + QStringLiteral(".bmp")});
}

QHash<const CUnitSystem*, PassedRun>& PassedRuns()
{
    static CPerSystemRecords<PassedRun> runs;
    return runs.records;
}

// Systems whose last run passed but whose pictures a batch could not write.
CPerSystemRecords<char>& PassesWithoutPictures()
{
    static CPerSystemRecords<char> systems;
    return systems;
}

CPipingPictureBatch* g_pPictureBatch = nullptr;

bool CalculateIn(CDrawEquipmentEditor& editor, CUnitSystem& system, bool sizePipes)
{
    GetSystemFocus().MakeCurrent(&system);
    editor.SetCurrentSystem(&system);
    return CPipingCalculator(&system, &editor).CalculateSystem(sizePipes ? 1 : 0) == 1;
}

bool Calculate(CUnitSystem& system, bool sizePipes)
{
    if (CDrawEquipmentEditor* editor = GetPipingEditor())
        return CalculateIn(*editor, system, sizePipes);
    // No page yet: an editor of this call's own, never shown, lays the drawing out for the pictures.
    CContainer container;
    CDrawEquipmentEditor editor;
    editor.Create(QRect(0, 0, 800, 600), nullptr, &container);
    const bool passed = CalculateIn(editor, system, sizePipes);
    editor.ResetDrawing();
    return passed;
}
} // namespace

// The pictures handed to a batch, in the order they came, each with the verdict its system keeps
// once they are written. A deleted system's go with it.
struct CPipingPictureBatch::Pending {
    struct Item {
        QString path;
        DrawingPictures pictures;
        QByteArray shows;
        CUnitSystem* system = nullptr;
        PassedRun run;
    };
    CPerSystemRecords<Item> items;
    QList<const CUnitSystem*> order;
    // A picture folder that cannot be made is told once a batch, not once a system.
    bool folderFailureShown = false;

    // The verdict the system keeps once its pictures are written; false when it handed none.
    bool Keep(CUnitSystem& system, QByteArray state, bool sizedEveryPipe)
    {
        const auto found = items.records.find(&system);
        if (found == items.records.end())
            return false;
        found->system = &system;
        found->run.state = std::move(state);
        found->run.sizedEveryPipe = sizedEveryPipe;
        return true;
    }

    // Pictures being written off this thread while the next systems are calculated, with the
    // verdicts their systems keep once they are: a system deleted meanwhile takes its verdict with
    // it and is passed over when the writes are taken back.
    struct Flight {
        std::vector<Item> items;
        CPerSystemRecords<char> inFlight;
        std::vector<FileWriteOutcome> writes;
        std::future<void> done;
        // The folder when it could not be made: every picture failed for it.
        QString unmadeFolder;
    };
    std::unique_ptr<Flight> flight;
};

bool CalculateSystemPiping(CUnitSystem& system, bool sizePipes)
{
    const bool passed = Calculate(system, sizePipes);
    const CProject* project = GetCurrentProject();
    // Whatever its messages let run may have deleted it.
    if (!project || !project->m_arSystem.contains(&system))
        return passed;
    // Only a pass is kept: a failure runs again, so that its message is shown again. A pass whose
    // pictures a batch still has to write is kept once they are written.
    PassedRuns().remove(&system);
    PassesWithoutPictures().records.remove(&system);
    if (passed && g_pPictureBatch && g_pPictureBatch->m_pending->Keep(system, SystemState(system), sizePipes))
        return passed;
    if (passed)
        PassedRuns().insert(&system, PassedRun{SystemState(system), PictureStamps(system), sizePipes});
    return passed;
}

bool HasCurrentPipingVerdict(const CUnitSystem& system, PipingRun kind)
{
    const auto found = PassedRuns().constFind(&system);
    return found != PassedRuns().cend() && (found->sizedEveryPipe || kind == PipingRun::KeepingSizes)
           && system.IsCalculated() && found->pictures == PictureStamps(system)
           && found->state == SystemState(system);
}

bool PassedButForItsPictures(const CUnitSystem& system)
{
    return PassesWithoutPictures().records.contains(&system);
}

bool CheckSystemPiping(CUnitSystem& system)
{
    return HasCurrentPipingVerdict(system) || CalculateSystemPiping(system, false);
}

CPipingPictureBatch::CPipingPictureBatch() : m_pending(std::make_unique<Pending>())
{
    if (!g_pPictureBatch)
        g_pPictureBatch = this;
}

CPipingPictureBatch::~CPipingPictureBatch()
{
    Write(true);
    if (g_pPictureBatch == this)
        g_pPictureBatch = nullptr;
}

CPipingPictureBatch* CPipingPictureBatch::Current()
{
    return g_pPictureBatch;
}

void CPipingPictureBatch::Add(const CUnitSystem& system, const QString& picturePath, DrawingPictures pictures,
                              QByteArray shows)
{
    Pending::Item item;
    item.path = picturePath;
    item.pictures = std::move(pictures);
    item.shows = std::move(shows);
    m_pending->items.records.insert(&system, std::move(item));
    m_pending->order.removeOne(&system);
    m_pending->order.append(&system);
}

UnwrittenPictures CPipingPictureBatch::Write(bool all)
{
    // Two systems a thread, so that a slow one does not leave the others idle.
    if (!all && m_pending->order.size() < 2 * ParallelWorkThreads())
        return {};
    // The writes started last time are taken back first, so that failures are named in the
    // systems' order and a few systems' pictures at most are held at once.
    UnwrittenPictures failed = Finish();
    auto flight = std::make_unique<Pending::Flight>();
    for (const CUnitSystem* system : std::as_const(m_pending->order)) {
        const auto found = m_pending->items.records.find(system);
        if (found == m_pending->items.records.end() || !found->system)
            continue;
        // A system relabelled meanwhile would write over another's pictures: it runs again later.
        if (GetSystemPicturePath(*found->system) != found->path) {
            found->system->SetCalculated(0);
            failed.systems.append(found->system);
            continue;
        }
        flight->inFlight.records.insert(found->system, 0);
        flight->items.push_back(std::move(*found));
    }
    m_pending->items.records.clear();
    m_pending->order.clear();
    if (!flight->items.empty()) {
        flight->writes.assign(flight->items.size(), FileWriteOutcome());
        Pending::Flight* writing = flight.get();
        // Folders are made here: a folder that cannot be made fails every picture with its own cause.
        int folderError = 0;
        const QString folder = QFileInfo(writing->items.front().path).absolutePath();
        if (!MakeFolder(folder, &folderError)) {
            for (FileWriteOutcome& write : writing->writes)
                write.error = folderError;
            writing->unmadeFolder = folder;
        } else
            writing->done = RunOffThread([writing] {
                RunInParallel(int(writing->items.size()), [writing](int i) {
                    WriteDrawingPictures(writing->items[size_t(i)].path, writing->items[size_t(i)].pictures,
                                         &writing->writes[size_t(i)]);
                });
            });
        m_pending->flight = std::move(flight);
    }
    // The last systems' writes are waited for.
    if (all)
        failed += Finish();
    if (!failed.systems.isEmpty())
        if (CDrawEquipmentEditor* editor = GetPipingEditor())
            editor->RefreshSystemList();
    return failed;
}

UnwrittenPictures CPipingPictureBatch::Finish()
{
    UnwrittenPictures failed;
    const std::unique_ptr<Pending::Flight> flight = std::move(m_pending->flight);
    if (!flight)
        return failed;
    if (flight->done.valid()) {
        // Memory ran out in a write: that system's pictures and those of the writes skipped after
        // it are not written, and are told so as any picture not written.
        try {
            flight->done.get();
        } catch (const std::bad_alloc&) {
            for (FileWriteOutcome& write : flight->writes)
                if (!write.InPlace() && write.error == 0)
                    write.error = ENOMEM;
        }
    }
    for (size_t i = 0; i < flight->items.size(); ++i) {
        // Deleted meanwhile, or calculated again and its new pictures still to come.
        CUnitSystem* system = flight->items[i].system;
        if (!flight->inFlight.records.contains(system) || m_pending->items.records.contains(system))
            continue;
        const FileWriteOutcome& write = flight->writes[i];
        const QString& path = flight->items[i].path;
        RecordWrittenPictures(path, flight->items[i].shows, write.InPlace());
        if (write.InPlace() && GetSystemPicturePath(*system) == path) {
            flight->items[i].run.pictures = PictureStamps(*system);
            PassedRuns().insert(system, std::move(flight->items[i].run));
            WarnIfNotMadePermanent(write.FileOr(path), write);
            continue;
        }
        if (!write.InPlace()) {
            RemoveSystemPictures(*system);
            PassesWithoutPictures().records.insert(system, 0);
            if (flight->unmadeFolder.isEmpty())
                ShowPipingPictureNotWritten(write.FileOr(path), write.error);
            else if (!std::exchange(m_pending->folderFailureShown, true))
                ShowPipingPictureNotWritten(flight->unmadeFolder, write.error);
            failed.told.append(system);
        }
        // A system relabelled while its pictures were written runs again later.
        system->SetCalculated(0);
        failed.systems.append(system);
    }
    return failed;
}

void ShowPipingPictureNotWritten(const QString& picturePath, int error)
{
    const QString text =
        Translate(QStringLiteral("The piping drawing could not be written to %1")).arg(QDir::toNativeSeparators(picturePath));
    const QString cause = FileWriteFailureText(error);
    ShowWriteFailure(cause.isEmpty() ? text : text + QLatin1Char('\n') + cause);
}
