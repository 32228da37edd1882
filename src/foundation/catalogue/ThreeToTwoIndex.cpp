/*
 * Loads pairs of three-pipe and two-pipe models at construction and finds the two-pipe partner of
 * a given key. Rows keep table order and the search stops at the first match, so the earlier of
 * two rows with the same three-pipe key wins.
 */
#include "foundation/catalogue/ThreeToTwoIndex.h"

#include "foundation/CatalogueReader.h"
#include "platform/AdoConnection.h"

CThreeToTwoList::CThreeToTwoList(CAdoConnection* connection)
{
    LoadThreeToTwoIndex(connection);
}

void CThreeToTwoList::LoadThreeToTwoIndex(CAdoConnection* connection)
{
    if (!connection || !connection->IsOpen())
        return;
    ReadCatalogueTable(connection, "_3To2_INDEX", [this](CAdoRecordSet& rs) {
        auto row = std::make_unique<CCompare>();
        // One side text serves both halves, so an indoor model can only lead to an indoor one.
        const QString inOrOut = FieldText(rs, "_INOROUT");
        row->m_ThreePipe = {FieldText(rs, "_3ProductName"), FieldText(rs, "_3Contents"),
                            FieldText(rs, "_3Model"), inOrOut};
        row->m_TwoPipe = {FieldText(rs, "_2ProductName"), FieldText(rs, "_2Contents"),
                          FieldText(rs, "_2Model"), inOrOut};
        m_arCompare.push_back(std::move(row));
    });
}

bool FindTwoPipeModel(const CThreeToTwoList& list, const MODEL_KEY& threePipe, MODEL_KEY& twoPipe)
{
    for (const auto& row : list.m_arCompare)
        if (row->m_ThreePipe == threePipe) {
            twoPipe = row->m_TwoPipe;
            return true;
        }
    return false;
}
