// The project file: the project's own keys at the top level, then the rows, the systems, the
// floors and the controller choices, each below its own node.
#include "model/project/Project.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "platform/NumberText.h"
#include "model/project/Floor.h"
#include "model/project/ProjectShell.h"
#include "model/project/RowData.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyTable.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

#include <memory>

namespace {
const QString kVersionKey = QStringLiteral("VER");
const QString kVersion = QStringLiteral("ZT1.0");
const QString kRows = QStringLiteral("RowListContent");
const QString kBuilding = QStringLiteral("Building");
const QString kControl = QStringLiteral("Control");

QString OpenFailedText(const QString& path)
{
    return Translate("File open failed") + QLatin1Char('\n') + QDir::toNativeSeparators(path);
}

// The project's own keys, in the order it writes them.
const CKeyTable<CProject>& ProjectKeys()
{
    static const CKeyTable<CProject> keys = CKeyTable<CProject>()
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
        .Int("m_nUnitIndex", &CProject::m_nUnitIndex);
    return keys;
}
} // namespace

bool CProject::SaveProject(const QString& path)
{
    GetProjectShell().ProjectSaveStarted();
    CIDPEx store;
    FillStore(store);
    return store.Save(path) != 0;
}

QByteArray CProject::ProjectImage()
{
    CIDPEx store;
    FillStore(store);
    QByteArray bytes;
    return store.Node()->SaveBytes(bytes) ? bytes : QByteArray();
}

QString CProject::KeyBeyondFileLimits()
{
    CIDPEx store;
    FillStore(store);
    return store.Node()->FindKeyBeyondLimits().value_or(QString());
}

void CProject::FillStore(CIDPEx& store)
{
    store.SetString(kVersionKey, kVersion);
    ProjectKeys().Save(*this, store);

    store.SetString(kRows, kRows);
    auto rows = store.GetNode(kRows);
    SaveProjectRowList(*rows);

    SaveSystems(store);

    store.SetInt(kBuilding, int(m_arFloor.size()));
    auto building = store.GetNode(kBuilding);
    for (int i = 0; i < int(m_arFloor.size()); ++i) {
        const QString key = FormatC("%d", i);
        building->SetString(key, key);
        auto floorNode = building->GetNode(key);
        m_arFloor[i]->SaveFloor(*floorNode);
    }

    store.SetString(kControl, QString());
    auto control = store.GetNode(kControl);
    GetProjectShell().SaveControlChoices(*control);
}

bool CProject::LoadProject(const QString& path)
{
    Clear();
    CIDPEx store;
    if (!store.Load(path)) {
        ShowMessage(OpenFailedText(path));
        return false;
    }
    return LoadProjectTree(store, path);
}

bool CProject::LoadProjectTree(const CIDPExHandle& store, const QString& path)
{
    Clear();
    QString version;
    if (!store.GetString(kVersionKey, version) || version != kVersion) {
        ShowMessage(Translate("Data file Version Incorrect"));
        return false;
    }
    m_szFilePath = path;

    ProjectKeys().Load(*this, store);
    QString date;
    if (store.GetString(QStringLiteral("m_Data"), date) && !date.isEmpty()) {
        const QDateTime when = QLocale().toDateTime(date, QLocale::ShortFormat);
        if (when.isValid())
            m_Data = when.toSecsSinceEpoch();
    }

    RebuildClimate();
    GetProjectShell().SelectionModeLoaded(m_nSelection == 0 || m_nSelection == 1 ? m_nSelection : 0);
    GetProjectShell().LoadMethodLoaded(m_nLoadCalculation == 0 ? 1 : 0);

    if (!LoadFloors(store) || !LoadRows(store) || !LoadSystems(store)) {
        Clear();
        ShowMessage(OpenFailedText(path));
        return false;
    }
    if (auto control = store.GetNode(kControl))
        GetProjectShell().LoadControlChoices(*control);
    return true;
}

bool CProject::LoadFloors(const CIDPExHandle& store)
{
    int count = 0;
    store.GetInt(kBuilding, count);
    auto building = store.GetNode(kBuilding);
    if (!building)
        return count == 0;
    if (!ChildrenMatchCount(*building, count, [](int i) { return FormatC("%d", i); }))
        return false;
    for (int i = 0; i < count; ++i) {
        auto floorNode = building->GetNode(FormatC("%d", i));
        auto floor = std::make_unique<CFloor>();
        const bool sound = floor->LoadFloor(*floorNode);
        m_arFloor.append(floor.release());
        if (!sound)
            return false;
    }
    return true;
}

bool CProject::LoadRows(const CIDPExHandle& store)
{
    auto rows = store.GetNode(kRows);
    return !rows || LoadProjectRowList(*rows);
}
