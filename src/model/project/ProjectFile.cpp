// The project file: the project's own keys at the top level, then the rows, the systems, the
// floors and the controller choices, each below its own node.
#include "model/project/Project.h"

#include "foundation/Language.h"
#include "foundation/ListInMessage.h"
#include "foundation/Messages.h"
#include "foundation/NumberRules.h"
#include "platform/NumberText.h"
#include "platform/ParallelWork.h"
#include "model/project/Floor.h"
#include "model/project/ProjectParts.h"
#include "model/project/ProjectShell.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/project/StoredCounts.h"
#include "model/storage/BackgroundFileWriter.h"
#include "model/storage/FileBytes.h"
#include "model/storage/KeyTable.h"
#include "model/storage/KeyedTreeFileAhead.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/KeyedTreeLists.h"
#include "model/storage/ParallelRead.h"
#include "model/storage/StoredReal.h"
#include "model/storage/StoredTextLimit.h"
#include "model/systems/ProjectSystemList.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {
// Written under "VER" and compared for equality when a file is loaded, so changing this text makes
// files already saved be refused.
const QString kVersion = QStringLiteral("ZT1.0");
const char kSystems[] = "UnitSystem";
const char kControl[] = "Control";
// Stays untranslated here; LoadProjectTree passes the message it is handed through Translate when
// it shows it.
const char kDamagedFloors[] = "The floors and rooms in it are damaged.";

QString OpenFailedText(const QString& path, const QString& reason)
{
    return Translate("File open failed") + QLatin1Char('\n') + QDir::toNativeSeparators(path) + QLatin1Char('\n')
        + reason;
}

// The project parameter goes unused: it is there because the Written entries of the key table
// share this signature.
void WriteVersion(const CProject&, CKeyedTreeWriter& file)
{
    file.Text(kVersion);
}

void WriteRows(const CProject& project, CKeyedTreeWriter& file)
{
    SaveProjectRowList(file, project.m_RowList);
}

// Each floor below its position, the position's text its value.
void WriteFloors(const CProject& project, CKeyedTreeWriter& file)
{
    WriteList(file, QLatin1StringView(), int(project.m_arFloor.size()),
              [&](int position, QLatin1StringView name) { project.m_arFloor[position]->SaveFloor(file, name); });
}

void WriteSystems(const CProject& project, CKeyedTreeWriter& file)
{
    WriteProjectSystems(file, project.m_arSystem);
}

// The controllers' node, kept by whoever owns it.
void WriteControlChoices(const CProject& project, CKeyedTreeWriter& file)
{
    project.Parts().Write(QString::fromLatin1(kControl), file);
}

