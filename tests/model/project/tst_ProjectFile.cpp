// The project file: everything saved comes back, the file's layout holds the project's keys,
// and damaged or foreign files are refused with a message and leave an empty project.
#include "KeyedTreeCodecScript.h"
#include "StoredValues.h"
#include "SystemTestBuilders.h"
#include "foundation/Language.h"
#include "platform/NumberText.h"
#include "platform/ParallelWork.h"
#include "model/project/Floor.h"
#include "model/project/LoadItemStorage.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/ProjectNotices.h"
#include "model/project/ProjectParts.h"
#include "model/project/ProjectShell.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/network/NetworkNodes.h"
#include "model/systems/UnitSystem.h"
#include "model/storage/KeyedTreeFile.h"
#include "support/NoNewThreads.h"
#include "support/ScriptedMessageSink.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <clocale>
#include <sys/stat.h>
#include <memory>

namespace {
// A direction is picked by seed % 8, so walls and windows of neighbouring rooms face different
// ways: the first room's wall has seed 1 and gets NORTHEAST, the second room's wall has seed 13
// and gets SOUTHWEST (13 % 8 = 5).
const char* const kDirections[] = {"EAST", "NORTHEAST", "NORTH", "NORTHWEST", "WEST", "SOUTHWEST", "SOUTH", "SOUTHEAST"};

// Inputs that differ from item to item, so a mix-up between keys shows.
void FillItem(CParameterBase& item, int seed)
{
    // Each input becomes 1.5 + seed + 0.25 * n, with n counted from 1 within the item. Item seed 5
    // thus starts with 6.75 and goes on with 7, the value damagedItemsAreNamed expects of the
    // first room's body item. Writing through input.text changes the item itself. A change to this
    // formula also changes the bytes that savedBytesMatchReference compares.
    int n = 0;
    for (const LoadItemInput& input : LoadItemInputs(item))
        *input.text = FormatC("%g", 1.5 + seed + 0.25 * ++n);
    // The loop above has put a number into every input, so the inputs that are not free numbers
    // are overwritten afterwards. The third input of a wall or window is its direction and must be
    // one of the names in kDirections.
    if (item.m_nStyle == kItemWall || item.m_nStyle == kItemWindow)
        *LoadItemInputs(item)[2].text = kDirections[seed % 8];
    // A window's fourth input gets a fixed 0.7 in place of the running number, which would be far
    // above 1 for every seed.
    if (item.m_nStyle == kItemWindow)
        *LoadItemInputs(item)[3].text = "0.7";
    // A null result means the kind has no schedule, and such an item is finished here.
    if (double* schedule = LoadItemSchedule(item)) {
        // Hours 8 to 18, eleven of them, get 100 - seed and the others 12.5. The sample has 48
        // items, so the values lie between 52 and 99. For seed 5 the midday hours hold 95. The
        // 12.5 at hour 0 is what the layout and locale tests look for as "12.50" at the start of
        // the saved text.
        for (int h = 0; h < kHoursPerDay; ++h)
            schedule[h] = h >= 8 && h <= 18 ? 100.0 - seed : 12.5;
    }
}

// Two floors; every room holds one item of each kind, and one or two rows.
void BuildSampleProject(CProject& project)
{
    // These values differ from those of a new project wherever the tests tell the two apart:
    // newProjectDefaults expects "New Project" and pressure 98503, while the sample has "Harbour
    // Office" and 101000. A key that was dropped on the way through the file would therefore come
    // back with a visibly different value.
    project.m_szProjectName = "Harbour Office";
    project.m_szProjectSite = "Pier 4";
    project.m_szSurName = "Ana";
    project.m_szNation = "Portugal";
    project.m_szJobTitle = "Engineer";
    project.m_szLabel = "Rev B";
    project.m_szLocation = "Lisbon";
    project.m_szSummeryDry = "33.5";
    project.m_szSummeryWet = "22";
    project.m_szWinterDry = "3";
    project.m_szWinterWet = "1.5";
    project.m_szPress = "101000";
    project.m_szVelocity = "2.5";
    project.m_szLongitude = "-9.1";
    project.m_szLatitude = "38.7";
    project.m_nSelection = 0;
    project.m_nLoadCalculation = 0;
    project.m_bLoad = project.m_bSelect = project.m_bControlSelct = 1;
    project.m_nTempDegree = 1;
    project.m_nUnit = 1;
    project.m_nUnitIndex = 2;
    project.m_dbCoolTemp = 24.5;
    project.m_dbHeatTemp = 21.25;
    project.m_bPrintPrice = 0;
    project.m_nLabelLoad = 0;
    // Called once the weather texts and the position above are set, and before any room is
    // calculated, so that the loads below rest on the sample's climate and not on a new project's.
    project.RebuildClimate();

    // The seed runs on through all rooms and is never reset: 1 to 12 for the first room, 13 to 24
    // for the second, up to 48 for the last. No two items of the sample share a first input, so an
    // item restored into the wrong room shows in the dump.
    int seed = 0;
    for (int f = 0; f < 2; ++f) {
        // AddFloor is given no project, yet the floor is expected in project.m_arFloor further
        // down. The project passed in therefore has to be the one AddFloor works on, which is why
        // the tests build a sample right after creating its project.
        CFloor* floor = AddFloor();
        floor->m_szArea = FormatC("%d", 400 + f);
        for (int r = 0; r < 2; ++r) {
            CRoom* room = floor->AddRoom();
            room->m_szRoomName = FormatC("Room %d-%d", f, r);
            room->m_szArea = FormatC("%d", 20 + r);
            room->m_szDryTemp = "25";
            room->m_szWetTemp = "18.5";
            room->m_szHeight = "2.8";
            room->m_szEstimateArea = "20";
            room->m_szIndex = "150";
            room->m_szHeatIndex = "90";
            // One item for each kind in enum order, so item index and kind run in step: 12 items,
            // with the wall as Item0 and the body item as Item4. The tests that damage an item by
            // its key rely on this order.
            for (int style = kItemWall; style <= kItemAirInflitrated; ++style) {
                CParameterBase* item = CreateLoadItem(style);
                FillItem(*item, ++seed);
                // The room keeps the raw pointer from here on; nothing in this helper deletes the
                // item.
                room->AddItem(item);
            }
        }
    }
    for (CFloor* floor : std::as_const(project.m_arFloor)) {
        for (CRoom* room : std::as_const(floor->m_RoomList)) {
            room->Calculate();
            // Rooms are numbered 1001, 1002, 2001 and 2002. Odd numbers get two rows and even ones
            // a single row, which makes 2 + 1 + 2 + 1 = 6 rows. The row counts in damagedFile_data
            // and the indexes in AddSampleSystems depend on that sum.
            project.SetRoomRowCount(room, room->m_nRoomNo % 2 ? 2 : 1);
        }
    }
    // Sorted before the rows are numbered below, so that the values tied to i follow the final
    // order. A test that compares a loaded project with the sample's dump sorts its rows too
    // before dumping.
    project.SortRowList();
    int i = 0;
    for (CRowData* row : std::as_const(project.m_RowList)) {
        // Rows 0, 2 and 4 name "System 0", rows 1, 3 and 5 name "System 1". AddSampleSystems hands
        // its two systems exactly these rows, so the names in the rows and the lists in the
        // systems agree.
        row->m_szSystemName = FormatC("System %d", i % 2);
        row->m_szIUStyle = FormatC("type%d.bmp", i);
        row->m_szSCoolLoad = FormatC("%.2f", 1.25 + i);
        row->m_szUnitCoolLoad = "7.1";
        row->m_szRH = "55";
        row->m_Unit.m_szModel = FormatC("IU-%d", i);
        row->m_Unit.m_szCapacityCoolLoad = "2.8";
        row->m_Unit.m_szContents = "VRF";
        row->m_Unit.m_szProductName = "Cassette";
        row->m_Unit.m_nStyle = 2;
        row->m_Unit.m_szCapacityHeatLoad = "3.2";
        row->m_Unit.m_szCapacitySCoolLoad = "2.1";
        row->m_Unit.m_szRefrigerant = "R410A";
        row->m_Unit.m_nFanSpeed = i % 3;
        ++i;
    }
}

// Two systems over the sample's rows: one drawn with an outdoor unit, a joint, a distributor
// and indoor units, one with rows only.
void AddSampleSystems(CProject& project)
{
    // Needs the six rows of BuildSampleProject, as it reaches up to index 5. The order of the
    // calls fixes the order of the nodes: outdoor unit, joint, indoor unit of row 0, distributor,
    // indoor units of rows 2 and 4. They are saved as Equipment0 to Equipment5 and named in
    // messages as nodes 1 to 6, so adding a node in between shifts keys and expected texts in
    // several tests.
    auto* drawn = new CUnitSystem(2);
    drawn->m_szSystemName = "System 0";
    drawn->m_szContents = "VRF";
    drawn->m_szRefrigerant = "R410A";
    drawn->m_bIsThree = 1;
    drawn->m_szEER = "3.45";
    drawn->m_OutUnit.m_szModel = "OU-450";
    drawn->m_OutUnit.m_szCapacityCoolLoad = "45";
    drawn->m_OutUnit.m_nMaxInUnitCount = 26;
    drawn->m_OutUnit.m_nStyle = 0;
    COutUnitMap* outdoor = AddOutdoorNode(*drawn);
    auto* joint = AddLinkedNode<CMP2Map>(*drawn, outdoor, COutUnitMap::kNext);
    joint->m_szModel = "J-02";
    // The third argument is the pipe's length, 6.25 m here. This node is Equipment1, whose length
    // the damage tests overwrite.
    joint->m_Pipe = MakePipe("15.88", "9.52", 6.25, "12.7");
    AddIndoorNode(*drawn, joint, CMP2Map::kLeft, project.m_RowList[0]);
    auto* distributor = AddLinkedNode<CMP4Map>(*drawn, joint, CMP2Map::kRight);
    // Two units hang on the distributor, at its outlets 0 and 1. The count is stored on its own
    // under Equipment3\\Count, the key the tests of damaged unit counts write to.
    distributor->m_nCount = 2;
    AddIndoorNode(*drawn, distributor, 0, project.m_RowList[2]);
    CInUnitMap* last = AddIndoorNode(*drawn, distributor, 1, project.m_RowList[4]);
    last->m_szControlModel = "KJR-29";
    last->m_Pipe = MakePipe("12.7", "6.35", 3.5);

    // A system without any node: its rows are put into its list directly, since no indoor unit is
    // drawn for them.
    auto* listed = new CUnitSystem(1);
    listed->m_szSystemName = "System 1";
    listed->m_OutUnit.m_szModel = "OU-224";
    for (int i : {1, 3, 5})
        listed->m_RowList.append(project.m_RowList[i]);
    // The project gets the raw pointers of both systems, and the assignment replaces the whole
    // list it had before.
    project.m_arSystem = {drawn, listed};
}

// Floors, rooms and load items all derive from CParameterBase, so one function writes the hourly
// loads and the three load texts for each level. The prefix carries the path, for instance
// "floor1.room1001.item4.". Six decimals are compared, so a difference smaller than that does not
// count.
void DumpProfile(QStringList& out, const QString& prefix, const CParameterBase& object)
{
    QStringList cool, sensible;
    for (int h = 0; h < kHoursPerDay; ++h) {
        cool << FormatC("%.6f", object.m_dbCoolLoad[h]);
        sensible << FormatC("%.6f", object.m_dbSensibleLoad[h]);
    }
    out << prefix + "cool=" + cool.join(' ') << prefix + "sensible=" + sensible.join(' ')
        << prefix + "texts=" + object.m_szLoad + "|" + object.m_szHeatLoad + "|" + object.m_szSensibleLoad;
}

// Every value a project holds, one "key=value" line each, after recalculating the loads.
QStringList DumpProject(CProject& project)
{
    // The line order is fixed, since callers compare two dumps index by index or as whole lists.
    // The refrigerant systems and the file path are not part of the dump: systems are compared
    // through the file bytes in the last two tests. A new project field has to be added here, or
    // its loss in the file goes unseen by the round trip.
    QStringList out;
    // "site" appears twice as a key, once for the project site and once for longitude and
    // latitude. This does no harm to the comparison, which goes by position and never looks a key
    // up. %.17g writes enough digits to tell any two doubles apart, so the two temperatures are
    // compared exactly. The sixteen %d have to match the integers in number and order.
    out << "name=" + project.m_szProjectName << "site=" + project.m_szProjectSite
        << "sur=" + project.m_szSurName << "nation=" + project.m_szNation << "job=" + project.m_szJobTitle
        << "label=" + project.m_szLabel << "location=" + project.m_szLocation
        << "weather=" + QStringList({project.m_szSummeryDry, project.m_szSummeryWet, project.m_szWinterDry,
                                      project.m_szWinterWet, project.m_szPress, project.m_szVelocity}).join('|')
        << "site=" + project.m_szLongitude + "|" + project.m_szLatitude
        << FormatC("numbers=%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %.17g %.17g", project.m_nSelection,
                   project.m_nLoadCalculation, project.m_bLoad, project.m_bSelect, project.m_bIUGroup,
                   project.m_bOUSelect, project.m_bPipeDraw, project.m_bControlSelct, project.m_bElectricDraw,
                   project.m_bResult, project.m_bEnd, project.m_nTempDegree, project.m_nUnit, project.m_nUnitIndex,
                   project.m_bPrintPrice, project.m_nLabelLoad, project.m_dbCoolTemp, project.m_dbHeatTemp);
    for (CFloor* floor : std::as_const(project.m_arFloor)) {
        // Recalculated before anything of the floor is written, so the profiles of a loaded
        // project come from its inputs: the file holds the load texts of a room but no hourly
        // values. This changes the project, which is why the parameter is not const.
        floor->Calculate();
        const QString f = FormatC("floor%d.", floor->m_nFloorNo);
        out << f + "name=" + floor->m_szName << f + "area=" + floor->m_szArea;
        DumpProfile(out, f, *floor);
        for (CRoom* room : std::as_const(floor->m_RoomList)) {
            const QString r = f + "room" + room->m_szRoomNo + ".";
            out << r + FormatC("no=%d calc=%d rows=%d", room->m_nRoomNo, room->m_bLoadCalculate,
                               int(room->m_RowList.size()))
                << r + "texts=" + QStringList({room->m_szRoomName, room->m_szArea, room->m_szWetTemp,
                                               room->m_szDryTemp, room->m_szHeight, room->m_szIndex,
                                               room->m_szEstimateArea, room->m_szHeatIndex}).join('|');
            DumpProfile(out, r, *room);
            int i = 0;
            for (CParameterBase* item : std::as_const(room->Items())) {
                const QString p = r + FormatC("item%d.", i++);
                // "owned" tells whether the item points back to the room that lists it, a link
                // that is a pointer in memory and has to be set anew when a file is read.
                out << p + FormatC("style=%d owned=%d", item->m_nStyle, item->m_pRoom == room);
                for (const LoadItemInput& input : LoadItemInputs(*item))
                    out << p + input.key + "=" + *input.text;
                // Kinds without a schedule give null and write no "time" line, so a kind that
                // gained or lost its schedule would shift the following lines and show in the
                // comparison.
                if (const double* schedule = LoadItemSchedule(*item)) {
                    QStringList hours;
                    for (int h = 0; h < kHoursPerDay; ++h)
                        hours << FormatC("%.6f", schedule[h]);
                    out << p + "time=" + hours.join(' ');
                }
                DumpProfile(out, p, *item);
            }
        }
    }
    int i = 0;
    for (const CRowData* row : project.m_RowList) {
        const QString p = FormatC("row%d.", i++);
        // The room is written as floor name and room number, not as a pointer, so that two
        // projects in memory can be compared. A row without a room gives "none".
        const QString room = row->m_pRoom ? row->m_pRoom->m_pFloor->m_szName + "/" + row->m_pRoom->m_szRoomNo : "none";
        out << p + "room=" + room << p + FormatC("no=%d", row->m_nRowNo)
            << p + "texts=" + QStringList({row->m_szSystemName, row->m_szFloorName, row->m_szRoomName,
                                           row->m_szNoofIU, row->m_szCoolLoad, row->m_szHeatLoad,
                                           row->m_szSCoolLoad, row->m_szIUStyle, row->m_szRoomArea,
                                           row->m_szUnitCoolLoad, row->m_szUnitHeatLoad, row->m_szTemperature,
                                           row->m_szRH}).join('|')
            << p + "unit=" + QStringList({row->m_Unit.m_szModel, row->m_Unit.m_szCapacityCoolLoad,
                                          row->m_Unit.m_szCapacitySCoolLoad, row->m_Unit.m_szCapacityHeatLoad,
                                          row->m_Unit.m_szContents, row->m_Unit.m_szProductName,
                                          row->m_Unit.m_szRefrigerant}).join('|')
            << p + FormatC("unitStyle=%d fan=%d unitRoom=%d", row->m_Unit.m_nStyle, row->m_Unit.m_nFanSpeed,
                           row->m_Unit.m_pRoom == row->m_pRoom);
    }
    return out;
}

// Saves a freshly built sample project and returns its dump.
QStringList SaveSample(const QString& path)
{
    // The dump is taken before the save, because DumpProject recalculates the loads and the file
    // should hold the results of that calculation. A failed save gives an empty list, which
    // callers check with isEmpty. The project is gone on return, so whatever a test loads
    // afterwards can come from the file alone.
    CProject project;
    BuildSampleProject(project);
    const QStringList dump = DumpProject(project);
    if (!project.SaveProject(path))
        return {};
    return dump;
}

// In the dump a node is an object whose "children" is an array of [name, node] pairs. This looks
// one level down only, so deeper nodes need nested calls. A name that is not there gives an empty
// object, whose Value is empty and whose ChildNames is an empty list: a missing key fails the
// comparison in the test without crashing it.
QJsonObject Child(const QJsonObject& node, const QString& name)
{
    for (const QJsonValue& entry : node["children"].toArray()) {
        if (entry.toArray()[0].toString() == name)
            return entry.toArray()[1].toObject();
    }
    return {};
}

// The names come in the order of the dump and are not sorted here, so comparing them with a
// literal list checks the order of the children as well as their names.
QStringList ChildNames(const QJsonObject& node)
{
    QStringList names;
    for (const QJsonValue& entry : node["children"].toArray())
        names << entry.toArray()[0].toString();
    return names;
}

// The dump carries a node's raw bytes as hex digits; this turns them back into the bytes of the
// file, padding included.
QByteArray Value(const QJsonObject& node)
{
    return QByteArray::fromHex(node["value"].toString().toLatin1());
}

// Four bytes in the byte order of the machine running the test. On a little-endian machine the
// count 2 becomes 02 00 00 00.
QByteArray IntValue(qint32 value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

// A text as the file keeps it: its bytes, a zero, and zeros up to twice its length plus two.
QByteArray TextValue(const QString& text)
{
    // "ZT1.0" has 5 characters and takes 2 * (5 + 1) = 12 bytes: the text and seven zeros. An
    // empty text takes two zeros. The length counts characters and not bytes, so the formula needs
    // texts whose UTF-8 form has at most two bytes per character; the tests pass ASCII.
    QByteArray bytes = text.toUtf8();
    bytes.append(QByteArray(2 * (text.size() + 1) - bytes.size(), '\0'));
    return bytes;
}


// Stands in for the program around the project and writes down what the project tells it: the
// number of saves started, and the values passed on when a file is loaded. saveAtStepSwitch is the
// answer the automatic save asks for. A test sets its shell with SetProjectShell and resets it to
// null before the shell goes out of scope, because only the address is handed over.
class RecordingShell : public ProjectShell {
public:
    bool saveAtStepSwitch = false;
    bool SavesAtStepSwitch() const override { return saveAtStepSwitch; }
    int saves = 0;
    QList<int> drawDirect;
    QList<int> checkLoad;
    void ProjectSaveStarted() override { ++saves; }
    void SelectionModeLoaded(int value) override { drawDirect << value; }
    void LoadMethodLoaded(int value) override { checkLoad << value; }
};

// The controller choice the reference file holds, as the controllers' part writes it.
ProjectPart ReferenceControlChoice()
{
    // The first of the part's functions writes below the node it is given; the other two are left
    // empty. A backslash separates the levels of a key and is doubled in the literal: written
    // singly, "\\0" would become a zero character and end the string there. The number under
    // m_CentrAr is the count of the entries below it, which are named from 0.
    return {[](CIDPExHandle& node) {
                node.SetInt("m_CentrAr", 1);
                node.SetString("m_CentrAr\\0", "");
                node.SetString("m_CentrAr\\0\\m_szControlName", "CCM-01");
            },
            {}, {}};
}
} // namespace

// Qt Test runs the private slots in the order declared here, with init before each test function
// and before each row of its _data table. Tests share nothing but m_dir, and that is renewed every
// time, so one can be run alone or moved. A _data slot feeds the test of the same name and has to
// keep exactly that name.
class ProjectFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void roundTripKeepsEverything();
    void fileLayout();
    void newProjectDefaults();
    void clearKeepsInformation();
    void floorsSavedInListOrder();
    void rowsFindTheirRoomsAgain();
    void shellIsToldOfLoadedMethods();
    void versionMismatch_data();
    void versionMismatch();
    void damagedFile_data();
    void damagedFile();
    void refusedFileKeepsTheProject_data();
    void refusedFileKeepsTheProject();
    void fileReadAheadLoadsAsTheFileReadAtOnce();
    void saveAfterAReadAheadIsWhatLoads();
    void damagedProjectNumbersAreReplaced_data();
    void damagedProjectNumbersAreReplaced();
    void realsOfAnotherTypeOrJunk_data();
    void realsOfAnotherTypeOrJunk();
    void textsTooLongForTheFileAreCut();
    void damagedItemsAreNamed();
    void damagedPartsAreNamedInOneMessage_data();
    void damagedPartsAreNamedInOneMessage();
    void itemsKeptUnreadReadAsWhenOpened();
    void unreadItemsOutliveTheFloorsOtherRooms();
    void itemsAskedForOnManyThreadsAtOnce();
    void unwritableFileIsReported();
    void legacyTextsAreReadInTheCodePage();
    void valueBeyondTheFileIsNamed();
    void backgroundSaveWritesWhatSaveWrites_data();
    void backgroundSaveWritesWhatSaveWrites();
    void saveWaitsForTheBackgroundSave();
    void staleTemporariesGoAtProjectSave_data();
    void staleTemporariesGoAtProjectSave();
    void autoSaveFollowsSaveSettings();
    void germanLocaleSavesCNumbers();
    void savedBytesMatchReference();
    void reopenedProjectSavesTheSameBytes_data();
    void reopenedProjectSavesTheSameBytes();

private:
    // Set by init and empty before it, so Path can be used only inside a test. The name is
    // resolved against the folder of the current run.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString Path(const char* name) const { return m_dir->filePath(name); }
};

