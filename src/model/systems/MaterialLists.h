#pragma once
// The five lists of a bill of materials, owning their entries: pipe length per size, and counted
// branch joints, units, MS boxes and four-way distributors.
#include "model/systems/MaterialEntries.h"

#include <QList>

class CMaterialLists {
public:
    CMaterialLists(const CMaterialLists&) = delete;
    CMaterialLists& operator=(const CMaterialLists&) = delete;

    // Deletes every entry and empties the lists.
    void Clear();

    QList<CGasPipe*> m_arPipe;
    QList<CBranch*> m_arBranch;
    QList<CMUnit*> m_arUnit;
    QList<CMSBox*> m_arMSBox;
    QList<CMP4*> m_arMP4;

protected:
    CMaterialLists() = default;
    ~CMaterialLists() { Clear(); }
};
