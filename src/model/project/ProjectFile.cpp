// The project file: the project's own keys at the top level, then the rows, the systems, the
// floors and the controller choices, each below its own node.
#include "model/project/Project.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "model/project/Floor.h"
#include "model/project/ProjectShell.h"
#include "model/project/RowData.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyedTreeFile.h"

#include <QDateTime>
#include <QLocale>

#include <memory>

namespace {
const QString kVersionKey = QStringLiteral("VER");
const QString kVersion = QStringLiteral("ZT1.0");
const QString kRows = QStringLiteral("RowListContent");
const QString kBuilding = QStringLiteral("Building");
const QString kControl = QStringLiteral("Control");

struct TextKey {
    const char* key;
    QString CProject::*field;
};
struct IntKey {
    const char* key;
    int CProject::*field;
};

// Keys in the order the project writes them.
const TextKey kInformation[] = {
    {"m_szSurName", &CProject::m_szSurName}, {"m_szNation", &CProject::m_szNation},
    {"m_szJobTitle", &CProject::m_szJobTitle}, {"m_szLabel", &CProject::m_szLabel},
    {"m_szLocation", &CProject::m_szLocation}};
const IntKey kProgress[] = {
    {"m_bLoad", &CProject::m_bLoad}, {"m_bSelect", &CProject::m_bSelect},
    {"m_bIUGroup", &CProject::m_bIUGroup}, {"m_bOUSelect", &CProject::m_bOUSelect},
    {"m_bPipeDraw", &CProject::m_bPipeDraw}, {"m_bControlSelct", &CProject::m_bControlSelct},
    {"m_bElectricDraw", &CProject::m_bElectricDraw}, {"m_bResult", &CProject::m_bResult},
    {"m_bEnd", &CProject::m_bEnd}};
const TextKey kWeather[] = {
    {"m_szSummeryDry", &CProject::m_szSummeryDry}, {"m_szSummeryWet", &CProject::m_szSummeryWet},
    {"m_szWinterDry", &CProject::m_szWinterDry}, {"m_szWinterWet", &CProject::m_szWinterWet},
    {"m_szPress", &CProject::m_szPress}, {"m_szVelocity", &CProject::m_szVelocity}};
const IntKey kUnits[] = {{"m_nTempDegree", &CProject::m_nTempDegree}, {"m_nUnit", &CProject::m_nUnit}};
const TextKey kSite[] = {{"m_szLongitude", &CProject::m_szLongitude},
                         {"m_szLatitude", &CProject::m_szLatitude}};
const IntKey kSettings[] = {{"m_bPrintPrice", &CProject::m_bPrintPrice},
                            {"m_nLabelLoad", &CProject::m_nLabelLoad},
                            {"m_nUnitIndex", &CProject::m_nUnitIndex}};

template <std::size_t N>
void Write(CIDPExHandle& store, const CProject& project, const TextKey (&keys)[N])
{
    for (const TextKey& k : keys)
        store.SetString(QString::fromLatin1(k.key), project.*k.field);
}
template <std::size_t N>
void Write(CIDPExHandle& store, const CProject& project, const IntKey (&keys)[N])
{
    for (const IntKey& k : keys)
        store.SetInt(QString::fromLatin1(k.key), project.*k.field);
}
template <std::size_t N>
void Read(const CIDPExHandle& store, CProject& project, const TextKey (&keys)[N])
{
    for (const TextKey& k : keys)
        store.GetString(QString::fromLatin1(k.key), project.*k.field);
}
template <std::size_t N>
void Read(const CIDPExHandle& store, CProject& project, const IntKey (&keys)[N])
{
    for (const IntKey& k : keys)
        store.GetInt(QString::fromLatin1(k.key), project.*k.field);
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

void CProject::FillStore(CIDPEx& store)
{
    store.SetString(kVersionKey, kVersion);
    store.SetString(QStringLiteral("ProjectName"), m_szProjectName);
    store.SetString(QStringLiteral("ProjectSite"), m_szProjectSite);
    store.SetInt(QStringLiteral("m_nSelection"), m_nSelection);
    store.SetInt(QStringLiteral("m_nLoadCalculation"), m_nLoadCalculation);
    Write(store, *this, kInformation);
    Write(store, *this, kProgress);
    Write(store, *this, kWeather);
    Write(store, *this, kUnits);
    Write(store, *this, kSite);
    store.SetDouble(QStringLiteral("m_dbCoolTemp"), m_dbCoolTemp);
    store.SetDouble(QStringLiteral("m_dbHeatTemp"), m_dbHeatTemp);
    Write(store, *this, kSettings);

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
        ShowMessage(Translate("File open failed"));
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

    store.GetString(QStringLiteral("ProjectName"), m_szProjectName);
    store.GetString(QStringLiteral("ProjectSite"), m_szProjectSite);
    store.GetInt(QStringLiteral("m_nSelection"), m_nSelection);
    store.GetInt(QStringLiteral("m_nLoadCalculation"), m_nLoadCalculation);
    Read(store, *this, kInformation);
    Read(store, *this, kProgress);
    Read(store, *this, kWeather);
    Read(store, *this, kUnits);
    Read(store, *this, kSite);
    store.GetDouble(QStringLiteral("m_dbCoolTemp"), m_dbCoolTemp);
    store.GetDouble(QStringLiteral("m_dbHeatTemp"), m_dbHeatTemp);
    Read(store, *this, kSettings);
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
        ShowMessage(Translate("File open failed"));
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
