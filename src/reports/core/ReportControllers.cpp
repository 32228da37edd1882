#include "reports/core/ResultReportRows.h"

#include "controls/core/ControlCatalogue.h"
#include "foundation/Language.h"
#include "model/project/Project.h"
#include "platform/NumberText.h"

QList<QStringList> ControllerMaterialRows(const CProject& project)
{
    // The individual controllers are counted afresh from the systems' units; the central and
    // building-management rows keep the user's choices.
    RecountControllers(project.m_arSystem);
    const CControlCatalogue& catalogue = GetControlCatalogue();
    QList<QStringList> rows;
    for (const QList<CControlStyle>* list : {&catalogue.m_ControllerAr, &catalogue.m_CentrAr, &catalogue.m_NetWorkAr})
        for (const CControlStyle& row : *list)
            if (row.m_bSelect)
                rows.append({row.m_szModel, FormatC("%d", row.m_nNum), Translate(row.m_szControlName)});
    return rows;
}
