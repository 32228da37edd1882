/*
 * Keeps the pointer to the current project and governs the lifetime of what a project owns:
 * climate record, systems, rows and floors. Destructor and Clear both remove systems, then rows,
 * then floors, because the earlier ones point at the later. Clear keeps the object itself and puts
 * its flags and design inputs back to starting values.
 */
#include "model/project/Project.h"

#include "platform/NumberText.h"
#include "model/project/Floor.h"
#include "model/project/ProjectNotices.h"
#include "model/project/ProjectParts.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/storage/BackgroundFileWriter.h"
#include "model/storage/KeyedTreeFileAhead.h"
#include "model/systems/MaterialTotal.h"
// Complete here, so the destructor deletes the systems with their own destructors.
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"

namespace {
CProject* g_currentProject = nullptr;
} // namespace

CProject* GetCurrentProject()
{
    return g_currentProject;
}

CProject::CProject()
    : m_arWallStruct(DefaultWallStructTable()), m_MaterialTotal(std::make_unique<CMaterialTotal>()),
      m_writer(std::make_unique<CBackgroundFileWriter>()), m_parts(std::make_unique<CProjectParts>()),
      m_notices(std::make_unique<CProjectNotices>())
{
    RebuildClimate();
    // The project constructed last becomes the current one.
    g_currentProject = this;
}

CProject::~CProject()
{
    // Systems list rows and rows list rooms: each goes before what it points at.
    DeleteSystemList(m_arSystem);
    DeleteRows();
    DeleteFloors();
    delete m_pWeather;
    // If a second project was made meanwhile, it is the current one and stays so when the first is
    // deleted.
    if (g_currentProject == this)
        g_currentProject = nullptr;
}

void CProject::RebuildClimate()
{
    delete m_pWeather;
    m_pWeather = new WEATHERDATA;
    m_pWeather->m_dbLatitude = ParseLeadingNumber(m_szLatitude);
    m_pWeather->m_dbLongitude = ParseLeadingNumber(m_szLongitude);
    m_pWeather->m_nGrade = 4;
    m_pWeather->m_dbMeanTemp = ParseLeadingNumber(m_szSummeryDry);
    // Mean and maximum come from the same text: "35" gives 35 for both.
    m_pWeather->m_dbMaxTemp = m_pWeather->m_dbMeanTemp;
    BuildClimateRecord(*m_pWeather);
}

void CProject::DeleteFloors()
{
    // The member list is emptied before the first floor is deleted, so code reached from a floor's
    // destructor finds no floors instead of pointers to deleted ones.
    const QList<CFloor*> floors = std::exchange(m_arFloor, {});
    qDeleteAll(floors);
}

void CProject::DeleteRows()
{
    // Rooms outlive their rows here, so each row is first taken out of its room's list, which
    // would otherwise keep a pointer to a deleted row. The rooms must still exist at this point.
    for (CRowData* row : std::as_const(m_RowList)) {
        if (row->m_pRoom)
            row->m_pRoom->m_RowList.removeOne(row);
    }
    qDeleteAll(m_RowList);
    m_RowList.clear();
    NoteRowsRemoved();
}

void CProject::Clear()
{
    DeleteAllSystems();
    DeleteRows();
    DeleteFloors();
    m_roomsKeepItems = false;
    m_parts->Clear();
    m_bLoad = m_bSelect = m_bIUGroup = m_bOUSelect = m_bPipeDraw = 0;
    m_bControlSelct = m_bElectricDraw = m_bResult = m_bEnd = 0;
    m_nTempDegree = 0;
    m_szSummeryDry = QStringLiteral("35");
    m_szSummeryWet = QStringLiteral("24");
    m_szWinterDry = QStringLiteral("7");
    m_szWinterWet = QStringLiteral("6");
    m_nUnit = 0;
    m_szFilePath.clear();
    m_nLoadCalculation = 1;
    m_fileImage.clear();
    // Told last, so that whoever reacts to the notice finds the project already emptied and reset.
    m_notices->Tell(ProjectNotice::Cleared);
}
