/*
 * Serialises what a piping result depends on into one byte array, so that two states can be
 * compared byte for byte. The system's own saved form comes first, written while the wiring flags
 * of its nodes are switched off, and the label, language, rows and project values are streamed
 * behind it. The order of the fields is part of the result: states are comparable only when
 * written by the same sequence.
 */
#include "piping/SystemState.h"

#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/storage/KeyTable.h"
#include "model/storage/KeyedTreeWriter.h"
#include "model/systems/UnitSystem.h"

#include <QDataStream>
#include <QIODevice>

namespace {
// Whether a wiring drawing shows the system's boxes at the moment, or still keeps the places read
// from the file, decides whether the file keeps their places, which the piping and the wiring
// pictures never read: the state leaves them out.
class CWiringPlacesLeftOut {
public:
    // Writes through the node pointers, so the flags really change during the save although the
    // system is const; the destructor puts them back.
    explicit CWiringPlacesLeftOut(const CUnitSystem& system)
    {
        for (CEquipmentMap* node : system.m_arEquipment) {
            if (auto* outdoor = dynamic_cast<COutUnitMap*>(node))
                LeaveOut({&outdoor->m_bHasWiringBox, &outdoor->m_bKeepsStoredPlace});
            else if (auto* indoor = dynamic_cast<CInUnitMap*>(node))
                LeaveOut({&indoor->m_bHasWiringBox, &indoor->m_bKeepsStoredPlace});
        }
    }
    ~CWiringPlacesLeftOut()
    {
        // Only flags that were true were recorded, so setting true restores each one exactly.
        for (bool* flag : std::as_const(m_flags))
            *flag = true;
    }
    CWiringPlacesLeftOut(const CWiringPlacesLeftOut&) = delete;
    CWiringPlacesLeftOut& operator=(const CWiringPlacesLeftOut&) = delete;

private:
    void LeaveOut(std::initializer_list<bool*> flags)
    {
        for (bool* flag : flags)
            if (*flag) {
                m_flags.append(flag);
                *flag = false;
            }
    }

    QList<bool*> m_flags;
};
} // namespace

QByteArray SystemState(const CUnitSystem& system)
{
    // The inner scope ends the flags' suppression as soon as the saved bytes are taken.
    QByteArray state;
    {
        const CWiringPlacesLeftOut placesLeftOut(system);
        CKeyedTreeWriter file;
        system.Save(file);
        state += file.Finish();
    }
    // Append keeps the saved bytes at the front. QDataStream stores a length with each string, so
    // "ab" then "c" differs from "a" then "bc".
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
