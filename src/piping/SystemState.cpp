#include "piping/SystemState.h"

#include "foundation/Language.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/storage/KeyTable.h"
#include "model/storage/KeyedTreeWriter.h"
#include "model/systems/UnitSystem.h"

#include <QDataStream>
#include <QIODevice>

QByteArray SystemState(const CUnitSystem& system)
{
    QByteArray state;
    {
        CKeyedTreeWriter file;
        system.Save(file);
        state += file.Finish();
    }
    QDataStream stream(&state, QIODevice::Append);
    stream << system.m_szSystemLabel << GetLanguageName();
    for (const CRowData* row : system.m_RowList) {
        if (!row)
            continue;
        CKeyedTreeWriter file;
        CRowData::Keys().Write(*row, file, QLatin1StringView());
        stream << file.Finish() << row->GetIndoorTemperature();
    }
    if (const CProject* project = GetCurrentProject())
        stream << project->m_nUnit << project->m_nUnitIndex << project->m_nTempDegree << project->m_nSelection
               << project->m_szSummeryDry << project->m_szSummeryWet << project->m_szWinterDry
               << project->m_szWinterWet << project->m_dbCoolTemp << project->m_dbHeatTemp;
    return state;
}