// The project's keys at the top of the file.
const CKeyTable<CProject>& ProjectKeys()
{
    // Built once, on first use. The same table drives saving and the reading of the plain fields,
    // so a key added here is both written and read. The order of the entries is the order in the
    // file. The nodes under Written are read elsewhere: "VER" by LoadProjectTree, the rows and
    // floors by LoadFloorsAndRows, the systems by LoadSystems and the controllers by the project's
    // parts.
    static const CKeyTable<CProject> keys = CKeyTable<CProject>()
        .Written("VER", WriteVersion)
        .Text("ProjectName", &CProject::m_szProjectName)
        .Text("ProjectSite", &CProject::m_szProjectSite)
        .Int("m_nSelection", &CProject::m_nSelection)
        .Int("m_nLoadCalculation", &CProject::m_nLoadCalculation)
        .Text("m_szSurName", &CProject::m_szSurName)
        .Text("m_szNation", &CProject::m_szNation)
        .Text("m_szJobTitle", &CProject::m_szJobTitle)
        .Text("m_szLabel", &CProject::m_szLabel)
        .Text("m_szLocation", &CProject::m_szLocation)
        .Int("m_bLoad", &CProject::m_bLoad)
        .Int("m_bSelect", &CProject::m_bSelect)
        .Int("m_bIUGroup", &CProject::m_bIUGroup)
        .Int("m_bOUSelect", &CProject::m_bOUSelect)
        .Int("m_bPipeDraw", &CProject::m_bPipeDraw)
        .Int("m_bControlSelct", &CProject::m_bControlSelct)
        .Int("m_bElectricDraw", &CProject::m_bElectricDraw)
        .Int("m_bResult", &CProject::m_bResult)
        .Int("m_bEnd", &CProject::m_bEnd)
        .Text("m_szSummeryDry", &CProject::m_szSummeryDry)
        .Text("m_szSummeryWet", &CProject::m_szSummeryWet)
        .Text("m_szWinterDry", &CProject::m_szWinterDry)
        .Text("m_szWinterWet", &CProject::m_szWinterWet)
        .Text("m_szPress", &CProject::m_szPress)
        .Text("m_szVelocity", &CProject::m_szVelocity)
        .Int("m_nTempDegree", &CProject::m_nTempDegree)
        .Int("m_nUnit", &CProject::m_nUnit)
        .Text("m_szLongitude", &CProject::m_szLongitude)
        .Text("m_szLatitude", &CProject::m_szLatitude)
        .Real("m_dbCoolTemp", &CProject::m_dbCoolTemp)
        .Real("m_dbHeatTemp", &CProject::m_dbHeatTemp)
        .Int("m_bPrintPrice", &CProject::m_bPrintPrice)
        .Int("m_nLabelLoad", &CProject::m_nLabelLoad)
        .Int("m_nUnitIndex", &CProject::m_nUnitIndex)
        .Written("RowListContent", WriteRows)
        .Written(kSystems, WriteSystems)
        .Written("Building", WriteFloors)
        .Written(kControl, WriteControlChoices);
    return keys;
}
// The project's numbers that a file holds as texts, and their rule; what the project page lets
// through and nothing else.
struct StoredNumber {
    // Only names the field in the message about damaged values; the text itself is read through
    // ProjectKeys, so the spelling has to match the key there.
    const char* key;
    QString CProject::*text;
    NumberField field;
};
const StoredNumber kStoredNumbers[] = {
    {"m_szSummeryDry", &CProject::m_szSummeryDry, NumberField::Temperature},
    {"m_szSummeryWet", &CProject::m_szSummeryWet, NumberField::Temperature},
    {"m_szWinterDry", &CProject::m_szWinterDry, NumberField::Temperature},
    {"m_szWinterWet", &CProject::m_szWinterWet, NumberField::Temperature},
    {"m_szPress", &CProject::m_szPress, NumberField::Finite},
    {"m_szVelocity", &CProject::m_szVelocity, NumberField::Finite},
    {"m_szLongitude", &CProject::m_szLongitude, NumberField::Finite},
    {"m_szLatitude", &CProject::m_szLatitude, NumberField::Finite},
};

// The project's reals and their rule.
struct StoredRealKey {
    // Used to find the node in the file as well as to name it, so a spelling that differs from
    // ProjectKeys would make the check pass the value over as absent.
    const char* key;
    double CProject::*real;
    NumberField field;
};
const StoredRealKey kStoredReals[] = {
    {"m_dbCoolTemp", &CProject::m_dbCoolTemp, NumberField::Temperature},
    {"m_dbHeatTemp", &CProject::m_dbHeatTemp, NumberField::Temperature},
};

