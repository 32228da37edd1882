/*
 * Keeps one list of listeners for the whole program and passes each notice to them in the order
 * they were added.
 */
#include "model/network/NetworkNotices.h"

#include <QList>

namespace {
QList<CNetworkListener*>& Listeners()
{
    static QList<CNetworkListener*> listeners;
    return listeners;
}

// A listener may add or remove listeners while it is told.
template <typename Tell>
void TellEach(Tell tell)
{
    if (Listeners().isEmpty())
        return;
    // The loop runs over a copy, and the live list is checked before each call. A listener removed
    // during the round, and perhaps already destroyed, is therefore not called, and one added
    // meanwhile waits for the next notice.
    const QList<CNetworkListener*> listeners = Listeners();
    for (CNetworkListener* listener : listeners)
        if (Listeners().contains(listener))
            tell(*listener);
}
} // namespace

void AddNetworkListener(CNetworkListener* listener)
{
    if (listener && !Listeners().contains(listener))
        Listeners().append(listener);
}

void RemoveNetworkListener(CNetworkListener* listener)
{
    Listeners().removeAll(listener);
}

void TellNodeDeleting(const CEquipmentMap* node)
{
    TellEach([node](CNetworkListener& listener) { listener.NodeDeleting(node); });
}

void TellNodeUnitChanged(CEquipmentMap* node)
{
    TellEach([node](CNetworkListener& listener) { listener.NodeUnitChanged(node); });
}
