#include "piping/PipeLabelRoom.h"

#include "model/network/NetworkNodes.h"
#include "piping/EquipmentSymbols.h"
#include "piping/PipeLineEntity.h"
#include "piping/SymbolPainting.h"

#include <algorithm>

namespace {
// Between a label's line and a pipe or symbol at the run's ends: the pipe's pen and a pixel.
constexpr int kClearance = 2;
} // namespace

CPipeLabelRoom::CPipeLabelRoom() : m_Metrics(CaptionFont(1.0))
{
}

int CPipeLabelRoom::RunFor(const CEquipmentMap* node, int numberInset) const
{
    if (!node)
        return 0;
    const QSize widths = PipeLabelWidths(node->m_Pipe, m_Metrics);
    int numberMargin = std::max(numberInset, 0);
    const QString* model = nullptr;
    if (node->m_nStyle == kTwoWayJointNode)
        model = &static_cast<const CMP2Map*>(node)->m_szModel;
    else if (node->m_nStyle == kMSBoxNode)
        model = &static_cast<const CMSMap*>(node)->m_szModel;
    if (model)
        numberMargin = std::max(numberMargin, (m_Metrics.horizontalAdvance(*model) - FittingWidthOf(node->m_nStyle)) / 2);
    return std::max(widths.width(), widths.height() + 2 * numberMargin) + 2 * kClearance;
}
