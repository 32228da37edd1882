#pragma once
// The current system (the one the outdoor-unit page, the system manager and the drawing editors
// show) and the system copied for "Paste System", held once for the whole program. Every deletion
// of a system goes through ForgetSystem first, so no holder keeps pointing at a freed system.
#include <QList>

class CUnitSystem;

// What a page or editor that shows the current system or the list of systems is told. The piping
// and wiring pages install one each, the system manager one; the outdoor-unit page reads the
// focus directly. Single nodes are announced in model/network/NetworkNotices.h.
class CSystemFocusListener {
public:
    virtual ~CSystemFocusListener() = default;
    // Another system (or none) became current.
    virtual void CurrentSystemChanged(CUnitSystem* system) { (void)system; }
    // The system is about to be deleted; it is still whole during the call.
    virtual void SystemDeleting(CUnitSystem* system) { (void)system; }
    // The system's calculated flag changed.
    virtual void CalculatedChanged(CUnitSystem* system) { (void)system; }
};

class CSystemFocus {
public:
    CUnitSystem* Current() const { return m_pCurrent; }
    CUnitSystem* Copied() const { return m_pCopied; }
    // Makes the system (or none) current and tells the listeners; nothing when it already is.
    void MakeCurrent(CUnitSystem* system);
    void SetCopied(CUnitSystem* system) { m_pCopied = system; }
    // The system is about to be deleted: the listeners hear it, then current and copied forget it.
    void ForgetSystem(CUnitSystem* system);
    // Tells the listeners; called by the system when its flag changes.
    void CalculatedChanged(CUnitSystem* system);

    // Listeners are not owned; a listener removes itself before it goes.
    void AddListener(CSystemFocusListener* listener);
    void RemoveListener(CSystemFocusListener* listener);

private:
    template <typename Tell>
    void TellEach(Tell tell);

    CUnitSystem* m_pCurrent = nullptr;
    CUnitSystem* m_pCopied = nullptr;
    QList<CSystemFocusListener*> m_Listeners;
};

CSystemFocus& GetSystemFocus();

// Deletes every system of the list, each forgotten by the focus first, and empties the list.
void DeleteSystemList(QList<CUnitSystem*>& systems);