void ProjectFileTest::init()
{
    // Assigning the new folder destroys the one of the previous run, and a QTemporaryDir removes
    // its folder with all contents when destroyed. A file left by one data row therefore cannot
    // make the next row pass, though both use the same file name.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void ProjectFileTest::roundTripKeepsEverything()
{
    const QString path = Path("sample.csp");
    const QStringList saved = SaveSample(path);
    QVERIFY(!saved.isEmpty());

    CProject project;
    // The sink collects the messages the load would show. An intact file has to load without one,
    // so the list is checked for being empty right after the load.
    ScriptedMessageSink sink;
    QVERIFY(project.LoadProject(path));
    QVERIFY(sink.messages.isEmpty());
    QCOMPARE(project.m_szFilePath, path);
    // The sample's dump was taken with sorted rows; without sorting here the row lines could
    // differ in order alone.
    project.SortRowList();
    const QStringList loaded = DumpProject(project);
    for (qsizetype i = 0; i < qMin(saved.size(), loaded.size()); ++i)
        QCOMPARE(loaded[i], saved[i]);
    // The lengths are compared only after the lines: if a line is missing, the loop above has
    // already stopped at the first place where the two dumps part, which says more than two
    // differing numbers.
    QCOMPARE(loaded.size(), saved.size());
    // Saved again, the file holds the same keys with the same values.
    const QString again = Path("again.csp");
    QVERIFY(project.SaveProject(again));
    // The two files are compared as trees of keys and values, read straight from the store without
    // a project in between.
    CIDPEx first, second;
    QVERIFY(first.Load(path));
    QVERIFY(second.Load(again));
    QVERIFY(*first.Node() == *second.Node());
    // The loads are real: every room has a cooling peak and a heating load.
    QVERIFY(ParseLeadingNumber(project.m_arFloor[1]->m_RoomList[1]->m_szLoad) > 0.0);
    QVERIFY(ParseLeadingNumber(project.m_arFloor[1]->m_RoomList[1]->m_szHeatLoad) > 0.0);
}

void ProjectFileTest::fileLayout()
{
    const QString path = Path("layout.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    // The layout is read by the codec script, which needs python3, and not through CIDPEx. Without
    // python3 the test counts as skipped; the save above has been checked by then.
    if (!KeyedTreeCodecAvailable())
        QSKIP("python3 is not installed");
    const std::optional<QJsonObject> dump = KeyedTreeCodecDump(path);
    QVERIFY(dump);
    const QJsonObject& root = *dump;

    // Together the three lists name all 38 keys at the root: 17 texts, 19 integers and 2 reals. A
    // new root key has to be added to the list of its type, or the comparison below fails.
    const QStringList texts = {"VER", "ProjectName", "ProjectSite", "m_szSurName", "m_szNation", "m_szJobTitle",
                               "m_szLabel", "m_szLocation", "m_szSummeryDry", "m_szSummeryWet", "m_szWinterDry",
                               "m_szWinterWet", "m_szPress", "m_szVelocity", "m_szLongitude", "m_szLatitude",
                               "Control"};
    const QStringList integers = {"m_nSelection", "m_nLoadCalculation", "m_bLoad", "m_bSelect", "m_bIUGroup",
                                  "m_bOUSelect", "m_bPipeDraw", "m_bControlSelct", "m_bElectricDraw", "m_bResult",
                                  "m_bEnd", "m_nTempDegree", "m_nUnit", "m_bPrintPrice", "m_nLabelLoad",
                                  "m_nUnitIndex", "RowListContent", "UnitSystem", "Building"};
    const QStringList reals = {"m_dbCoolTemp", "m_dbHeatTemp"};
    QStringList expected = texts + integers + reals;
    // The children of a node are saved in the order of their names, capital letters before small
    // ones, so "VER" stands ahead of "m_bLoad". The lists above are grouped by type and have to be
    // sorted the same way before they are compared.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(ChildNames(root), expected);

    for (const QString& key : texts) {
        const QByteArray value = Value(Child(root, key));
        // Even an empty text is two zero bytes, so a value shorter than two bytes is not a text as
        // the file keeps it.
        QVERIFY2(value.size() >= 2 && value.endsWith('\0'), qPrintable(key));
    }
    for (const QString& key : integers)
        QVERIFY2(Value(Child(root, key)).size() == 4, qPrintable(key));
    for (const QString& key : reals)
        QVERIFY2(Value(Child(root, key)).size() == 8, qPrintable(key));

    QCOMPARE(Value(Child(root, "VER")), TextValue("ZT1.0"));
    QCOMPARE(Value(Child(root, "m_szSummeryDry")), TextValue("33.5"));
    QCOMPARE(Value(Child(root, "m_bControlSelct")), IntValue(1));
    // No controllers' part is registered with the sample project, and still the key is there, with
    // an empty text. ReferenceControlChoice is the counterpart that fills it.
    QCOMPARE(Value(Child(root, "Control")), TextValue(""));
    QCOMPARE(Value(Child(root, "UnitSystem")), IntValue(0));
    // A list keeps its count as the value of its own node and its entries as the children. Here
    // Building is 2 and holds "0" and "1", each of which has its own index as its text.
    QCOMPARE(Value(Child(root, "Building")), IntValue(2));
    QCOMPARE(ChildNames(Child(root, "Building")), QStringList({"0", "1"}));
    QCOMPARE(Value(Child(Child(root, "Building"), "1")), TextValue("1"));

    const QJsonObject rows = Child(root, "RowListContent");
    QCOMPARE(Value(rows), IntValue(6));
    QCOMPARE(ChildNames(rows), QStringList({"Row0", "Row1", "Row2", "Row3", "Row4", "Row5"}));
    const QJsonObject row = Child(rows, "Row0");
    // The row's m_szRoomName holds the room's number and not its name, which would be "Room 0-0".
    // Loading uses this number together with the floor's name to find the room again, as
    // rowsFindTheirRoomsAgain shows.
    QCOMPARE(Value(Child(row, "m_szRoomName")), TextValue("1001"));
    QCOMPARE(Value(Child(row, "m_szFloorName")), TextValue("Floor1"));
    QCOMPARE(Value(Child(row, "Unit")), TextValue(""));
    QCOMPARE(ChildNames(Child(row, "Unit")),
             QStringList({"m_nFanSpeed", "m_nStyle", "m_szCapacityCoolLoad", "m_szCapacityHeatLoad",
                          "m_szCapacitySCoolLoad", "m_szContents", "m_szModel", "m_szProductName",
                          "m_szRefrigerant"}));
    QCOMPARE(Value(Child(Child(row, "Unit"), "m_szModel")), TextValue("IU-0"));
    QCOMPARE(Value(Child(Child(row, "Unit"), "m_nStyle")), IntValue(2));

    const QJsonObject floor = Child(Child(root, "Building"), "0");
    // The rooms are not direct children of the floor. They hang below RoomNum, whose value is
    // their count, so a room's key reads Building\\0\\RoomNum\\1.
    QCOMPARE(ChildNames(floor), QStringList({"RoomNum", "m_nFloorNo", "m_szArea", "m_szName"}));
    QCOMPARE(Value(Child(floor, "RoomNum")), IntValue(2));
    const QJsonObject room = Child(Child(floor, "RoomNum"), "1");
    QCOMPARE(Value(Child(Child(floor, "RoomNum"), "1")), TextValue("1"));
    QCOMPARE(ChildNames(room), QStringList({"Detail", "EstimateNum", "m_bLoadCalculate", "m_nRoomNo", "m_szArea",
                                            "m_szDryTemp", "m_szHeatLoad", "m_szHeight", "m_szLoad",
                                            "m_szRoomName", "m_szRoomNo", "m_szSensibleLoad", "m_szWetTemp"}));
    QCOMPARE(Value(Child(room, "m_nRoomNo")), IntValue(1002));
    QCOMPARE(Value(Child(room, "EstimateNum")), TextValue(""));
    QCOMPARE(ChildNames(Child(room, "EstimateNum")), QStringList({"m_szArea", "m_szHeatIndex", "m_szIndex"}));
    const QJsonObject detail = Child(room, "Detail");
    QCOMPARE(Value(detail), IntValue(12));
    // Only the number of names and one of the last are checked. In name order Item10 and Item11
    // stand before Item2, so a list written out in counting order would not match.
    QCOMPARE(ChildNames(detail).size(), 12);
    QVERIFY(ChildNames(detail).contains("Item11"));
    const QJsonObject people = Child(detail, "Item4");
    QCOMPARE(ChildNames(people), QStringList({"Time", "m_szBodyCount", "nStyle"}));
    QCOMPARE(Value(Child(people, "nStyle")), IntValue(kItemBody));
    const QByteArray time = Value(Child(people, "Time"));
    // The schedule is one text with two decimals and a comma after each hour, the last one
    // included, hence 24 commas for 24 hours. The value is padded with zeros like every text, so
    // the checks for the end and the count go through constData, which stops at the first zero.
    QVERIFY(time.startsWith("12.50,12.50,"));
    QVERIFY(QByteArray(time.constData()).endsWith(','));
    QCOMPARE(QByteArray(time.constData()).count(','), 24);
    QCOMPARE(ChildNames(Child(detail, "Item11")),
             QStringList({"m_szFrequencyHourly", "m_szHourPeople", "m_szInflitratedAirVolumn", "nStyle"}));
}

void ProjectFileTest::newProjectDefaults()
{
    const QString path = Path("new.csp");
    {
        CProject project;
        QVERIFY(project.SaveProject(path));
    }
    CProject project;
    // Changed first so that the check of the name proves it was read from the file and not merely
    // left as the constructor set it.
    project.m_szProjectName = "changed";
    QVERIFY(project.LoadProject(path));
    QCOMPARE(project.m_szProjectName, QString("New Project"));
    QCOMPARE(project.m_szLocation, QString("GuangZhou"));
    QCOMPARE(project.m_szNation, QString("China"));
    QCOMPARE(project.m_szPress, QString("98503"));
    QCOMPARE(project.m_szVelocity, QString("0.7"));
    QCOMPARE(project.m_szLongitude, QString("113"));
    QCOMPARE(project.m_szLatitude, QString("23"));
    QCOMPARE(project.m_dbCoolTemp, 19.0);
    QCOMPARE(project.m_dbHeatTemp, 20.0);
    QCOMPARE(project.m_nLoadCalculation, 1);
    // Four flags checked in one sum, which is 0 as long as none of them is set.
    QCOMPARE(project.m_bLoad + project.m_bSelect + project.m_bEnd + project.m_bControlSelct, 0);
    QVERIFY(project.m_arFloor.isEmpty());
    QVERIFY(project.m_RowList.isEmpty());
}

void ProjectFileTest::clearKeepsInformation()
{
    CProject project;
    BuildSampleProject(project);
    project.m_szFilePath = "somewhere.csp";
    QList<ProjectNotice> notices;
    // The returned object is kept for the whole test because it stands for the subscription. The
    // notices are compared as a full list, so their order counts and so does a notice sent twice.
    const auto listening = project.Notices().Listen([&notices](ProjectNotice notice) { notices << notice; });
    project.Clear();
    QCOMPARE(notices, QList<ProjectNotice>({ProjectNotice::SystemsRemoved, ProjectNotice::Cleared}));
    // Kept are the project's description, the pressure and the chosen unit index. Reset are the
    // design temperatures, here from 33.5 back to 35, the load method, the step flags, the path
    // and everything built from floors and rows.
    QCOMPARE(project.m_szProjectName, QString("Harbour Office"));
    QCOMPARE(project.m_szPress, QString("101000"));
    QCOMPARE(project.m_nUnitIndex, 2);
    QCOMPARE(project.m_szSummeryDry, QString("35"));
    QCOMPARE(project.m_nLoadCalculation, 1);
    QCOMPARE(project.m_nUnit, 0);
    QCOMPARE(project.m_bLoad, 0);
    QVERIFY(project.m_szFilePath.isEmpty());
    QVERIFY(project.m_arFloor.isEmpty());
    QVERIFY(project.m_RowList.isEmpty());
}

void ProjectFileTest::floorsSavedInListOrder()
{
    const QString path = Path("order.csp");
    {
        CProject project;
        // Numbered against the list order, 2 before 1, because with ascending numbers a save that
        // sorted the floors by number would give the same file.
        for (int number : {2, 1}) {
            auto* floor = new CFloor;
            floor->m_nFloorNo = number;
            floor->m_szName = FormatC("Level %d", number);
            project.m_arFloor.append(floor);
        }
        QVERIFY(project.SaveProject(path));
    }
    CIDPEx store;
    QVERIFY(store.Load(path));
    int number = 0;
    // The number in the key is the floor's position in the list and not its floor number, so
    // position 0 is expected to hold floor number 2.
    QVERIFY(store.GetInt("Building\\0\\m_nFloorNo", number));
    QCOMPARE(number, 2);
    CProject project;
    QVERIFY(project.LoadProject(path));
    QCOMPARE(project.m_arFloor[0]->m_szName, QString("Level 2"));
    QCOMPARE(project.m_arFloor[1]->m_szName, QString("Level 1"));
}

void ProjectFileTest::rowsFindTheirRoomsAgain()
{
    const QString path = Path("rows.csp");
    {
        CProject project;
        CFloor* floor = AddFloor();
        CRoom* room = floor->AddRoom();
        room->m_szRoomName = "Lobby"; // a name, not the number the rows look rooms up by
        // Makes the first of the three rows that will share one floor name and one room number. On
        // loading, all three have to end at this room, though each was made for a different one.
        project.SetRoomRowCount(room, 1);
        // A room number twice on the floor, and a second floor of the same name: the first room
        // in floor and room order takes every row naming it.
        CRoom* twin = floor->AddRoom();
        twin->m_szRoomNo = room->m_szRoomNo;
        project.SetRoomRowCount(twin, 1);
        CFloor* namesake = AddFloor();
        namesake->m_szName = floor->m_szName;
        namesake->AddRoom()->m_szRoomNo = room->m_szRoomNo;
        project.SetRoomRowCount(namesake->m_RoomList[0], 1);
        // Its room and floor texts match nothing in the project, so the search finds no room. Such
        // a row must be kept with its texts and a null room, not dropped or attached to some other
        // room.
        auto* stray = new CRowData; // a drawn unit's row belongs to no room
        stray->m_szRoomName = "Room1";
        stray->m_szFloorName = "1";
        project.m_RowList.append(stray);
        QVERIFY(project.SaveProject(path));
    }
    CProject project;
    QVERIFY(project.LoadProject(path));
    QCOMPARE(project.m_RowList.size(), 4);
    CRoom* room = project.m_arFloor[0]->m_RoomList[0];
    const QList<CRowData*> roomRows = project.m_RowList.first(3);
    for (const CRowData* row : roomRows) {
        QCOMPARE(row->m_pRoom, room);
        QCOMPARE(row->m_Unit.m_pRoom, room);
    }
    // The link has to hold in both directions: the rows point to the room, and the room lists the
    // same rows in the order of the project's list. The two other rooms with that number are left
    // without rows.
    QCOMPARE(room->m_RowList, roomRows);
    QVERIFY(project.m_arFloor[0]->m_RoomList[1]->m_RowList.isEmpty());
    QVERIFY(project.m_arFloor[1]->m_RoomList[0]->m_RowList.isEmpty());
    QVERIFY(!project.m_RowList[3]->m_pRoom);
    QCOMPARE(project.m_RowList[3]->m_szRoomName, QString("Room1"));
}

void ProjectFileTest::shellIsToldOfLoadedMethods()
{
    const QString path = Path("shell.csp");
    RecordingShell shell;
    SetProjectShell(&shell);
    {
        CProject project;
        project.m_nSelection = 2;
        project.m_nLoadCalculation = 0;
        QVERIFY(project.SaveProject(path));
    }
    QCOMPARE(shell.saves, 1);
    CProject project;
    QVERIFY(project.LoadProject(path));
    // Detached before the remaining comparisons, because a failing QCOMPARE leaves the function at
    // once and the shell is a local object.
    SetProjectShell(nullptr);
    QCOMPARE(project.m_nSelection, 2);
    // The shell is not handed the stored numbers themselves: a stored selection of 2 arrives as 0
    // and a stored load method of 0 as 1. Each call comes exactly once for the load and none for
    // the save, as both lists have a single entry.
    QCOMPARE(shell.drawDirect, QList<int>({0}));
    QCOMPARE(shell.checkLoad, QList<int>({1}));
}

void ProjectFileTest::versionMismatch_data()
{
    // "present" false means the VER key is taken out of the file altogether; the version text is
    // then not used.
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("present");
    QTest::newRow("other version") << "ZT2.0" << true;
    QTest::newRow("lower case") << "zt1.0" << true;
    QTest::newRow("missing") << "" << false;
}

void ProjectFileTest::versionMismatch()
{
    QFETCH(QString, version);
    QFETCH(bool, present);
    const QString path = Path("version.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    {
        CIDPEx store;
        QVERIFY(store.Load(path));
        if (present) {
            store.SetString("VER", version);
        } else {
            // The key is dropped by building a second tree from all the other root keys. Only the
            // root values are copied, not what hangs below them, so this file says 2 floors and
            // contains none. The test still expects the version message alone, which shows that
            // the version is judged before the counts.
            CIDPEx copy;
            for (int i = 0; i < store.Node()->ChildCount(); ++i) {
                const QString name = store.Node()->ChildName(i);
                if (name != "VER")
                    copy.SetData(name, store.Node()->Child(i)->Value());
            }
            QVERIFY(copy.Save(path));
        }
        if (present)
            QVERIFY(store.Save(path));
    }
    CProject project;
    ScriptedMessageSink sink;
    QVERIFY(!project.LoadProject(path));
    // The comparison of versions is exact, so "zt1.0" is refused like "ZT2.0". One message is
    // expected and no second one about the contents.
    QCOMPARE(sink.messages, QStringList({"Data file Version Incorrect"}));
    QVERIFY(project.m_szFilePath.isEmpty());
    QVERIFY(project.m_arFloor.isEmpty());
    QVERIFY(project.m_RowList.isEmpty());
    QCOMPARE(project.m_szProjectName, QString("New Project"));
}

void ProjectFileTest::damagedFile_data()
{
    // "key" and "count" overwrite a stored count, "stray" adds a child, and a row may use both.
    // With both empty the test writes a file that is no project file at all. The sample behind the
    // numbers has 2 floors with 2 rooms each, 12 items in a room, 6 rows and no system.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("stray");   // a child the count does not know of
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a project file") << "" << 0 << "" << "It is not a project file.";
    QTest::newRow("negative floor count") << "Building" << -1 << "" << "The floors and rooms in it are damaged.";
    QTest::newRow("floor count beyond any node") << "Building" << 40000 << "" << "The floors and rooms in it are damaged.";
    QTest::newRow("room count") << "Building\\1\\RoomNum" << -7 << "" << "The floors and rooms in it are damaged.";
    QTest::newRow("item count") << "Building\\0\\RoomNum\\1\\Detail" << 99999 << "" << "The floors and rooms in it are damaged.";
    QTest::newRow("row count") << "RowListContent" << -3 << "" << "The indoor-unit rows in it are damaged.";
    QTest::newRow("system count") << "UnitSystem" << INT_MAX << "" << "The refrigerant systems in it are damaged.";
    // Counts that disagree with the children present.
    QTest::newRow("floor count above the floors") << "Building" << 3 << "" << "The floors and rooms in it are damaged.";
    // A count that is too small is refused as well. Reading just one of two floors would otherwise
    // succeed without a word, and the next save would lose the second floor for good.
    QTest::newRow("floor count cut short") << "Building" << 1 << "" << "The floors and rooms in it are damaged.";
    QTest::newRow("room count above the rooms") << "Building\\0\\RoomNum" << 3 << "" << "The floors and rooms in it are damaged.";
    QTest::newRow("room count cut short") << "Building\\1\\RoomNum" << 1 << "" << "The floors and rooms in it are damaged.";
    QTest::newRow("item count above the items") << "Building\\0\\RoomNum\\1\\Detail" << 13 << "" << "The floors and rooms in it are damaged.";
    QTest::newRow("row count above the rows") << "RowListContent" << 7 << "" << "The indoor-unit rows in it are damaged.";
    QTest::newRow("row count cut short") << "RowListContent" << 5 << "" << "The indoor-unit rows in it are damaged.";
    QTest::newRow("system count above the systems") << "UnitSystem" << 1 << "" << "The refrigerant systems in it are damaged.";
    QTest::newRow("stray floor") << "" << 0 << "Building\\5" << "The floors and rooms in it are damaged.";
    QTest::newRow("stray row") << "" << 0 << "RowListContent\\Row6" << "The indoor-unit rows in it are damaged.";
    // The count below Detail still says 12 while the node now has 13 children. The damage lies
    // three levels down, in an item, and is found on loading although the items themselves are
    // read later.
    QTest::newRow("stray item") << "" << 0 << "Building\\1\\RoomNum\\0\\Detail\\Item99" << "The floors and rooms in it are damaged.";
    // Floors and rows are read side by side; the floors' damage is named first.
    QTest::newRow("damaged rows and floors") << "RowListContent" << -3 << "Building\\5" << "The floors and rooms in it are damaged.";
}

void ProjectFileTest::damagedFile()
{
    QFETCH(QString, key);
    QFETCH(int, count);
    QFETCH(QString, stray);
    QFETCH(QString, reason);
    const QString path = Path("damaged.csp");
    if (key.isEmpty() && stray.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(300, 'x'));
    } else {
        QVERIFY(!SaveSample(path).isEmpty());
        CIDPEx store;
        QVERIFY(store.Load(path));
        // SetInt replaces the value of the node and leaves its children, which is what makes count
        // and contents disagree: Building set to 3 still has only the floors 0 and 1.
        if (!key.isEmpty())
            store.SetInt(key, count);
        if (!stray.isEmpty())
            store.SetString(stray, QString());
        QVERIFY(store.Save(path));
    }
    CProject project;
    ScriptedMessageSink sink;
    QVERIFY(!project.LoadProject(path));
    // The message names the file that could not be read, and why.
    QCOMPARE(sink.messages, QStringList({"File open failed\n" + path + "\n" + reason}));
    QVERIFY(project.m_szFilePath.isEmpty());
    QVERIFY(project.m_arFloor.isEmpty());
    QVERIFY(project.m_RowList.isEmpty());
}

void ProjectFileTest::refusedFileKeepsTheProject_data()
{
    // Each kind is turned into a file, or into something that is not a file, by the branches of
    // the test. "missing" has no branch, as nothing is created for it. A %1 in the reason stands
    // for a byte position known only once the sample has been saved.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "fifo" << "It is not a regular file.";
    QTest::newRow("folder") << "folder" << "It is not a regular file.";
    QTest::newRow("device") << "device" << "It is not a regular file.";
    QTest::newRow("link to itself") << "loop" << "It is not a regular file.";
    QTest::newRow("missing") << "missing" << "The file does not exist.";
    QTest::newRow("too large") << "large" << "The file is too large.";
    QTest::newRow("short") << "short" << "It is not a project file.";
    QTest::newRow("newer version") << "newer" << "It was written by a newer version of the program.";
    QTest::newRow("header alone") << "header" << "The file is cut short or damaged at byte 23.";
    QTest::newRow("cut short") << "cut" << "The file is cut short or damaged at byte %1.";
    QTest::newRow("bytes left over") << "longer" << "The file is cut short or damaged at byte %1.";
}

void ProjectFileTest::refusedFileKeepsTheProject()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString sample = Path("sample.csp");
    QVERIFY(!SaveSample(sample).isEmpty());
    QFile sampleFile(sample);
    QVERIFY(sampleFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = sampleFile.readAll();
    const QString path = Path("refused.csp");
    // The file object lives only inside the lambda, so the contents are flushed and the file
    // closed before the project opens it.
    auto write = [&](const QByteArray& contents) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    };
    if (kind == "fifo") {
        // Opening a pipe for reading waits until someone opens it for writing, and nobody does
        // here. The load has to look at the kind of file first, or this row would hang instead of
        // failing.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "device") {
        // A link to /dev/zero, which can be read without ever reaching an end, so no check of the
        // contents or of an end of file could stop the reading.
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "loop") {
        QVERIFY(QFile::link(path, path));
    } else if (kind == "large") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The sample's own bytes stand at the front and the file is then stretched to 65 MiB, so
        // the size is what the load has to object to.
        QVERIFY(file.resize(65 * 1024 * 1024));
    } else if (kind == "short") {
        write(bytes.left(20));
    } else if (kind == "newer") {
        QByteArray newer = bytes;
        // The byte at offset 21 belongs to the header, and with the value 2 in it the file is
        // taken as one of a newer program. The rest of the sample stays as it was.
        newer[21] = 2;
        write(newer);
    } else if (kind == "header") {
        write(bytes.left(23));
    } else if (kind == "cut") {
        // Cut inside the last value: the root's sizes promise bytes that are not there.
        write(bytes.left(bytes.size() - 3));
        // The position named is where the bytes ran out, which is the length of the shortened
        // file.
        reason = reason.arg(bytes.size() - 3);
    } else if (kind == "longer") {
        write(bytes + QByteArray(5, char(0xB7)));
        // Here the position is the length of the sample: its tree ends there and the five added
        // bytes begin. Bytes after a complete tree are refused too.
        reason = reason.arg(bytes.size());
    }
    // Read at once, and read ahead on a thread of its own.
    for (const bool ahead : {false, true}) {
        // A new project and a new sink in each pass, so that the single message expected belongs
        // to this load. Reading ahead must not report anything itself; the message comes once,
        // when the project is asked to load.
        CProject project;
        project.m_szProjectName = "Unsaved Work";
        project.m_arFloor.append(new CFloor);
        ScriptedMessageSink sink;
        if (ahead)
            project.ReadFileAhead(path);
        QVERIFY(!project.LoadProject(path));
        QCOMPARE(sink.messages, QStringList({"File open failed\n" + path + "\n" + reason}));
        // Nothing of the open project was given up for a file that could not be read.
        QCOMPARE(project.m_szProjectName, QString("Unsaved Work"));
        // This is the difference from damagedFile: there the tree can be read and its contents are
        // wrong, and the project ends empty. Here the tree cannot be read at all, and the open
        // project stays as it was, with its name and its one floor.
        QCOMPARE(project.m_arFloor.size(), 1);
    }
}