// Reads the project's own keys. A number the file holds damaged (not a number, not finite, a
// temperature no climate has) counts as missing: its field keeps the value the clear left, and
// its key is listed.
QStringList ReadProjectKeys(CProject& project, const CNodeView& root)
{
    // Read writes straight into the fields, so their values are put aside first. Both lists run
    // parallel to their tables: entry i belongs to row i.
    QStringList kept;
    for (const StoredNumber& number : kStoredNumbers)
        kept << project.*number.text;
    std::vector<double> keptReals;
    for (const StoredRealKey& number : kStoredReals)
        keptReals.push_back(project.*number.real);
    ProjectKeys().Read(project, root);
    QStringList damaged;
    for (size_t i = 0; i < std::size(kStoredNumbers); ++i) {
        const StoredNumber& number = kStoredNumbers[i];
        // For example, if m_szPress was "98503" before the read and the file's text gets any
        // verdict but Taken, the field goes back to "98503" and "m_szPress" is listed as damaged.
        if (ReadTypedNumber(project.*number.text, number.field).verdict != NumberVerdict::Taken) {
            project.*number.text = kept[qsizetype(i)];
            damaged << QLatin1String(number.key);
        }
    }
    for (size_t i = 0; i < std::size(kStoredReals); ++i) {
        const StoredRealKey& number = kStoredReals[i];
        // The reals are taken from their nodes a second time, and this result replaces what the
        // table read into the field. A key the file does not have is no damage and is not listed.
        const CNodeView stored = root.Child(QByteArrayView(number.key));
        if (stored.IsNull())
            continue;
        const std::optional<double> value = ReadStoredReal(stored.Value());
        // Both tests are needed: the text must be a number at all, and the number must lie in the
        // range of its field.
        if (value && IsInRange(*value, number.field)) {
            project.*number.real = *value;
        } else {
            project.*number.real = keptReals[i];
            damaged << QLatin1String(number.key);
        }
    }
    return damaged;
}

// Straight from the model to the file's bytes, in the file's order; the root has no value.
void WriteProjectFile(const CProject& project, CKeyedTreeWriter& file)
{
    // The number of children is given before the children themselves, so both come from the same
    // table and cannot drift apart.
    file.BeginBytes({}, ProjectKeys().ChildCount());
    ProjectKeys().WriteChildren(project, file);
    file.End();
}
} // namespace

bool CProject::SaveProject(const QString& path)
{
    // The file read ahead may be the one about to be replaced, and a later open would then take
    // the old contents.
    DropFileReadAhead();
    // Must come before the lines below: the result of a background save sets m_lastSave and
    // m_fileImage, and arriving later it would overwrite what this save records.
    WaitForSaves();
    GetProjectShell().ProjectSaveStarted();
    const QByteArray bytes = ProjectImage();
    // Cleared before the write, so that a save that fails for lack of an image does not report the
    // outcome of the one before.
    m_lastSave = {};
    // An empty image means the file could not hold the project; the write is then not tried and
    // the old file stays.
    if (bytes.isEmpty() || !SaveKeyedTreeFile(path, bytes, &m_lastSave))
        return false;
    // Changed only after a successful write: after a failed one the image still differs from the
    // project, and the changes still count as unsaved.
    m_fileImage = bytes;
    return true;
}

void CProject::SaveProjectInBackground(const QString& path, std::function<void(bool)> done)
{
    DropFileReadAhead();
    WaitForSaves();
    GetProjectShell().ProjectSaveStarted();
    // The bytes are made here on the calling thread, so edits made while the worker writes do not
    // reach this file.
    const QByteArray bytes = ProjectImage();
    m_lastSave = {};
    if (bytes.isEmpty()) {
        // The one case in which `done` runs before this function returns; a caller must have its
        // own state ready before the call.
        done(false);
        return;
    }
    // The callback holds the bytes itself, since the project may have changed by the time the
    // write ends and m_fileImage must match what was written.
    m_writer->Write(path, bytes, [this, bytes, done = std::move(done)](bool written) {
        // Set before `done` is called, so that the caller can ask LastSave for the reason of a
        // failure.
        m_lastSave = m_writer->LastOutcome();
        if (written)
            m_fileImage = bytes;
        done(written);
    });
}

void CProject::WaitForSaves()
{
    m_writer->Wait();
}

QByteArray CProject::ProjectImage()
{
    // Writing needs the items of the rooms; reading them side by side first spares the writer
    // fetching them one room at a time.
    ReadKeptItems();
    // The last file's size is a good guess of this one's.
    CKeyedTreeWriter file(m_fileImage.size() + m_fileImage.size() / 8);
    WriteProjectFile(*this, file);
    // Finish gives the whole file or, when some value did not fit, an empty array, which both
    // saves treat as failure.
    return file.Finish();
}

