/*
 * Holds the current and the copied system and passes changes on to registered listeners. Each
 * notice runs over a snapshot of the listener list. Whoever deletes a system calls ForgetSystem
 * while the object is still alive.
 */
#include "model/systems/SystemFocus.h"

#include "model/systems/UnitSystem.h"

#include <utility>

template <typename Tell>
void CSystemFocus::TellEach(Tell tell)
{
    // A listener may add or remove listeners while it is told.
    const QList<CSystemFocusListener*> listeners = m_Listeners;
    // A listener removed during the round may be gone already, so it is looked up again before the
    // call. One added during the round is not told this time.
    for (CSystemFocusListener* listener : listeners)
        if (m_Listeners.contains(listener))
            tell(*listener);
}

void CSystemFocus::MakeCurrent(CUnitSystem* system)
{
    if (system == m_pCurrent)
        return;
    // Set before the telling, so a listener that asks for the current system gets the new one.
    m_pCurrent = system;
    TellEach([system](CSystemFocusListener& listener) { listener.CurrentSystemChanged(system); });
}

void CSystemFocus::CalculatedChanged(CUnitSystem* system)
{
    TellEach([system](CSystemFocusListener& listener) { listener.CalculatedChanged(system); });
}

void CSystemFocus::ForgetSystem(CUnitSystem* system)
{
    if (!system)
        return;
    TellEach([system](CSystemFocusListener& listener) { listener.SystemDeleting(system); });
    // Comes after SystemDeleting, so during that notice the system can still be the current one.
    if (m_pCurrent == system)
        MakeCurrent(nullptr);
    if (m_pCopied == system)
        m_pCopied = nullptr;
}

void CSystemFocus::AddListener(CSystemFocusListener* listener)
{
    if (listener && !m_Listeners.contains(listener))
        m_Listeners.append(listener);
}

void CSystemFocus::RemoveListener(CSystemFocusListener* listener)
{
    m_Listeners.removeAll(listener);
}

CSystemFocus& GetSystemFocus()
{
    static CSystemFocus focus;
    return focus;
}

void DeleteSystemList(QList<CUnitSystem*>& systems)
{
    // Taken out of the list first, so a listener walking the project sees only live systems.
    const QList<CUnitSystem*> doomed = std::exchange(systems, {});
    for (CUnitSystem* system : doomed) {
        GetSystemFocus().ForgetSystem(system);
        delete system;
    }
}