void ProjectFileTest::fileReadAheadLoadsAsTheFileReadAtOnce()
{
    const QString path = Path("sample.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    CProject atOnce;
    QVERIFY(atOnce.LoadProject(path));
    atOnce.SortRowList();

    CProject ahead;
    ScriptedMessageSink sink;
    ahead.ReadFileAhead(path);
    QVERIFY(ahead.LoadProject(path));
    QVERIFY(sink.messages.isEmpty());
    ahead.SortRowList();
    QCOMPARE(DumpProject(ahead), DumpProject(atOnce));
    // FileImage stands for the bytes the project last read or wrote, ProjectImage for the bytes a
    // save would write now. Both have to come out the same whichever way the file was read.
    QCOMPARE(ahead.FileImage(), atOnce.FileImage());
    QCOMPARE(ahead.ProjectImage(), atOnce.ProjectImage());

    // Where no thread can be had, the file is read ahead here and now, to the same project.
    CProject readHere;
    {
        NoNewThreads noThreads;
        // Checks that the guard really keeps threads from starting; otherwise this part would pass
        // without testing anything. The guard ends with the block, so the load that follows runs
        // under normal conditions.
        QVERIFY(noThreads.Refused());
        readHere.ReadFileAhead(path);
    }
    QVERIFY(readHere.LoadProject(path));
    QVERIFY(sink.messages.isEmpty());
    readHere.SortRowList();
    QCOMPARE(DumpProject(readHere), DumpProject(atOnce));

    // A file read ahead under another name is not the one asked for.
    const QString other = Path("other.csp");
    // An empty project is written to the other file, so a load that used the wrong contents would
    // show as "New Project" with no floors in place of "Harbour Office" with two.
    CProject empty;
    QVERIFY(empty.SaveProject(other));
    CProject asked;
    asked.ReadFileAhead(other);
    QVERIFY(asked.LoadProject(path));
    QCOMPARE(asked.m_szProjectName, QStringLiteral("Harbour Office"));
    QCOMPARE(asked.m_arFloor.size(), 2);
}

// A save between the reading ahead and the load may write that very file: the load reads what
// the save wrote.
void ProjectFileTest::saveAfterAReadAheadIsWhatLoads()
{
    const QString path = Path("sample.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    CProject project;
    QVERIFY(project.LoadProject(path));
    for (const bool background : {false, true}) {
        const QString name = background ? QStringLiteral("Saved Behind") : QStringLiteral("Saved");
        // The file is read ahead with its old contents before the save replaces them. If the load
        // took those bytes, the name would be "Harbour Office" in the first pass and "Saved" in
        // the second, not the name just written.
        project.ReadFileAhead(path);
        project.m_szProjectName = name;
        if (background) {
            bool written = false;
            project.SaveProjectInBackground(path, [&written](bool ok) { written = ok; });
            // WaitForSaves returns only after the result has been handed to the callback, so
            // "written" can be checked on the next line without running the event loop.
            project.WaitForSaves();
            QVERIFY(written);
        } else {
            QVERIFY(project.SaveProject(path));
        }
        // Changed after the save so that the name found after loading cannot be the one still in
        // memory.
        project.m_szProjectName = QStringLiteral("Edited after");
        QVERIFY(project.LoadProject(path));
        QCOMPARE(project.m_szProjectName, name);
    }
}

void ProjectFileTest::damagedProjectNumbersAreReplaced_data()
{
    // "real" selects which of the last two columns is used: the number for a key stored as a real,
    // the text for a key stored as a text. The rows cover values that are not finite and others
    // that are finite but out of range, such as 1e300 or -300 degrees.
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("real");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("NaN cooling temperature") << "m_dbCoolTemp" << true << qQNaN() << "";
    QTest::newRow("infinite heating temperature") << "m_dbHeatTemp" << true << -qInf() << "";
    QTest::newRow("heating temperature no room has") << "m_dbHeatTemp" << true << 1e300 << "";
    QTest::newRow("NaN summer dry-bulb") << "m_szSummeryDry" << false << 0.0 << "nan";
    QTest::newRow("infinite winter wet-bulb") << "m_szWinterWet" << false << 0.0 << "-inf";
    QTest::newRow("summer wet-bulb beyond the reals") << "m_szSummeryWet" << false << 0.0 << "1e400";
    QTest::newRow("winter dry-bulb no climate has") << "m_szWinterDry" << false << 0.0 << "-300";
    QTest::newRow("latitude not a number") << "m_szLatitude" << false << 0.0 << "inf";
    QTest::newRow("pressure not a number") << "m_szPress" << false << 0.0 << "NaN";
}

void ProjectFileTest::damagedProjectNumbersAreReplaced()
{
    QFETCH(QString, key);
    QFETCH(bool, real);
    QFETCH(double, value);
    QFETCH(QString, text);
    const QString path = Path("damaged.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    {
        CIDPEx store;
        QVERIFY(store.Load(path));
        if (real)
            store.SetDouble(key, value);
        else
            store.SetString(key, text);
        QVERIFY(store.Save(path));
    }
    CProject project;
    // Cleared first to learn the values the project holds before the load, which are the ones a
    // damaged key must leave in place. For the summer dry-bulb that is 35, while the sample's file
    // says 33.5.
    project.Clear();
    const QStringList clearedTexts{project.m_szSummeryDry, project.m_szSummeryWet, project.m_szWinterDry,
                                   project.m_szWinterWet, project.m_szPress, project.m_szLatitude};
    const double cooling = project.m_dbCoolTemp;
    const double heating = project.m_dbHeatTemp;
    ScriptedMessageSink sink;
    QVERIFY(project.LoadProject(path));
    QCOMPARE(sink.messages, QStringList{"These values in the file were damaged and have been replaced: " + key});
    // The damaged value is replaced by the one the project had, as for a missing key; the others
    // are the file's.
    const QStringList sampleTexts{"33.5", "22", "3", "1.5", "101000", "38.7"};
    // sampleTexts, keys, texts and clearedTexts are read with one index, so their order has to
    // stay the same. The loop expects the cleared value at the damaged key and the file's value at
    // the five others.
    const QStringList keys{"m_szSummeryDry", "m_szSummeryWet", "m_szWinterDry", "m_szWinterWet", "m_szPress",
                           "m_szLatitude"};
    const QStringList texts{project.m_szSummeryDry, project.m_szSummeryWet, project.m_szWinterDry,
                            project.m_szWinterWet, project.m_szPress, project.m_szLatitude};
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(texts[i], keys[i] == key ? clearedTexts[i] : sampleTexts[i]);
    QCOMPARE(project.m_dbCoolTemp, key == "m_dbCoolTemp" ? cooling : 24.5);
    QCOMPARE(project.m_dbHeatTemp, key == "m_dbHeatTemp" ? heating : 21.25);
    // The project differs from its file: a save writes the sound value.
    QVERIFY(project.ProjectImage() != project.FileImage());
}

// Every real the project reads follows one rule: a number stored with another numeric type is
// the number it is where it is in range; anything else keeps the value and is named.
void ProjectFileTest::realsOfAnotherTypeOrJunk_data()
{
    // "read" is the text the test builds from what was loaded: cooling and heating temperature,
    // then a pipe length or a height if the key names one. "told" is the full message, and empty
    // means that no message may appear.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("told");
    const QString replaced = "These values in the file were damaged and have been replaced: ";
    const QString network = "Damaged parts of the refrigerant systems in the file have been left out or replaced:\n"
                            "System 0: Damaged pipe lengths or positions replaced at nodes: ";
    // Equipment is counted from 0 in the keys and from 1 in the messages, so damage at Equipment1
    // is reported for node 2.
    const QString node = "UnitSystem\\System0\\EquipmentAr\\Equipment";
    QTest::newRow("cooling temperature as the integer 20")
        << "m_dbCoolTemp" << StoredIntValue(20) << "20 21.25" << "";
    QTest::newRow("heating temperature as the integer -5")
        << "m_dbHeatTemp" << StoredIntValue(-5) << "24.5 -5" << "";
    // 200 is a proper number but out of range. The temperature falls back to 19, the value of a
    // new project, and not to the 24.5 the file held before.
    QTest::newRow("cooling temperature as the integer 200")
        << "m_dbCoolTemp" << StoredIntValue(200) << "19 21.25" << replaced + "m_dbCoolTemp";
    QTest::newRow("cooling temperature as a text") << "m_dbCoolTemp" << StoredTextValue("20") << "19 21.25"
                                                   << replaced + "m_dbCoolTemp";
    // Three characters are stored in 2 * (3 + 1) = 8 bytes, as many as a double has, so the width
    // alone does not tell a real from a text.
    QTest::newRow("cooling temperature as a text of a real's width")
        << "m_dbCoolTemp" << StoredTextValue("abc") << "19 21.25" << replaced + "m_dbCoolTemp";
    QTest::newRow("heating temperature empty") << "m_dbHeatTemp" << StoredTextValue("") << "24.5 20"
                                               << replaced + "m_dbHeatTemp";
    // Eight bytes of a real followed by four of an integer. The first eight would read as 22, a
    // possible temperature, but a value of the wrong length is refused as a whole.
    QTest::newRow("heating temperature of 12 bytes")
        << "m_dbHeatTemp" << (StoredRealValue(22) + StoredIntValue(1)) << "24.5 20" << replaced + "m_dbHeatTemp";
    QTest::newRow("pipe length as the integer 12") << node + "1\\PIPE\\m_dbLength" << StoredIntValue(12)
                                                   << "24.5 21.25 12" << "";
    // A text is not taken as a number even if it spells one: the length becomes 3 and not 12, and
    // the node is named.
    QTest::newRow("pipe length as a text") << node + "1\\PIPE\\m_dbLength" << StoredTextValue("12")
                                           << "24.5 21.25 3" << network + "2";
    QTest::newRow("height as the integer 3") << node + "1\\m_Coordinate\\Z" << StoredIntValue(3)
                                             << "24.5 21.25 z3" << "";
}

void ProjectFileTest::realsOfAnotherTypeOrJunk()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, told);
    const QString path = Path("typed.csp");
    {
        CIDPEx store;
        QVERIFY(store.Load(LUMRA_TEST_DATA "/project/reference.csp"));
        // The two temperatures are set to the values the table counts on, and the key under test
        // is written after them, since it may be one of the two.
        store.SetDouble("m_dbCoolTemp", 24.5);
        store.SetDouble("m_dbHeatTemp", 21.25);
        store.SetData(key, value);
        QVERIFY(store.Save(path));
    }
    CProject project;
    ScriptedMessageSink sink;
    QVERIFY(project.LoadProject(path));
    QCOMPARE(sink.messages, told.isEmpty() ? QStringList() : QStringList{told});
    QString read = FormatC("%g %g", project.m_dbCoolTemp, project.m_dbHeatTemp);
    // Index 1 is the joint, the node the table's keys address as Equipment1.
    if (key.contains("m_dbLength"))
        read += FormatC(" %g", project.m_arSystem[0]->m_arEquipment[1]->m_Pipe.m_dbLength);
    else if (key.contains("m_Coordinate"))
        read += FormatC(" z%g", project.m_arSystem[0]->m_arEquipment[1]->m_Coordinate.z);
    QTEST(read, "read");
}