// Writes the whole project into a writer that is then thrown away, just to learn where it stopped
// fitting. That costs as much as making the image, so it belongs after a failed save rather than
// before each one.
QString CProject::KeyBeyondFileLimits()
{
    ReadKeptItems();
    CKeyedTreeWriter file;
    WriteProjectFile(*this, file);
    return file.FailedKeyPath();
}

bool CProject::LoadProject(const QString& path)
{
    // A file still being written is read whole.
    WaitForSaves();
    // The project stays as it was until the file has been read and found whole.
    FileRefusal refusal;
    // Either way of reading below fills this image or else the refusal, and nothing of the project
    // is touched until `read` is true.
    CKeyedTreeImage image;
    bool read = false;
    if (const std::unique_ptr<CKeyedTreeFileAhead> ahead = std::move(m_readAhead); ahead && ahead->Path() == path) {
        // The file read ahead was moved out of the member whatever its path, so it serves one load
        // at most; one read for another path is dropped and the file asked for is read afresh.
        read = ahead->Take(image, refusal);
    } else {
        // The file is read on several threads, which wake while its bytes come in.
        WakeParallelWork();
        std::optional<QByteArray> bytes = ReadKeyedTreeFile(path, &refusal);
        // The bytes are moved into the image only when the file could be read; otherwise the
        // refusal from reading the file stands.
        read = bytes && image.Read(std::move(*bytes), &refusal);
    }
    if (!read) {
        ShowMessage(OpenFailedText(path, FileRefusalText(refusal)));
        return false;
    }
    return LoadCheckedImage(image, path);
}

void CProject::ReadFileAhead(const QString& path)
{
    // A file still being written is read whole.
    WaitForSaves();
    WakeParallelWork();
    // A second call replaces the file read ahead before it, so at most one is kept.
    m_readAhead = std::make_unique<CKeyedTreeFileAhead>(path);
}

void CProject::DropFileReadAhead()
{
    m_readAhead.reset();
}

bool CProject::LoadProjectImage(QByteArray bytes, const QString& path)
{
    // A save ending after this load would put its own bytes into m_fileImage, which would then not
    // match the project loaded here.
    WaitForSaves();
    FileRefusal refusal;
    CKeyedTreeImage image;
    if (!image.Read(std::move(bytes), &refusal)) {
        ShowMessage(OpenFailedText(path, FileRefusalText(refusal)));
        return false;
    }
    return LoadCheckedImage(image, path);
}

bool CProject::LoadCheckedImage(CKeyedTreeImage& image, const QString& path)
{
    // A tree that is refused has already cleared the project, so m_fileImage is left empty and not
    // set to the bytes of the refused file.
    if (!LoadProjectTree(image.Root(), path))
        return false;
    m_fileImage = image.TakeFile();
    return true;
}

