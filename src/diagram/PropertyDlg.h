#pragma once
// The base of the entities' property panels: a modeless panel over the editor that edits one
// entity directly and then repaints the editor. Built on first show.
#include "shell/widgets/MyDialog.h"

#include <QPointer>

class CDrawEntityWnd;

class CPropertyDlg : public CMyDialog {
    Q_OBJECT
public:
    explicit CPropertyDlg(QWidget* parent = nullptr);

    // Turns the panel into a tool window of the editor and remembers the editor; a panel builds
    // its controls for the template in its override.
    virtual bool Create(int templateId, CDrawEntityWnd* editor);
    bool IsCreated() const { return m_bCreated; }
    CDrawEntityWnd* GetEditorWnd() const { return m_pEditor; }
    void SetEditorWnd(CDrawEntityWnd* editor) { m_pEditor = editor; }
    void RedrawEditor();
    // Exchanges values between the controls and the entity; called when the panel is shown and
    // whenever the entity's bounds are set.
    virtual void UpdateValues() {}

private:
    QPointer<CDrawEntityWnd> m_pEditor;
    bool m_bCreated = false;
};