void ProjectFileTest::textsTooLongForTheFileAreCut()
{
    const QString path = Path("long.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    {
        CIDPEx store;
        // Three texts are too long: 20000 one-byte characters, 16383 two-byte characters and 17000
        // bytes in a wall's direction. The message gives the number of such texts.
        QVERIFY(store.Load(path));
        // Written raw: a text the file holds but the project could not write back.
        store.SetData("ProjectName", QByteArray(20000, 'n') + '\0');
        store.SetData("ProjectSite", QString(16383, QChar(0x0416)).toUtf8() + '\0');
        // In a room's item too: counted when the file is read, not when the item is first used.
        store.SetData("Building\\0\\RoomNum\\0\\Detail\\Item0\\m_szDirection", QByteArray(17000, 'd') + '\0');
        QVERIFY(store.Save(path));
    }
    CProject project;
    ScriptedMessageSink sink;
    QVERIFY(project.LoadProject(path));
    QCOMPARE(sink.messages, QStringList{"Texts in the file too long for a project file have been cut: 3"});
    const auto* wall = static_cast<const CParameterWall*>(project.m_arFloor[0]->m_RoomList[0]->Items()[0]);
    // The longest text kept is 16382 characters, counted as characters and not as bytes: the
    // Cyrillic text takes two bytes for each and is still cut by only one. With the padding of
    // TextValue, 16382 characters need 32766 bytes and 16383 need 32768.
    QCOMPARE(wall->m_szDirection, QString(16382, 'd'));
    QCOMPARE(project.m_szProjectName, QString(16382, 'n'));
    QCOMPARE(project.m_szProjectSite, QString(16382, QChar(0x0416)));
    // After the cutting no key is beyond the limits any more, so the project can be saved. Without
    // it the load would succeed and every later save would be refused, as in
    // valueBeyondTheFileIsNamed.
    QVERIFY(project.KeyBeyondFileLimits().isEmpty());
    QVERIFY(project.SaveProject(path));
}

