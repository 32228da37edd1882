#pragma once
// The grid every grid page shares: rows and columns of cells addressed (row, column) from 0, of
// which the first rows and columns may be fixed (titles that stay in place while the others
// scroll, never selected or edited). Cells carry a text, the kit's state bits (GridModel.h),
// colours, a font, a picture drawn under the text, and may be combo or check cells; cells can be
// merged. The page is told of what the user does, never of what the program writes.
#include "shell/widgets/GridModel.h"
#include "shell/widgets/GridPicture.h"
#include "shell/widgets/GridTips.h"

#include <QColor>
#include <QEvent>
#include <QTableView>

#include <optional>

class CXInfoTip;

struct CCellID {
    int row = -1;
    int col = -1;
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID&) const = default;
};

class CGridCtrl : public QTableView {
    Q_OBJECT
public:
    explicit CGridCtrl(QWidget* parent = nullptr);
    ~CGridCtrl() override;

    // Rows and columns keep their cells when the counts change; new cells are empty.
    void SetRowCount(int rows);
    void SetColumnCount(int columns);
    int GetRowCount() const { return m_model->rowCount(); }
    int GetColumnCount() const { return m_model->columnCount(); }
    // More fixed rows or columns than there are adds rows or columns.
    void SetFixedRowCount(int rows);
    void SetFixedColumnCount(int columns);
    int GetFixedRowCount() const { return m_model->FixedRows(); }
    int GetFixedColumnCount() const { return m_model->FixedColumns(); }

    // Sizes in pixels. A width or height of 0 hides the column or row; it reads back as 0.
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    void SetRowHeight(int row, int height);
    int GetRowHeight(int row) const;
    // Every row's height for rows added later.
    void SetDefaultRowHeight(int height);
    // The row becomes as high as its cells' texts need, wrapped in their columns.
    void AutoSizeRow(int row);
    // The column becomes as wide as its widest text needs on one line, but no wider than the
    // limit; cells merged across columns are left out.
    void AutoSizeColumn(int column, int maxWidth = QWIDGETSIZE_MAX);
    // The size the cell needs to show its whole text as it draws it: a wrapped text its longest
    // word on a line (breaks fall between words) and all its lines at the cell's width, any other
    // text one whole line. Empty for a missing cell or one without text.
    QSize NeededCellSize(int row, int column) const;
    // Every shown column widens to the room its cells need (a wrapped title its longest word),
    // then every row grows to the height its wrapped texts need at those widths; nothing narrows,
    // and the grid scrolls to what goes past its edge. Cells merged across columns or rows are
    // left out.
    void FitColumnsToTexts();
    // The width the column's cells need to show everything whole: each text as NeededCellSize
    // has it, each picture at its row's height, each check box with its margins, and no less than
    // the least column width; 0 for a column with none of these. Cells merged with others are
    // left out.
    int NeededColumnWidth(int column) const;
    // The width a column showing anything keeps at least when fitted (0 at creation).
    void SetLeastColumnWidth(int width) { m_nLeastColumnWidth = width; }
    int GetLeastColumnWidth() const { return m_nLeastColumnWidth; }
    // Every shown column takes the width its cells need, narrower or wider (one with nothing to
    // show keeps its width), so as many columns as their contents allow are in sight; what the
    // grid's width leaves then widens columns, from the first on, whose wrapped titles it puts
    // back on one line. Rows then grow as FitColumnsToTexts has them.
    void FitColumnsToContents();

    // Cells. Operations on a missing cell do nothing and return false; reads give empty values.
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    // The stored bits together with the live ones: GVIS_FOCUSED and GVIS_SELECTED follow the
    // grid's focus cell and selection, the fixed bits its fixed rows and columns. Setting the
    // state focuses or selects the cell as the bits say (the fixed bits cannot be set).
    bool SetItemState(int row, int column, unsigned state);
    unsigned GetItemState(int row, int column) const;
    // An invalid colour gives the cell the grid's colour back.
    bool SetItemBkColour(int row, int column, const QColor& colour);
    QColor GetItemBkColour(int row, int column) const;
    bool SetItemFgColour(int row, int column, const QColor& colour);
    QColor GetItemFgColour(int row, int column) const;
    bool SetItemFont(int row, int column, const QFont& font);
    QFont GetItemFont(int row, int column) const;
    // Qt alignment flags, with Qt::TextWordWrap for wrapped text. Unset, fixed cells wrap centred
    // text and the others show one line, left and vertically centred, cut with "...".
    bool SetItemFormat(int row, int column, int format);
    int GetItemFormat(int row, int column) const;
    // The picture file drawn in the cell, fitted and centred under the text. A picture makes the
    // cell read-only, an empty path makes it editable again; its other states are kept.
    bool SetItemPicture(int row, int column, const QString& path);
    QString GetItemPicture(int row, int column) const;
    bool IsCellFixed(int row, int column) const;
    // Whether the user may type into the cell: an editable grid, a cell neither fixed nor read-only.
    bool IsCellEditable(int row, int column) const;

