/*
 * Ties a panel to its editor through a guarded pointer: repainting does nothing once the editor is
 * gone.
 */
#include "diagram/PropertyDlg.h"

#include "diagram/DrawEntityWnd.h"

CPropertyDlg::CPropertyDlg(QWidget* parent)
    : CMyDialog(parent)
{
}

bool CPropertyDlg::Create(int templateId, CDrawEntityWnd* editor)
{
    // Giving window flags here hides the panel, so it has to be shown afterwards.
    setParent(editor, Qt::Tool);
    setModal(false);
    m_bCreated = true;
    SetEditorWnd(editor);
    return true;
}

void CPropertyDlg::RedrawEditor()
{
    if (m_pEditor)
        m_pEditor->viewport()->update();
}