// An item of an unknown kind is left out, one whose schedule does not read keeps its inputs with
// its kind's default schedule; both are named, though the room's items are read only when first
// asked for, and the project differs from its file.
void ProjectFileTest::damagedItemsAreNamed()
{
    const QString path = Path("unknown.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    {
        CIDPEx store;
        QVERIFY(store.Load(path));
        // The sample's kinds are those of the enum from the wall on, twelve in a row, and 13 is
        // none of them.
        store.SetInt("Building\\0\\RoomNum\\0\\Detail\\Item0\\nStyle", 13);    // unknown kind
        store.SetString("Building\\0\\RoomNum\\0\\Detail\\Item4\\Time", "1,2,3,"); // not 24 hours
        QVERIFY(store.Save(path));
    }
    CProject project;
    ScriptedMessageSink sink;
    QVERIFY(project.LoadProject(path));
    // Items are counted from 1 in the message, so Item0 is named as 1 and Item4 as 5. The room is
    // given with number and name. The number refers to the file and not to the list left after the
    // unknown item was dropped.
    QCOMPARE(sink.messages, QStringList{"Damaged load items in the file have been left out or replaced:\n"
                                        "1001 Room 0-0: Load items of an unknown kind, left out: 1\n"
                                        "1001 Room 0-0: Load items with a damaged schedule, given the default "
                                        "schedule: 5"});
    QCOMPARE(project.m_arFloor.size(), 2);
    const CRoom* damaged = project.m_arFloor[0]->m_RoomList[0];
    // Asking for the items is what reads them. Of twelve, the wall is gone and the others have
    // moved up by one, so the window is first and the body item, Item4 in the file, stands at
    // index 3.
    QCOMPARE(damaged->Items().size(), 11);
    QCOMPARE(damaged->Items()[0]->m_nStyle, int(kItemWindow));
    // The body item, the fifth written, with the inputs the sample gave it.
    CParameterBase* body = damaged->Items()[3];
    QCOMPARE(body->m_nStyle, int(kItemBody));
    // The item had seed 5, so its first input is 1.5 + 5 + 0.25 = 6.75. The damaged schedule must
    // not cost the item its other inputs.
    QCOMPARE(*LoadItemInputs(*body)[0].text, QString("6.75"));
    QCOMPARE(ScheduleToText(LoadItemSchedule(*body)), ScheduleToText(CParameterBody().m_dbTime));
    QCOMPARE(project.m_arFloor[0]->m_RoomList[1]->Items().size(), 12);
    QCOMPARE(project.m_RowList.size(), 6);
    QVERIFY(project.ProjectImage() != project.FileImage());
}

