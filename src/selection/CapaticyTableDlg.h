#pragma once
// The capacity tables of an outdoor unit: its models' cooling and heating tables listed at the
// left, the chosen one in a grid whose first column joins rows of equal value. The piping editor
// opens it for the modules of the outdoor unit it shows.
#include <QDialog>
#include <QStringList>

class CGridCtrl;
class QListWidget;
class QPushButton;

class CCapaticyTableDlg : public QDialog {
    Q_OBJECT
public:
    // models: the model names of the outdoor unit's modules (a name may come twice).
    explicit CCapaticyTableDlg(const QStringList& models, QWidget* parent = nullptr);

    // Shows the tables of the models in a modal dialog and returns when it is closed.
    static void ShowTables(const QStringList& models, QWidget* parent);

    // Shows the table of the list entry; a table that cannot be read leaves the grid empty and
    // says "Database error".
    void ShowTable(const QString& entry);

    // Writes every listed table into a new Word document and opens it.
    void OnPrint();

    QListWidget& TableList() const { return *m_lbTables; }
    CGridCtrl& Grid() const { return *m_Grid; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateGrid();
    void OnTableSelected();
    void MergeFirstColumn();

    QStringList m_arModels;
    CGridCtrl* m_Grid;
    QListWidget* m_lbTables;
    QPushButton* m_pPrint;
};