// Reads in a fixed order: version, the project's own keys, climate, floors and rows, systems, then
// the parts. A wrong version or damage to floors, rows or systems ends the load with an empty
// project; lesser damage is gathered and told at the end.
bool CProject::LoadProjectTree(const CNodeView& root, const QString& path)
{
    // From here on the earlier project is gone, so a refusal below leaves an empty one. Checks
    // that should spare the open project belong in the callers, before this call.
    Clear();
    const CNodeView versionNode = root.Child("VER");
    QString version;
    // The comma reads the text and then compares it. A missing version node is refused like a
    // different version.
    if (versionNode.IsNull() || (versionNode.ReadText(version), version != kVersion)) {
        ShowMessage(Translate("Data file Version Incorrect"));
        return false;
    }
    m_szFilePath = path;

    // The result is dropped on purpose: taking the count here starts it afresh, so that the count
    // taken at the end covers this load alone.
    TakeCutStoredTextCount();
    const QStringList damaged = ReadProjectKeys(*this, root);
    QString date;
    if (const CNodeView dateNode = root.Child("m_Data"); !dateNode.IsNull() && dateNode.ReadText(date) && !date.isEmpty()) {
        // The text is read in the short format of the program's default locale; one that does not
        // parse leaves m_Data as it is.
        const QDateTime when = QLocale().toDateTime(date, QLocale::ShortFormat);
        if (when.isValid())
            m_Data = when.toSecsSinceEpoch();
    }

    // Has to follow ReadProjectKeys, as the climate is built from the site and the summer dry-bulb
    // temperature just read.
    RebuildClimate();
    // The shell is told 0 or 1 and nothing else: a stored 5 is passed on as 0, while m_nSelection
    // itself is left alone.
    GetProjectShell().SelectionModeLoaded(m_nSelection == 0 || m_nSelection == 1 ? m_nSelection : 0);
    // The shell's number is the reverse of the stored one: 0 is told as 1, and anything else, such
    // as the default 1, as 0.
    GetProjectShell().LoadMethodLoaded(m_nLoadCalculation == 0 ? 1 : 0);

    QStringList leftOut;
    QStringList itemsLeftOut;
    const char* damagedPart = LoadFloorsAndRows(root, itemsLeftOut);
    // The systems are tried only when floors and rows are sound, so the first damage found decides
    // the message.
    if (!damagedPart && !LoadSystems(root, leftOut))
        damagedPart = "The refrigerant systems in it are damaged.";
    if (damagedPart) {
        // Removes what was read before the damage was met, including floors already in the list,
        // so no half-read project remains.
        Clear();
        ShowMessage(OpenFailedText(path, Translate(QString::fromLatin1(damagedPart))));
        return false;
    }
    QStringList partsLeftOut;
    // A part without a node in the file is passed over. What a part reports as left out only joins
    // the message and does not fail the load.
    for (const QString& name : CProjectParts::NodeNames())
        if (const CNodeView node = root.Child(QStringView(name)); !node.IsNull())
            partsLeftOut << m_parts->Read(name, node);
    // Told after the rest is read, in one message; the project differs from its file until it is
    // saved.
    QStringList told;
    if (!damaged.isEmpty())
        told << Translate(QStringLiteral("These values in the file were damaged and have been replaced: %1"))
                    .arg(ListInMessage(damaged, QStringLiteral(", ")));
    if (!itemsLeftOut.isEmpty())
        told << Translate(QStringLiteral("Damaged load items in the file have been left out or replaced:"))
                    + QLatin1Char('\n') + ListInMessage(itemsLeftOut, QStringLiteral("\n"));
    if (!leftOut.isEmpty())
        told << Translate(QStringLiteral("Damaged parts of the refrigerant systems in the file have been left out "
                                         "or replaced:"))
                    + QLatin1Char('\n') + ListInMessage(leftOut, QStringLiteral("\n"));
    if (!partsLeftOut.isEmpty())
        told << partsLeftOut.join(QLatin1Char('\n'));
    if (const int cut = TakeCutStoredTextCount(); cut > 0)
        told << Translate(QStringLiteral("Texts in the file too long for a project file have been cut: %1")).arg(cut);
    if (!told.isEmpty())
        ShowMessage(told.join(QStringLiteral("\n\n")));
    // A load with replaced or left-out values still succeeds; only the message tells of them.
    return true;
}