// Damaged parts of the reference file: what is sound is kept, what is left out or replaced is
// named, all in one message, and the project differs from its file.
void ProjectFileTest::damagedPartsAreNamedInOneMessage_data()
{
    // "keys" and "values" run in step, one stored value for each key, and "told" is the whole
    // message. The nodes of System 0 are numbered 1 to 6: outdoor unit, joint, indoor unit,
    // distributor, then two indoor units.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QByteArrayList>("values");
    QTest::addColumn<QString>("told");
    const QString systems = "Damaged parts of the refrigerant systems in the file have been left out or replaced:\n";
    const QString items = "Damaged load items in the file have been left out or replaced:\n";
    const QString node = "UnitSystem\\System0\\EquipmentAr\\Equipment";
    // Only one day is stored, which does not make a calendar, and so the message names the whole
    // year from 1 to 365 as replaced.
    QTest::newRow("calendar of one day")
        << QStringList{"UnitSystem\\System0\\Calendar\\HourFactor\\Day0"}
        << QByteArrayList{StoredTextValue("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1")}
        << systems + "System 0: Calendar days replaced by defaults: 1-365";
    // The second entry of the system's row list now names row 0 like the first and is left out as
    // entry 2. The indoor unit at node 5 was drawn for row 2, which the system no longer lists, so
    // it goes as well: one damaged number leads to two lines in the message.
    QTest::newRow("row listed twice") << QStringList{"UnitSystem\\System0\\RowList\\RowIndex1"}
                                      << QByteArrayList{StoredIntValue(0)}
                                      << systems + "System 0: Row entries naming a row listed before, left out: 2\n"
                                                   "System 0: Indoor units without their row, left out: 5";
    QTest::newRow("pipe length as a text") << QStringList{node + "1\\PIPE\\m_dbLength"}
                                           << QByteArrayList{StoredTextValue("6.25")}
                                           << systems + "System 0: Damaged pipe lengths or positions replaced at nodes: 2";
    QTest::newRow("height of 5000 m") << QStringList{node + "2\\m_Coordinate\\Z"}
                                      << QByteArrayList{StoredRealValue(5000)}
                                      << systems + "System 0: Damaged pipe lengths or positions replaced at nodes: 3";
    // Equipment5 is the last indoor unit, named as node 6. A negative count of bends becomes 0,
    // while damaged lengths and positions have a line of their own.
    QTest::newRow("bends -1") << QStringList{node + "5\\PIPE\\m_nBowCount"} << QByteArrayList{StoredIntValue(-1)}
                              << systems + "System 0: Damaged fitting counts replaced by 0 at nodes: 6";
    // The distributor is Equipment3 and hence node 4. The stored text spells a number, and is
    // refused because it is not stored as one.
    QTest::newRow("distributor count as a text")
        << QStringList{node + "3\\Count"} << QByteArrayList{StoredTextValue("3")}
        << systems + "System 0: Damaged distributor unit counts replaced at nodes: 4";
    QTest::newRow("item of kind 99") << QStringList{"Building\\0\\RoomNum\\0\\Detail\\Item2\\nStyle"}
                                     << QByteArrayList{StoredIntValue(99)}
                                     << items + "1001 Room 0-0: Load items of an unknown kind, left out: 3";
    QTest::newRow("item of kind -1") << QStringList{"Building\\1\\RoomNum\\1\\Detail\\Item0\\nStyle"}
                                     << QByteArrayList{StoredIntValue(-1)}
                                     << items + "2002 Room 1-1: Load items of an unknown kind, left out: 1";
    QTest::newRow("schedule of two hours")
        << QStringList{"Building\\0\\RoomNum\\1\\Detail\\Item6\\Time"} << QByteArrayList{StoredTextValue("1,2,")}
        << items + "1002 Room 0-1: Load items with a damaged schedule, given the default schedule: 7";
    // Three kinds of damage at once show the order of the message: project values, then load
    // items, then systems, with an empty line between the groups. A group without damage leaves no
    // heading behind, as the rows above show. The kind 0 is an unknown one, and 9 is no unit count
    // the distributor accepts.
    QTest::newRow("everything at once")
        << QStringList{"m_dbCoolTemp", "Building\\0\\RoomNum\\0\\Detail\\Item5\\nStyle", node + "3\\Count"}
        << QByteArrayList{StoredRealValue(qQNaN()), StoredIntValue(0), StoredIntValue(9)}
        << "These values in the file were damaged and have been replaced: m_dbCoolTemp\n\n" + items
               + "1001 Room 0-0: Load items of an unknown kind, left out: 6\n\n" + systems
               + "System 0: Damaged distributor unit counts replaced at nodes: 4";
}

