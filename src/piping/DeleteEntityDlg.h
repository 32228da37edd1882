#pragma once
// Asks how a unit or fitting of the piping drawing is deleted: alone, or with the joint it hung
// from undone.
#include <QDialog>

class QPushButton;

class CDeleteEntityDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDeleteEntityDlg(QWidget* parent = nullptr);

    // 0 delete, 1 delete and undo, -1 cancel (also when the dialog is closed another way).
    int m_nChoice = -1;

    QPushButton* DeleteButton() const { return m_pDelete; }
    QPushButton* UndoButton() const { return m_pUndo; }
    QPushButton* CancelButton() const { return m_pCancel; }

private:
    QPushButton* m_pDelete;
    QPushButton* m_pUndo;
    QPushButton* m_pCancel;
};
