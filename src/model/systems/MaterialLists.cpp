#include "model/systems/MaterialLists.h"

void CMaterialLists::Clear()
{
    qDeleteAll(m_arPipe);
    m_arPipe.clear();
    qDeleteAll(m_arBranch);
    m_arBranch.clear();
    qDeleteAll(m_arUnit);
    m_arUnit.clear();
    qDeleteAll(m_arMSBox);
    m_arMSBox.clear();
    qDeleteAll(m_arMP4);
    m_arMP4.clear();
}