void ProjectFileTest::damagedPartsAreNamedInOneMessage()
{
    QFETCH(QStringList, keys);
    QFETCH(QByteArrayList, values);
    QFETCH(QString, told);
    const QString path = Path("damaged.csp");
    {
        CIDPEx store;
        QVERIFY(store.Load(LUMRA_TEST_DATA "/project/reference.csp"));
        for (int i = 0; i < keys.size(); ++i)
            store.SetData(keys[i], values[i]);
        QVERIFY(store.Save(path));
    }
    CProject project;
    ScriptedMessageSink sink;
    QVERIFY(project.LoadProject(path));
    QCOMPARE(sink.messages, QStringList{told});
    // Whatever the damage, both systems and all six rows have to be there afterwards: only the
    // parts named in the message may be missing or changed.
    QCOMPARE(project.m_arSystem.size(), 2);
    QCOMPARE(project.m_RowList.size(), 6);
    QVERIFY(project.ProjectImage() != project.FileImage());
}

// A room's items are read when first asked for: a text of the Windows program's code page reads
// in the code page of the language of the moment the file was opened.
void ProjectFileTest::itemsKeptUnreadReadAsWhenOpened()
{
    const QString path = Path("legacy-item.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    {
        CIDPEx store;
        QVERIFY(store.Load(path));
        // The literal is split after \xFC because a hex escape takes in every hex digit that
        // follows, and the d would become part of it. The length 8 is given since the value
        // contains zeros: three characters, padded to 2 * (3 + 1) bytes.
        store.SetData("Building\\0\\RoomNum\\1\\Detail\\Item0\\m_szDirection", QByteArray("S\xFC" "d\0\0\0\0\0", 8));
        QVERIFY(store.Save(path));
    }
    CLanguage language(nullptr, QStringLiteral("English"));
    SetLanguageObject(&language);
    CProject project;
    const bool opened = project.LoadProject(path);
    // Changed between the load and the first request for the items. If the code page were looked
    // up only when the items are read, the text would come out in Cyrillic.
    language.m_szLanguage = QStringLiteral("Russian"); // in code page 1251 the bytes read "Sьd"
    const QList<CParameterBase*> items = project.m_arFloor[0]->m_RoomList[1]->Items();
    // The language object is local, so it is taken away again before the checks, each of which may
    // leave the function.
    SetLanguageObject(nullptr);
    QVERIFY(opened);
    QCOMPARE(items.size(), 12);
    QCOMPARE(static_cast<const CParameterWall*>(items[0])->m_szDirection, QString::fromUtf8("Süd"));
}