    // Combo cells offer their choices in a drop-down list; check cells show a box the user ticks
    // (a read-only check cell cannot be ticked).
    bool SetCellType(int row, int column, GridCellKind kind);
    GridCellKind GetCellType(int row, int column) const;
    bool SetItemOptions(int row, int column, const QStringList& options);
    bool SetCheck(int row, int column, bool checked);
    bool GetCheck(int row, int column) const;

    // Joins the cells of the rectangle into one showing the top-left cell; the others keep their
    // values unseen. False for a rectangle outside the grid or across the edge of the fixed cells.
    bool MergeCells(int top, int left, int bottom, int right);
    // The merged rectangle holding the cell, as (left, top, width, height) in cells; 1 x 1 when
    // not merged.
    QRect GetMergedRange(int row, int column) const;
    void UnmergeAllCells();

    // Colours: fixed cells, other cells, the area outside the cells, the lines between cells.
    void SetFixedBkColor(const QColor& colour);
    QColor GetFixedBkColor() const { return m_fixedBackground; }
    void SetTextBkColor(const QColor& colour);
    QColor GetTextBkColor() const { return m_cellBackground; }
    void SetGridBkColor(const QColor& colour);
    QColor GetGridBkColor() const { return m_gridBackground; }
    void SetGridLineColor(const QColor& colour);
    QColor GetGridLineColor() const { return m_lineColour; }
    QColor GetTextColor() const { return m_textColour; }

    // The user may type into editable cells (true at creation).
    void SetEditable(bool editable);
    bool IsEditable() const { return m_model->IsEditable(); }
    // A click selects the whole row.
    void SetListMode(bool listMode);

    CCellID GetFocusCell() const;
    void SetFocusCell(int row, int column);
    // The cell's rectangle in the viewport, as the grid shows it now (fixed cells stay in place).
    QRect GetCellRect(int row, int column) const;
    // The cell shown at a point of the viewport; invalid outside the cells.
    CCellID GetCellFromPt(const QPoint& point) const;

    // Hover tips (GridTips.h): the kind (-1 at creation: none), the page's tip window (not owned)
    // and, for the controller kinds, where their pictures and texts come from (not owned).
    void SetTipKind(int kind) { m_nTipKind = kind; }
    int GetTipKind() const { return m_nTipKind; }
    void SetTipWindow(CXInfoTip* tip) { m_pTip = tip; }
    void SetControllerTipSource(const CControllerTipSource* source) { m_pControllerTips = source; }
    std::optional<CGridTip> TipAt(int row, int column) const;

    const CGridModel& Model() const { return *m_model; }
    // The cells' pictures, read once for all the grid's views.
    CGridPictureCache& Pictures() const { return m_pictures; }

    // Scrolls a cell into view below and right of the fixed cells.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // What the user did; the cell is (-1, -1) for a click outside the cells.
    void cellLeftClicked(int row, int column);
    void cellRightClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    // A typed or chosen text was stored in the cell, once per finished edit.
    void editEnded(int row, int column);
    void checkToggled(int row, int column);
    void focusCellChanged(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    enum Pane { Corner, Top, Left };
    QTableView* MakePane();
    // The views that show the cell's region: the fixed panes over the viewport, then this view.
    QTableView* ViewOf(int row, int column) const;
    QList<QTableView*> AllViews() const;
    int FixedHeight() const;
    int FixedWidth() const;
    void PlacePanes();
    void ApplyPalette();
    // Shows the tip of the cell under the mouse, or hides the one this grid showed.
    void HoverCell(const CCellID& cell, const QPoint& globalPoint);
    void HideTip();
    // Merges reaching past the size are undone.
    void DropMergesBeyond(int rows, int columns);
    // The mouse event of a view at its viewport point, as the grid's notifications.
    void NotifyMouse(QEvent::Type type, Qt::MouseButton button, const CCellID& cell);

    CGridModel* m_model;
    mutable CGridPictureCache m_pictures;
    QTableView* m_panes[3] = {};
    QColor m_fixedBackground = QColor(192, 192, 192);
    QColor m_cellBackground = Qt::white;
    QColor m_gridBackground = QColor(192, 192, 192);
    QColor m_lineColour = QColor(192, 192, 192);
    QColor m_textColour = Qt::black;
    int m_nLeastColumnWidth = 0;
    int m_nTipKind = -1;
    CXInfoTip* m_pTip = nullptr;
    const CControllerTipSource* m_pControllerTips = nullptr;
    bool m_bTipShown = false;
    std::optional<CCellID> m_pendingEdit;
    QList<QRect> m_merges;  // in cells: x column, y row
};
