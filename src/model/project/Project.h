#pragma once
// The one project the program works on: project information, design weather, unit choices,
// progress flags, and the owner of the floors, the indoor-unit rows and the climate record.
#include "foundation/catalogue/PriceList.h"
#include "model/load/WallStruct.h"
#include "model/load/WeatherData.h"
#include "platform/FileWriteOutcome.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CBackgroundFileWriter;
class CFloor;
class CKeyedTreeFileAhead;
class CKeyedTreeImage;
class CMaterialTotal;
class CRoom;
class CRowData;
class CUnitSystem;
class CNodeView;
class CProjectNotices;
class CProjectParts;

class CProject {
public:
    // Makes itself the current project.
    CProject();
    // Clear, SaveProject, ProjectImage and LoadProject are virtual so that the main
    // window's tests can record what the window asks of its project.
    virtual ~CProject();
    CProject(const CProject&) = delete;
    CProject& operator=(const CProject&) = delete;

    // Empties the project for a new one; project information and site stay.
    virtual void Clear();
    void DeleteAllSystems();
    // Builds the climate record again from the site and the summer dry-bulb temperature.
    void RebuildClimate();
    // Writes the project file; false when it could not be written (the old file stays), true
    // when the file holds the project, made permanent or not (LastSave). A save still writing in
    // the background ends first.
    virtual bool SaveProject(const QString& path);
    // The same save with only the bytes made here: the write, flush and rename run on a worker
    // thread, and `done` gets SaveProject's result later on this thread (from its event loop, or
    // from the next save or WaitForSaves). A save still writing ends first.
    virtual void SaveProjectInBackground(const QString& path, std::function<void(bool)> done);
    // Waits for a save writing in the background and hands its result on.
    void WaitForSaves();
    // How the last save, in the window or the background, ended: not written with error 0 for a
    // save that failed before writing (a value the file cannot hold).
    const FileWriteOutcome& LastSave() const { return m_lastSave; }
    // The bytes SaveProject would write now, without writing them; empty when the file could not
    // hold the project. Unsaved changes are found by comparing it.
    virtual QByteArray ProjectImage();
    // The key of the first value the project file cannot hold (a text too long for it), so a
    // failed save can name the field; empty when the project fits the file.
    QString KeyBeyondFileLimits();
    // The bytes of the project file this project last read or wrote; empty after a clear.
    const QByteArray& FileImage() const { return m_fileImage; }
    // Reads a project file into this project; false (after its message) when it cannot.
    virtual bool LoadProject(const QString& path);
    // Starts reading and checking the project file on a thread of its own, for an open whose
    // file is known before other work the open does anyway: the LoadProject of that path that
    // follows takes what it read. Touches nothing of the project.
    void ReadFileAhead(const QString& path);
    // Forgets a file read ahead, after waiting for its reading: for an open given up, and at
    // every save (the file saved may be the one read).
    void DropFileReadAhead();
    // The same for the bytes of a project file (ProjectImage's, or a file's) that count as read
    // from `path`.
    bool LoadProjectImage(QByteArray bytes, const QString& path);
    // The same for the keyed tree of a project file already read from `path`.
    bool LoadProjectTree(const CNodeView& root, const QString& path);
    // Rooms read from a file read their items when first asked for; this reads every room's
    // now, side by side: for work about to touch every room's items (saving, calculating all).
    void ReadKeptItems();

    // Row bookkeeping.
    int CountRoomRows(const CRoom* room) const;
    void RenumberRoomRows(CRoom* room);
    void SortRowList();
    void SetRoomRowCount(CRoom* room, int count);
    void RemoveRowsOfRoom(CRoom* room);
    void RemoveRowFromSystems(CRowData* row);
    // Deletes a row of the list, taken out of every system and its room first; a row the list
    // does not hold is left alone.
    void DeleteRow(CRowData* row);
    // Deletes every row; their rooms stop listing them.
    void DeleteRows();
    // A new row for the room, carrying its floor name, number text and loads in kW.
    CRowData* CreateRowForRoom(CRoom* room, int roomRowCount) const;
    // Counts every removal of rows from the list (deleted or taken out), so that a window that
    // remembers a row can tell it may be gone.
    int RowListGeneration() const { return m_nRowListGeneration; }
    void NoteRowsRemoved() { ++m_nRowListGeneration; }

    // The parts of the project file owned above the model, and the listeners to the project.
    CProjectParts& Parts() { return *m_parts; }
    const CProjectParts& Parts() const { return *m_parts; }
    CProjectNotices& Notices() const { return *m_notices; }

    int m_nDrawMode = 0;
    int m_nLabelLoad = 1;
    QString m_szFilePath;
    QString m_szProjectName = QStringLiteral("New Project");
    QString m_szProjectSite;
    QString m_szSurName;
    QString m_szNation = QStringLiteral("China");
    QString m_szJobTitle;
    QString m_szLabel;
    qint64 m_Data = 0; // seconds since 1970
    QString m_szLocation = QStringLiteral("GuangZhou");
    QString m_szSummeryDry = QStringLiteral("35");
    QString m_szSummeryWet = QStringLiteral("24");
    QString m_szWinterDry = QStringLiteral("7");
    QString m_szWinterWet = QStringLiteral("6");
    QString m_szPress = QStringLiteral("98503");
    QString m_szVelocity = QStringLiteral("0.7");
    int m_nSelection = 0;
    int m_nLoadCalculation = 1;
    int m_bLoad = 0;
    int m_bSelect = 0;
    int m_bIUGroup = 0;
    int m_bOUSelect = 0;
    int m_bPipeDraw = 0;
    int m_bControlSelct = 0;
    int m_bElectricDraw = 0;
    int m_bResult = 0;
    int m_bEnd = 0;
    int m_nTempDegree = 0;
    int m_nUnit = 0;
    int m_nUnitIndex = 0;
    QString m_szLongitude = QStringLiteral("113");
    QString m_szLatitude = QStringLiteral("23");
    double m_dbCoolTemp = 19.0;
    double m_dbHeatTemp = 20.0;
    int m_bPrintPrice = 1;
    QList<CFloor*> m_arFloor;
    WEATHERDATA* m_pWeather = nullptr;
    // Layers of the wall construction, inner surface first; every project uses the same.
    QList<WALLSTRUCT> m_arWallStruct;
    QList<CRowData*> m_RowList;
    QList<CUnitSystem*> m_arSystem;
    std::unique_ptr<CMaterialTotal> m_MaterialTotal;
    // Prices from "Price.db"; loaded by the pages that print prices, never saved.
    CPriceList m_PriceList;

private:
    int m_nRowListGeneration = 0;
    void DeleteFloors();
    // The parts of the project file below its root.
    // The message of the part found damaged (the floors before the rows), or null. The rooms'
    // load items left out or replaced are named in `itemsLeftOut`.
    const char* LoadFloorsAndRows(const CNodeView& root, QStringList& itemsLeftOut);
    bool LoadSystems(const CNodeView& root, QStringList& damage);
    // The tree of the checked image of a file read from `path`; the file's bytes are kept, taken
    // back from the image.
    bool LoadCheckedImage(CKeyedTreeImage& image, const QString& path);

    bool m_roomsKeepItems = false;
    QByteArray m_fileImage;
    FileWriteOutcome m_lastSave;
    std::unique_ptr<CBackgroundFileWriter> m_writer;
    std::unique_ptr<CKeyedTreeFileAhead> m_readAhead;
    std::unique_ptr<CProjectParts> m_parts;
    std::unique_ptr<CProjectNotices> m_notices;
};

// The current project; null before the main dialog has made one.
CProject* GetCurrentProject();
