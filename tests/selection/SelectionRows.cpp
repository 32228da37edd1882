#include "SelectionRows.h"

#include "foundation/HexlonCore.h"
#include "model/project/Floor.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "selection/core/IndoorTypeChoice.h"
#include "selection/core/ModelTable.h"
#include "selection/core/SeriesChoice.h"

#include <QTest>

void ChooseUnit(CRowData& row, const QString& series, const QString& product, const QString& model)
{
    const CProductIndex& index = GetHexlonCore()->m_ProductIndex;
    for (const QString& refrigerant : RefrigerantsOfSeries(index, series)) {
        const CSeriesChoice choice = FindSeriesChoice(index, series, refrigerant);
        for (const CIndexContent& type : choice.m_arTypes) {
            if (type.m_szProductName != product)
                continue;
            ApplyIndoorType(row, type, choice.m_szSeries, choice.m_nKind);
            if (model.isEmpty())
                return;
            const QList<CModelEntry> models = ReadModelTable(type.m_szTableName);
            const int found = FindModel(models, model);
            if (found < 0)
                qFatal("no model %s in %s", qPrintable(model), qPrintable(type.m_szTableName));
            ApplyChosenModel(row.m_Unit, models[found]);
            return;
        }
    }
    qFatal("no type %s in %s", qPrintable(product), qPrintable(series));
}

void ChooseSlimDuct(CRowData& row, const QString& model)
{
    ChooseUnit(row, QStringLiteral("LUMRA VX"), QStringLiteral("Slim Duct"), model);
}
