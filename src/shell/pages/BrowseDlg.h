#pragma once
// The catalogue browser: the series and their product tables as a tree, and the chosen table's
// models in a grid, one row per column and one column per model. In browse mode nothing can be
// changed; in modification mode edited cells are written at once and a context menu adds or
// deletes models. Edits go into the user's own copy of the catalogue, which the window says,
// with a button back to the shipped catalogue.
#include "foundation/catalogue/CatalogueTable.h"
#include "shell/widgets/MyDialog.h"

class CGridCtrl;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CBrowseDlg : public CMyDialog {
    Q_OBJECT
public:
    enum Mode { Browse = 0, Modification = 1 };

    CBrowseDlg(Mode mode, QWidget* parent = nullptr);
    ~CBrowseDlg() override;

    // The START menu's two entries: browse at once; or ask for the access code, open the user's
    // copy of the catalogue for writing, edit, and go back to reading.
    static void RunBrowse(QWidget* parent);
    static void RunModification(QWidget* parent);

    Mode GetMode() const { return m_mode; }
    QTreeWidget* Tree() const { return m_pTree; }
    CGridCtrl* Grid() const { return m_pGrid; }
    QLabel* CopyNotice() const { return m_pNotice; }
    QPushButton* ShippedButton() const { return m_pShipped; }
    const QString& TableName() const { return m_szTableName; }

    // Shows the table's models; false (grid unchanged) when it cannot be read.
    bool ShowTable(const QString& table);
    // The context menu's commands; the column is the grid column right-clicked last.
    void OnAddModel();
    void OnDeleteModel();
    void OnGridRightClick(int row, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ExecMaximised();
    void BuildTree();
    void OnTreeSelection();
    void FillRecordGrid(const CCatalogueTable& table);
    void OnEndEdit(int row, int column);
    void OnUseShippedCatalogue();
    void ShowCopyNotice();
    void PlaceControls();

    Mode m_mode;
    QTreeWidget* m_pTree;
    CGridCtrl* m_pGrid;
    QLabel* m_pNotice;
    QPushButton* m_pShipped;
    QStringList m_arColumnNames;  // per grid row
    QList<bool> m_arNumeric;      // per grid row: the column holds numbers
    QString m_szTableName;
    int m_nRightColumn = -1;
};

// The browser that is open; null when none is.
CBrowseDlg* GetOpenBrowser();