const char* CProject::LoadFloorsAndRows(const CNodeView& root, QStringList& itemsLeftOut)
{
    const CNodeView building = root.Child("Building");
    // A file without the node simply has no floors. An empty optional means something else: the
    // entries do not match the count stored with them.
    const std::optional<std::vector<CNodeView>> floorNodes =
        building.IsNull() ? std::vector<CNodeView>() : EntriesMatchingCount(building, QByteArrayView());
    if (!floorNodes)
        return kDamagedFloors;
    const CNodeView rowsNode = root.Child("RowListContent");
    const std::optional<std::vector<CNodeView>> rowNodes =
        rowsNode.IsNull() ? std::vector<CNodeView>() : EntriesMatchingCount(rowsNode, "Row");
    // Damaged rows give a size of 0 and are not reported yet, because damage to the floors takes
    // precedence in the message.
    std::vector<std::unique_ptr<CRowData>> rows(rowNodes ? rowNodes->size() : 0);

    // The floors and the rows are read side by side, each into its own objects, the rows' parts
    // first (a floor's read is shorter); a row meets its room once both are read. The project was
    // cleared: the floors read are all its floors. A damaged floor leaves what it read for the
    // caller's clear.
    constexpr size_t kRowsPerPiece = 256;
    // Rounds up: 600 rows give (600 + 255) / 256 = 3 pieces, and no rows give 255 / 256 = 0.
    const int rowPieces = int((rows.size() + kRowsPerPiece - 1) / kRowsPerPiece);
    const int floorCount = int(floorNodes->size());
    m_arFloor.reserve(floorCount);
    // All floors are made and listed before the threads start. The project owns them from here, so
    // the caller's clear also deletes them after a failed read.
    for (int i = 0; i < floorCount; ++i)
        m_arFloor.append(new CFloor);
    // Valid only while the list does not change, so nothing may be added to or taken from it until
    // the parallel read is over.
    CFloor* const* floors = m_arFloor.constData();
    // Not a vector of bool: that packs its elements into shared bits, and threads setting
    // neighbouring floors would disturb each other.
    std::vector<char> sound(size_t(floorCount), 0);
    // Each floor's rooms by number, for the rows, made while the floor's rooms are at hand.
    std::vector<CFloorRoomNumbers> floorRooms(static_cast<size_t>(floorCount));
    std::vector<QStringList> floorItemsLeftOut(static_cast<size_t>(floorCount));
    // Rows take the first piece numbers and floors the rest: with 3 row pieces and 4 floors, piece
    // 2 is the last of the rows and piece 5 is floor 2. Each piece writes only to its own
    // elements, which is why no lock is needed.
    ReadInParallel(rowPieces + floorCount, [&](int piece) {
        if (piece >= rowPieces) {
            const size_t floor = size_t(piece - rowPieces);
            sound[floor] = floors[floor]->LoadFloor((*floorNodes)[floor], &floorItemsLeftOut[floor]);
            floorRooms[floor] = FloorRoomNumbers(*floors[floor]);
            return;
        }
        // Reached only when there are rows, so rowNodes holds a value here. With 600 rows, piece 2
        // starts at 512 and takes min(256, 88) = 88.
        const size_t from = size_t(piece) * kRowsPerPiece;
        const size_t size = std::min(kRowsPerPiece, rows.size() - from);
        ReadProjectRows(std::span(*rowNodes).subspan(from, size), std::span(rows).subspan(from, size));
    });
    if (!std::all_of(sound.begin(), sound.end(), [](char floorSound) { return floorSound != 0; }))
        return kDamagedFloors;
    if (!rowNodes)
        return "The indoor-unit rows in it are damaged.";
    // Back on one thread: the rows are handed to the project and meet their rooms through the
    // number tables made with the floors.
    AddLoadedRows(*this, std::move(rows), floorRooms);
    // Gathered by floor position, so the message keeps the floors' order whichever thread ended
    // first.
    for (const QStringList& floorItems : floorItemsLeftOut)
        itemsLeftOut << floorItems;
    // Notes that rooms may still have items to read, which ReadKeptItems does later; without
    // floors there is nothing to wait for.
    m_roomsKeepItems = floorCount > 0;
    return nullptr;
}

void CProject::ReadKeptItems()
{
    // Takes the flag and lowers it in one step, so calls after the first return at once until
    // another file is loaded.
    if (!std::exchange(m_roomsKeepItems, false))
        return;
    // One piece per floor. The result of Items is not used: asking for it is what makes the room
    // read its items.
    RunInParallel(int(m_arFloor.size()), [this](int floor) {
        for (const CRoom* room : m_arFloor[floor]->m_RoomList)
            room->Items();
    });
}
