#pragma once
// The base of the piping drawing's property panels: a title, the panel's own controls, and OK
// and Cancel, which stay in sight below the controls however little room the panel has. OK
// applies the panel to its node; Cancel shows the node's values again. Nothing reaches the node
// before OK.
#include <QWidget>

class CEquipmentMap;
class QLabel;
class QPushButton;
class QVBoxLayout;

class CPipingPanel : public QWidget {
    Q_OBJECT
public:
    explicit CPipingPanel(CEquipmentMap* node, QWidget* parent = nullptr);

    CEquipmentMap* GetNode() const { return m_pNode; }
    QString GetTitle() const;

    // Shows the node's values with every caption in the current language; what the panel does
    // whenever it is shown.
    virtual void Refresh() = 0;
    // Writes the panel into the node; false when a message refused it and the panel stays as
    // typed.
    virtual bool Apply() = 0;

    // The buttons' work, also for tests: OK applies, Cancel refreshes.
    void OnOK();
    void OnCancel();
    // A panel whose OK reads "Close" is put away once it applied; the others stay for more edits.
    virtual bool ClosesWhenApplied() const { return false; }

signals:
    // The node (or its pipe) took the panel's values; with layout the drawing must be laid out
    // again.
    void Applied(CEquipmentMap* node, bool layout);
    // OK that applied (true) or Cancel (false): a modal run ends here.
    void Finished(bool applied);

protected:
    void SetTitle(const QString& title);
    // The panel's controls go here, between the title and the buttons.
    QVBoxLayout* Body() const { return m_pBody; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }
    // The button captions in the current language; a panel with other captions overrides it.
    virtual void RetitleButtons();

private:
    CEquipmentMap* m_pNode;
    QLabel* m_pTitle;
    QVBoxLayout* m_pBody;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
};

// A label that wraps and shows its text as plain text.
QLabel* MakeCaption(QWidget* parent);