// A floor's rooms keep their unread items in one copy of the floor's bytes: a room whose
// neighbours are gone, unread, still reads its items as the file has them.
void ProjectFileTest::unreadItemsOutliveTheFloorsOtherRooms()
{
    const QString path = Path("shared.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    // Deletes the floor's first room until one is left and dumps what remains. With readFirst all
    // items are read while every room still exists, which gives the expected result. Without it
    // the last room reads its items only inside DumpProject, after its neighbours have gone.
    const auto withoutFirstRooms = [](CProject& project, bool readFirst) {
        if (readFirst)
            project.ReadKeptItems();
        CFloor& floor = *project.m_arFloor[0];
        while (floor.m_RoomList.size() > 1)
            floor.DeleteRoom(floor.m_RoomList[0]->m_szRoomNo);
        return DumpProject(project);
    };
    QStringList expected;
    {
        CProject project;
        QVERIFY(project.LoadProject(path));
        QVERIFY(project.m_arFloor[0]->m_RoomList.size() > 1);
        expected = withoutFirstRooms(project, true);
    }
    CProject project;
    QVERIFY(project.LoadProject(path));
    QCOMPARE(withoutFirstRooms(project, false), expected);
    QVERIFY(!project.m_arFloor[0]->m_RoomList[0]->Items().isEmpty());
}

// Several threads asking for one room's items at once find one list, read once.
void ProjectFileTest::itemsAskedForOnManyThreadsAtOnce()
{
    const QString path = Path("threads.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    CProject project;
    QVERIFY(project.LoadProject(path));
    CRoom* room = project.m_arFloor[0]->m_RoomList[1];
    // The vector has its full size before the threads start, and each task writes to its own
    // element, so no lock is needed here.
    std::vector<const QList<CParameterBase*>*> seen(32);
    RunInParallel(int(seen.size()), [&](int i) { seen[size_t(i)] = &std::as_const(*room).Items(); });
    // Addresses are compared and not contents: each thread has to get the very same list. Two
    // equal lists would mean that the items were read twice.
    for (const QList<CParameterBase*>* items : seen)
        QCOMPARE(items, &room->Items());
    QCOMPARE(room->Items().size(), 12);
    // A set of the pointers has 12 entries only if no item is in the list twice.
    QCOMPARE(QSet<CParameterBase*>(room->Items().cbegin(), room->Items().cend()).size(), 12);
    for (const CParameterBase* item : room->Items())
        QCOMPARE(item->m_pRoom, room);
}

void ProjectFileTest::unwritableFileIsReported()
{
    const QString path = Path("kept.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    // An ordinary file is used where the path needs a folder. The save then fails for every user,
    // while a folder without write permission would not stop an administrator.
    QFile blocker(Path("plain-file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CProject project;
    QVERIFY(!project.SaveProject(Path("plain-file") + "/project.csp"));
    // After the failed save the same project is used for a load, which has to work as if nothing
    // had happened.
    QVERIFY(project.LoadProject(path));
    QCOMPARE(project.m_arFloor.size(), 2);
}

void ProjectFileTest::legacyTextsAreReadInTheCodePage()
{
    // A name the Windows program wrote in code page 1252: read as such, and written back as UTF-8,
    // so nothing is lost at the next save.
    const QString path = Path("legacy.csp");
    QVERIFY(!SaveSample(path).isEmpty());
    {
        CIDPEx store;
        QVERIFY(store.Load(path));
        // The single byte FC is the ü of code page 1252 and is not valid UTF-8 at this place, so
        // the text can be told from one written as UTF-8.
        store.SetData("ProjectName", QByteArray("M\xFCller Haus\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 26));
        QVERIFY(store.Save(path));
    }
    CProject project;
    QVERIFY(project.LoadProject(path));
    QCOMPARE(project.m_szProjectName, QString::fromUtf8("Müller Haus"));
    QVERIFY(project.SaveProject(path));
    CIDPEx store;
    QVERIFY(store.Load(path));
    // Twelve bytes for eleven characters: the ü has become the two bytes C3 BC.
    QCOMPARE(store.Node()->FindPath(QStringLiteral("ProjectName"), false)->Value().left(12), QByteArray("M\xC3\xBCller Haus"));
}

void ProjectFileTest::valueBeyondTheFileIsNamed()
{
    CProject project;
    QVERIFY(project.KeyBeyondFileLimits().isEmpty());
    // One character more than the longest text the file takes. The save is refused as a whole, and
    // KeyBeyondFileLimits gives the key to name to the user; for a project that fits it is empty.
    project.m_szSurName = QString(16383, QLatin1Char('x'));
    QVERIFY(!project.SaveProject(Path("long.csp")));
    QCOMPARE(project.KeyBeyondFileLimits(), QStringLiteral("m_szSurName"));
}

void ProjectFileTest::backgroundSaveWritesWhatSaveWrites_data()
{
    // "file" also steers the test: the name long.csp makes it put an overlong text into the
    // project. The row with the missing folder fails when the file is written, the one with the
    // long text because of the project's own contents.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("written");
    QTest::newRow("written") << "background.csp" << true;
    QTest::newRow("folder missing") << "missing-folder/background.csp" << false;
    QTest::newRow("too long a text") << "long.csp" << false;
}

// The write runs on a worker thread; the result comes back on this thread, once, with the file
// and the project's file image as a save leaves them.
void ProjectFileTest::backgroundSaveWritesWhatSaveWrites()
{
    QFETCH(QString, file);
    QFETCH(bool, written);
    const QString path = Path(qPrintable(file));
    CProject project;
    BuildSampleProject(project);
    if (file == "long.csp")
        project.m_szSurName = QString(16383, QLatin1Char('x'));
    // Both images are taken before the save starts. After a successful save the file image must
    // equal the project's image, and after a failed one it must be what it was, so that the
    // project still counts as not saved.
    const QByteArray before = project.FileImage();
    const QByteArray image = project.ProjectImage();
    QList<bool> results;
    QList<QThread*> threads;
    project.SaveProjectInBackground(path, [&](bool saved) {
        results << saved;
        threads << QThread::currentThread();
    });
    // Runs the event loop until the result has arrived or the time is up. The wait and the
    // processing of events that follow give a second delivery the chance to show, which the
    // comparison with a one-element list would catch.
    QTRY_COMPARE(results.size(), 1);
    project.WaitForSaves();
    QCoreApplication::processEvents();
    QCOMPARE(results, QList<bool>{written});
    // The callback may touch the project and the windows without locks only because it runs on the
    // thread that asked for the save.
    QCOMPARE(threads.first(), QThread::currentThread());
    QFile saved(path);
    if (written) {
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), image);
        QCOMPARE(project.FileImage(), image);
    } else {
        QVERIFY(!saved.exists());
        QCOMPARE(project.FileImage(), before);
    }
    // Looks for files whose names go on after ".csp.", the form temporaries of a save have. None
    // may stay behind, whether the save succeeded or not.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files).filter(".csp.").size(), 0);
}

// A save begun while a background save writes waits for it and hands its result on first; the
// file holds the later save.
void ProjectFileTest::saveWaitsForTheBackgroundSave()
{
    const QString path = Path("twice.csp");
    CProject project;
    BuildSampleProject(project);
    QStringList events;
    project.SaveProjectInBackground(path, [&](bool saved) { events << (saved ? "background saved" : "background failed"); });
    // The background save was started with the old name. The later save has to be the one that
    // remains, so the two writes must not overlap or change places.
    project.m_szProjectName = "Second";
    events << (project.SaveProject(path) ? "saved" : "failed");
    QCOMPARE(events, (QStringList{"background saved", "saved"}));
    // The first result was already delivered inside SaveProject. Running the events now must not
    // deliver it again, hence the count of two.
    QCoreApplication::processEvents();
    QCOMPARE(events.size(), 2);
    CProject reread;
    QVERIFY(reread.LoadProject(path));
    QCOMPARE(reread.m_szProjectName, QStringLiteral("Second"));
}

void ProjectFileTest::staleTemporariesGoAtProjectSave_data()
{
    QTest::addColumn<bool>("background");
    QTest::newRow("save") << false;
    QTest::newRow("timed save") << true;
}

// The project's saves, on this thread or on the worker, clear what killed saves left beside the
// file, and only that.
void ProjectFileTest::staleTemporariesGoAtProjectSave()
{
    QFETCH(bool, background);
    const QString path = Path("stale.csp");
    CProject project;
    BuildSampleProject(project);
    QVERIFY(project.SaveProject(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const QDateTime past = QDateTime::currentDateTime().addSecs(-600);
    // One file looks like a temporary by name and by contents, one has a project's contents but
    // another kind of name, and one has such a name but other contents. Only the first may be
    // deleted, so both signs are needed together.
    for (const char* name : {"stale.csp.FujSaW", "stale.csp.backup", "stale.csp.QwErTy"}) {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(name).endsWith("QwErTy") ? QByteArray(100, 'x') : bytes);
        // Flushed before the time is set: bytes still buffered would be written on closing and
        // move the modification time back to now. All three files get the same age, so age does
        // not set them apart.
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    bool written = false;
    if (background) {
        project.SaveProjectInBackground(path, [&](bool result) { written = result; });
        project.WaitForSaves();
    } else {
        written = project.SaveProject(path);
    }
    QVERIFY(written);
    // The list is sorted by name with capital letters first, so QwErTy stands before backup.
    QCOMPARE(QDir(m_dir->path()).entryList({"stale.csp*"}, QDir::Files, QDir::Name),
             (QStringList{"stale.csp", "stale.csp.QwErTy", "stale.csp.backup"}));
}

void ProjectFileTest::autoSaveFollowsSaveSettings()
{
    CProject project;
    RecordingShell shell;
    SetProjectShell(&shell);
    project.m_szFilePath = Path("auto.csp");
    // With saving at a step switch turned off, nothing is written and the call still reports
    // success, since there was nothing that failed. Turned on, it writes to the project's path,
    // and false is returned only when that write fails.
    QVERIFY(AutoSaveProject());
    QVERIFY(!QFile::exists(project.m_szFilePath));
    shell.saveAtStepSwitch = true;
    QVERIFY(AutoSaveProject());
    QVERIFY(QFile::exists(project.m_szFilePath));
    project.m_szFilePath = Path("missing-folder/auto.csp");
    QVERIFY(!AutoSaveProject());
    SetProjectShell(nullptr);
}

void ProjectFileTest::germanLocaleSavesCNumbers()
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because setlocale returns a pointer to storage that a later call may change, and the
    // next line makes such a call.
    const QByteArray restore = previous ? QByteArray(previous) : QByteArray("C");
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        QSKIP("no German locale on this machine");
    // The C library and Qt each have a locale of their own, and both are set to German, so that
    // number formatting through either of them would show a decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString path = Path("german.csp");
    const QStringList saved = SaveSample(path);
    CIDPEx store;
    QString time;
    const bool read = store.Load(path) && store.GetString("Building\\0\\RoomNum\\0\\Detail\\Item4\\Time", time);
    CProject project;
    const bool loaded = project.LoadProject(path);
    project.SortRowList();
    const QStringList reloaded = DumpProject(project);
    // Both locales are put back before the first check, since a failing check leaves the function
    // and the tests after it would run in German. The results have been collected in local
    // variables for that reason.
    std::setlocale(LC_ALL, restore.constData());
    QLocale::setDefault(QLocale::c());

    QVERIFY(read);
    // A decimal comma would give "12,50,12,50," and could not be told from the commas between the
    // hours, so the schedule would read back wrongly.
    QVERIFY2(time.startsWith("12.50,12.50,"), qPrintable(time));
    QVERIFY(loaded);
    QCOMPARE(reloaded, saved);
}

// The sample with systems and a controller choice, saved, is byte for byte the reference file
// kept with the tests: the file form does not drift when the writers change.
void ProjectFileTest::savedBytesMatchReference()
{
    RecordingShell shell;
    SetProjectShell(&shell);
    const QString path = Path("reference.csp");
    bool saved = false;
    QByteArray image;
    {
        CProject project;
        // The part has to be registered before the save, which asks it to write what belongs under
        // "Control". Without it the key would hold an empty text, as in fileLayout, and the bytes
        // would differ.
        QVERIFY(project.Parts().Add(QStringLiteral("Control"), ReferenceControlChoice()));
        BuildSampleProject(project);
        // A name with letters outside ASCII, so that the reference also fixes how such texts are
        // encoded and padded.
        project.m_arFloor[1]->m_RoomList[0]->m_szRoomName = QString::fromUtf8("Salão nº 2");
        AddSampleSystems(project);
        saved = project.SaveProject(path);
        // Taken after the save and compared with the file's bytes at the end: the image in memory
        // and the file on disk have to be the same.
        image = project.ProjectImage();
    }
    SetProjectShell(nullptr);
    QVERIFY(saved);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QFile reference(LUMRA_TEST_DATA "/project/reference.csp");
    QVERIFY(reference.open(QIODevice::ReadOnly));
    QVERIFY2(bytes == reference.readAll(), "the saved project differs from the reference file");
    QCOMPARE(image, bytes);
}

// Reading the reference file and saving it again gives the same bytes; its controller choice,
// which no part owns here, is written back as it was read, and so are places in the wiring
// drawing, though the wiring page has not placed the boxes since.
void ProjectFileTest::reopenedProjectSavesTheSameBytes_data()
{
    QTest::addColumn<bool>("wiringPlaces");
    QTest::newRow("reference") << false;
    QTest::newRow("with places in the wiring drawing") << true;
}

void ProjectFileTest::reopenedProjectSavesTheSameBytes()
{
    QFETCH(bool, wiringPlaces);
    QString original = LUMRA_TEST_DATA "/project/reference.csp";
    if (wiringPlaces) {
        CIDPEx store;
        QVERIFY(store.Load(original));
        // Points are added to the outdoor unit and to one indoor unit, so some nodes have a place
        // in the wiring drawing and others have none. Both states have to come back unchanged.
        store.SetPoint("UnitSystem\\System0\\EquipmentAr\\Equipment0\\ELE_POINT", 35, 100);
        store.SetPoint("UnitSystem\\System0\\EquipmentAr\\Equipment4\\ELE_POINT", 240, 90);
        original = Path("wired.csp");
        QVERIFY(store.Save(original));
    }
    RecordingShell shell;
    SetProjectShell(&shell);
    CProject project;
    // Both results are kept and checked only after the shell is detached, as it is a local object
    // and a failing check returns at once.
    const bool loaded = project.LoadProject(original);
    const QString path = Path("again.csp");
    const bool saved = project.SaveProject(path);
    SetProjectShell(nullptr);
    QVERIFY(loaded);
    QVERIFY(saved);
    QFile again(path);
    QFile read(original);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QVERIFY(read.open(QIODevice::ReadOnly));
    // Compared byte by byte, which also covers the order of keys and the padding, neither of which
    // a comparison of loaded values would notice.
    QVERIFY2(again.readAll() == read.readAll(), "the reopened project saves different bytes");
}

// Runs the tests with a QCoreApplication and no windows. The tests of background saves need its
// event loop. The moc file is included at the end because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(ProjectFileTest)
#include "tst_ProjectFile.moc"
