/*
 * Draws one table model through four views: the grid itself and three panes laid over its viewport
 * that keep the fixed rows and columns in place. The grid is the master: its headers hold the
 * sizes, its scroll bars lead, and the panes copy both, so a change to sizes, hiding or spans has
 * to reach all four views. Cell setters write through the model, while focus and selection live in
 * the grid's selection model. Setters that could stir focus or selection block the grid's signals,
 * and the mouse, keyboard and editor handlers turn the user's actions into notifications.
 */
#include "shell/widgets/GridCtrl.h"

#include "shell/widgets/GridDelegate.h"
#include "shell/widgets/WrappedText.h"
#include "shell/widgets/XInfoTip.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QtMath>

namespace {
constexpr int kDefaultColumnWidth = 64;
constexpr int kDefaultRowHeight = 24;
// Bits worked out afresh on each read from the focus, the selection and the fixed counts.
// SetItemState strips them before storing, so a stored copy cannot go stale.
constexpr unsigned kLiveStates = GVIS_FOCUSED | GVIS_SELECTED | GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL;

// Run on the grid and on each pane, so that all four views start from the same section sizes and
// the fixed cells line up with the scrolled ones. The hidden headers still hold the widths and
// heights.
void PrepareHeaders(QTableView& view)
{
    for (QHeaderView* header : {view.horizontalHeader(), view.verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(0);
        // Fixed stops only the user from dragging a section; resizeSection from code still works,
        // and the sizing methods rest on it.
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    view.horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    view.verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
    view.setShowGrid(false);
    view.setWordWrap(false);
    view.setCornerButtonEnabled(false);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Without tracking, Qt sends move events only while a button is held, and the hover tips are
    // shown only when none is.
    view.viewport()->setMouseTracking(true);
}

// An invalid index becomes (-1, -1), the cell the notifications carry for a click outside the
// cells.
CCellID CellOf(const QModelIndex& index)
{
    return index.isValid() ? CCellID{index.row(), index.column()} : CCellID{};
}
} // namespace

CGridCtrl::CGridCtrl(QWidget* parent)
    : QTableView(parent), m_model(new CGridModel(this))
{
    // Filled in the order Corner, Top, Left, so once Left is set all three exist. PlacePanes tests
    // just that one, because Qt may ask for a layout while the constructor still runs.
    for (QTableView*& pane : m_panes)
        pane = MakePane();
    setModel(m_model);
    setItemDelegate(new CGridDelegate(*this, this));
    PrepareHeaders(*this);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);

    // Only remembered here; closeEditor reports the edit once the editor is gone.
    connect(m_model, &CGridModel::userEdited, this, [this](int row, int column) { m_pendingEdit = CCellID{row, column}; });
    // Told once the click is over, so a page may rebuild the grid from the notification.
    connect(m_model, &CGridModel::userToggled, this, [this](int row, int column) {
        QMetaObject::invokeMethod(this, [this, row, column] { emit checkToggled(row, column); }, Qt::QueuedConnection);
    });
    // The grid's header leads and the panes take over its size, never the other way round, so a
    // resize cannot echo back. The panes are placed again because a fixed column may have changed
    // width.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        for (QTableView* pane : m_panes)
            pane->horizontalHeader()->resizeSection(column, width);
        PlacePanes();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int height) {
        for (QTableView* pane : m_panes)
            pane->verticalHeader()->resizeSection(row, height);
        PlacePanes();
    });
    // Each pane follows the grid along its one scrolling direction: Top sideways, Left up and
    // down. Corner follows neither, since its cells are fixed both ways.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_panes[Top]->horizontalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_panes[Left]->verticalScrollBar(), &QScrollBar::setValue);
    ApplyPalette();
}

CGridCtrl::~CGridCtrl()
{
    // The tip window is not the grid's own, so it could stay on screen after the grid is gone.
    HideTip();
}

// A pane shows the grid's own model but takes no focus, selection, edit or scroll bar. What the
// mouse does over it goes through the grid's event filter.
QTableView* CGridCtrl::MakePane()
{
    auto* pane = new QTableView(this);
    pane->setModel(m_model);
    pane->setItemDelegate(new CGridDelegate(*this, pane));
    PrepareHeaders(*pane);
    pane->setFrameShape(QFrame::NoFrame);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setSelectionMode(NoSelection);
    pane->setEditTriggers(NoEditTriggers);
    pane->setFocusPolicy(Qt::NoFocus);
    // Qt delivers the mouse and wheel events of an item view to its viewport, so a filter on the
    // pane itself would miss them.
    pane->viewport()->installEventFilter(this);
    pane->hide();
    return pane;
}

QList<QTableView*> CGridCtrl::AllViews() const
{
    return {const_cast<CGridCtrl*>(this), m_panes[Corner], m_panes[Top], m_panes[Left]};
}

// With one fixed row and one fixed column, cell (0, 0) is in Corner, (0, 3) in Top, (2, 0) in Left
// and (2, 3) in the grid itself.
QTableView* CGridCtrl::ViewOf(int row, int column) const
{
    const bool fixedRow = row < GetFixedRowCount();
    const bool fixedColumn = column < GetFixedColumnCount();
    if (fixedRow && fixedColumn)
        return m_panes[Corner];
    if (fixedRow)
        return m_panes[Top];
    if (fixedColumn)
        return m_panes[Left];
    return const_cast<CGridCtrl*>(this);
}

// A hidden fixed row adds 0: fixed rows of 24, hidden and 30 pixels give 54.
int CGridCtrl::FixedHeight() const
{
    int height = 0;
    for (int row = 0; row < qMin(GetFixedRowCount(), GetRowCount()); ++row)
        height += GetRowHeight(row);
    return height;
}

int CGridCtrl::FixedWidth() const
{
    int width = 0;
    for (int column = 0; column < qMin(GetFixedColumnCount(), GetColumnCount()); ++column)
        width += GetColumnWidth(column);
    return width;
}

void CGridCtrl::PlacePanes()
{
    if (!m_panes[Left])
        return;  // still being built
    // The panes are children of the grid, as the viewport is, so the viewport's geometry is
    // already in the coordinates they are placed by.
    const QRect area = viewport()->geometry();
    const int height = qMin(FixedHeight(), area.height());
    const int width = qMin(FixedWidth(), area.width());
    // All three start at the viewport's top left corner. With fixed cells 64 wide and 24 high in a
    // viewport of 300 x 200, Corner is 64 x 24, Top 300 x 24 and Left 64 x 200. GetCellRect and
    // GetCellFromPt count on this common origin.
    const QRect places[3] = {QRect(area.topLeft(), QSize(width, height)),
                             QRect(area.topLeft(), QSize(area.width(), height)),
                             QRect(area.topLeft(), QSize(width, area.height()))};
    // Raised in this order, Corner ends on top, covering the part where Top and Left overlap and
    // would show cells scrolled one way.
    for (Pane pane : {Left, Top, Corner}) {
        QTableView* view = m_panes[pane];
        // Without fixed rows Corner and Top have no height and stay hidden; without fixed columns
        // the same goes for Corner and Left.
        const bool shown = places[pane].width() > 0 && places[pane].height() > 0;
        view->setGeometry(places[pane]);
        view->setVisible(shown);
        view->raise();
    }
    // A pane's scroll range can change with its new size and pull its value along, so the grid's
    // values are set again here and not left to the scroll bars' signals.
    m_panes[Top]->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    m_panes[Left]->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

// Only the colour of the area outside the cells goes into the palette. The setters of the other
// colours call this for the repaint of all four views.
void CGridCtrl::ApplyPalette()
{
    for (QTableView* view : AllViews()) {
        QPalette colours = view->palette();
        colours.setColor(QPalette::Base, m_gridBackground);
        view->setPalette(colours);
        view->viewport()->update();
    }
}

void CGridCtrl::updateGeometries()
{
    // The base class goes first: it may show or hide scroll bars and so resize the viewport the
    // panes are fitted to.
    QTableView::updateGeometries();
    PlacePanes();
}

// ---------------------------------------------------------------- rows, columns, sizes

void CGridCtrl::SetRowCount(int rows)
{
    // Taking rows away can move the focus, which currentChanged would report as the user's doing.
    // The blocker silences the grid's own signals only; the model and the headers are other
    // objects and still reach the views.
    const QSignalBlocker blocker(this);
    // Merges are undone before the model shrinks, while the cells they cover still exist.
    DropMergesBeyond(rows, GetColumnCount());
    m_model->SetRowCount(qMax(rows, 0));
    PlacePanes();
}

void CGridCtrl::SetColumnCount(int columns)
{
    const QSignalBlocker blocker(this);
    DropMergesBeyond(GetRowCount(), columns);
    m_model->SetColumnCount(qMax(columns, 0));
    PlacePanes();
}

void CGridCtrl::SetFixedRowCount(int rows)
{
    const QSignalBlocker blocker(this);
    m_model->SetFixedCounts(rows, GetFixedColumnCount());
    PlacePanes();
}

void CGridCtrl::SetFixedColumnCount(int columns)
{
    const QSignalBlocker blocker(this);
    // The model takes both counts at once, so the row count is handed back unchanged.
    m_model->SetFixedCounts(GetFixedRowCount(), columns);
    PlacePanes();
}

void CGridCtrl::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    const QSignalBlocker blocker(this);
    // Hidden state and width are set in all four views, or the titles in a pane would no longer
    // stand over their columns. A positive width also brings a hidden column back.
    for (QTableView* view : AllViews()) {
        view->setColumnHidden(column, width <= 0);
        if (width > 0)
            view->horizontalHeader()->resizeSection(column, width);
    }
    PlacePanes();
}

int CGridCtrl::GetColumnWidth(int column) const
{
    if (column < 0 || column >= GetColumnCount() || isColumnHidden(column))
        return 0;
    return columnWidth(column);
}

void CGridCtrl::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= GetRowCount())
        return;
    const QSignalBlocker blocker(this);
    for (QTableView* view : AllViews()) {
        view->setRowHidden(row, height <= 0);
        if (height > 0)
            view->verticalHeader()->resizeSection(row, height);
    }
    PlacePanes();
}

int CGridCtrl::GetRowHeight(int row) const
{
    if (row < 0 || row >= GetRowCount() || isRowHidden(row))
        return 0;
    return rowHeight(row);
}

void CGridCtrl::SetDefaultRowHeight(int height)
{
    for (QTableView* view : AllViews())
        view->verticalHeader()->setDefaultSectionSize(qMax(height, 1));
}

// Takes the tallest need among the shown columns, so the row may shrink as well as grow, and a
// hidden row is shown again. It can also widen columns, which may leave rows sized earlier higher
// than they need to be.
void CGridCtrl::AutoSizeRow(int row)
{
    if (row < 0 || row >= GetRowCount())
        return;
    // Starts at 1 because a height of 0 would hide the row, for instance when all its columns are
    // hidden.
    int height = 1;
    for (int column = 0; column < GetColumnCount(); ++column) {
        int width = GetColumnWidth(column);
        if (width <= 0)
            continue;
        const CGridCell* cell = m_model->Cell(row, column);
        const bool checkCell = cell->kind == GridCellKind::Check;
        const QFont font = GetItemFont(row, column);
        const bool wraps = GetItemFormat(row, column) & Qt::TextWordWrap;
        // Wrapped text breaks between words only: the column takes its longest word.
        if (wraps && GetMergedRange(row, column).width() <= 1) {
            // The margins are what TextRect takes off the cell's width. If it leaves 92 of 100
            // pixels, they are 8, and a longest word of 110 widens the column to 118.
            const int margins = width - CGridDelegate::TextRect(QRect(0, 0, width, 1000), checkCell).width();
            const int longest = LongestWordWidth(cell->text, font);
            if (longest + margins > width) {
                width = longest + margins;
                SetColumnWidth(column, width);
            }
        }
        // The height of 1000 is only a measure: what counts below is the difference between the
        // cell's and the text's rectangle, the vertical margins.
        const QRect cellRect(0, 0, width, 1000);
        const QRect textRect = CGridDelegate::TextRect(cellRect, checkCell);
        const int textHeight = wraps ? WrappedTextHeight(cell->text, font, textRect.width())
                                     : QFontMetrics(font).height();
        height = qMax(height, textHeight + cellRect.height() - textRect.height() + 1);
        if (checkCell)
            height = qMax(height, CGridDelegate::CheckRect(cellRect).height() + 4);
    }
    SetRowHeight(row, height);
}

// The width is set anew from the texts, so the column may narrow, and a hidden one is shown again.
// Hidden rows are measured too. A limit of 0 or less hides the column.
void CGridCtrl::AutoSizeColumn(int column, int maxWidth)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    int width = 1;
    for (int row = 0; row < GetRowCount(); ++row) {
        // A text spread over several columns would otherwise push its whole width onto this one.
        if (GetMergedRange(row, column).width() > 1)
            continue;
        const CGridCell* cell = m_model->Cell(row, column);
        const QRect cellRect(0, 0, 1000, 30);
        const int margins = cellRect.width()
            - CGridDelegate::TextRect(cellRect, cell->kind == GridCellKind::Check).width();
        // A pixel to spare for glyphs that reach past their advance.
        const int textWidth = QFontMetrics(GetItemFont(row, column)).horizontalAdvance(cell->text) + 1;
        width = qMax(width, textWidth + margins);
    }
    SetColumnWidth(column, qMin(width, maxWidth));
}

// The width counted for wrapping is that of the whole merged range: two columns of 64 pixels give
// 128, and a hidden column adds nothing.
QSize CGridCtrl::NeededCellSize(int row, int column) const
{
    const CGridCell* cell = m_model->Cell(row, column);
    if (!cell || cell->text.isEmpty())
        return {};
    const QRect merged = GetMergedRange(row, column);
    int width = 0;
    for (int each = merged.left(); each <= merged.right(); ++each)
        width += GetColumnWidth(each);
    const QRect cellRect(0, 0, qMax(width, 1), 1000);
    const QRect textRect = CGridDelegate::TextRect(cellRect, cell->kind == GridCellKind::Check);
    const QSize margins(cellRect.width() - textRect.width(), cellRect.height() - textRect.height());
    const QFont font = GetItemFont(row, column);
    // The two numbers answer different questions: the width is the least that keeps the longest
    // word whole, the height is what the lines take at the present width. A caller that changes
    // the width has to ask for the height again.
    if (GetItemFormat(row, column) & Qt::TextWordWrap)
        return QSize(LongestWordWidth(cell->text, font), WrappedTextHeight(cell->text, font, textRect.width()))
            + margins;
    // A pixel to spare for glyphs that reach past their advance.
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(cell->text) + 1, metrics.height()) + margins;
}

// Merged cells are skipped in both passes, since their text has more room than one column or row.
void CGridCtrl::FitColumnsToTexts()
{
    for (int column = 0; column < GetColumnCount(); ++column) {
        const int width = GetColumnWidth(column);
        if (width <= 0)
            continue;
        int needed = width;
        for (int row = 0; row < GetRowCount(); ++row)
            if (GetMergedRange(row, column).size() == QSize(1, 1))
                needed = qMax(needed, NeededCellSize(row, column).width());
        if (needed > width)
            SetColumnWidth(column, needed);
    }
    // Rows come second because the height of a wrapped text depends on the column widths settled
    // above.
    for (int row = 0; row < GetRowCount(); ++row) {
        const int height = GetRowHeight(row);
        if (height <= 0)
            continue;
        int needed = height;
        // A hidden column has to be left out: its text would be wrapped at next to no width and
        // ask for a very high row.
        for (int column = 0; column < GetColumnCount(); ++column)
            if (GetColumnWidth(column) > 0 && GetMergedRange(row, column).size() == QSize(1, 1))
                needed = qMax(needed, NeededCellSize(row, column).height());
        if (needed > height)
            SetRowHeight(row, needed);
    }
}

int CGridCtrl::NeededColumnWidth(int column) const
{
    int needed = 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        const int height = GetRowHeight(row);
        if (height <= 0 || GetMergedRange(row, column).size() != QSize(1, 1))
            continue;
        const CGridCell* cell = m_model->Cell(row, column);
        needed = qMax(needed, NeededCellSize(row, column).width());
        // Where the text of a check cell would begin is the room its box and margins take, so a
        // check cell without text still asks for a width.
        if (cell->kind == GridCellKind::Check)
            needed = qMax(needed, CGridDelegate::TextRect(QRect(0, 0, 1000, height), true).left());
        if (!cell->picture.isEmpty()) {
            // Narrower, the picture would be scaled down to the cell's width.
            const QImage& picture = m_pictures.Get(cell->picture);
            // The picture is taken at the row's full height with its proportions kept: 200 x 100
            // in a row 30 high needs 60 pixels. Fractions round up so that it is not scaled down.
            if (!picture.isNull() && picture.height() > 0)
                needed = qMax(needed, qCeil(double(height) * picture.width() / picture.height()));
        }
    }
    // The least width applies only to a column that shows something. A 0 stays 0, which tells
    // FitColumnsToContents to leave that column's width alone.
    return needed > 0 ? qMax(needed, m_nLeastColumnWidth) : 0;
}

// Works in three steps: each shown column gets the width its contents need, the width left over
// goes to wrapped titles, and the rows then grow to fit. The order matters, as each step builds on
// the widths of the one before. If the columns already fill the viewport, spare is 0 or less and
// the second step does nothing.
void CGridCtrl::FitColumnsToContents()
{
    // A scroll bar that comes later narrows the viewport: its width is never spare.
    int spare = viewport()->width() - (verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width());
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (GetColumnWidth(column) <= 0)
            continue;
        if (const int needed = NeededColumnWidth(column); needed > 0)
            SetColumnWidth(column, needed);
        spare -= GetColumnWidth(column);
    }
    // What the grid's width leaves puts wrapped titles back on one line, from the first column on.
    for (int column = 0; column < GetColumnCount() && spare > 0; ++column) {
        const int width = GetColumnWidth(column);
        if (width <= 0)
            continue;
        // Starts from the present width, so a column whose titles already fit on one line uses up
        // nothing.
        int oneLine = width;
        for (int row = 0; row < GetFixedRowCount(); ++row) {
            const CGridCell* cell = m_model->Cell(row, column);
            if (cell->text.isEmpty() || GetMergedRange(row, column).size() != QSize(1, 1))
                continue;
            const int margins = width - CGridDelegate::TextRect(QRect(0, 0, width, 100), false).width();
            oneLine = qMax(oneLine, QFontMetrics(GetItemFont(row, column)).horizontalAdvance(cell->text) + 1 + margins);
        }
        // It is all or nothing for each column, and one that asks too much does not stop the later
        // ones. With 50 pixels spare, a column lacking 60 is passed over, and the next, lacking
        // 30, gets them and leaves 20.
        if (oneLine - width <= spare) {
            SetColumnWidth(column, oneLine);
            spare -= oneLine - width;
        }
    }
    FitColumnsToTexts();
}

// ---------------------------------------------------------------- cells

bool CGridCtrl::SetItemText(int row, int column, const QString& text)
{
    return m_model->Change(row, column, [&text](CGridCell& cell) { cell.text = text; });
}

QString CGridCtrl::GetItemText(int row, int column) const
{
    const CGridCell* cell = m_model->Cell(row, column);
    return cell ? cell->text : QString();
}

// Replaces the whole state: a value without GVIS_SELECTED or GVIS_FOCUSED deselects the cell or
// takes the focus from it. To change one bit, start from GetItemState, as SetItemPicture does.
bool CGridCtrl::SetItemState(int row, int column, unsigned state)
{
    if (!m_model->Change(row, column, [state](CGridCell& cell) { cell.state = state & ~kLiveStates; }))
        return false;
    // Fixed cells keep their stored bits but are never selected or focused.
    if (IsCellFixed(row, column))
        return true;
    const QSignalBlocker blocker(this);
    const QModelIndex index = m_model->index(row, column);
    selectionModel()->select(index, (state & GVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    // NoUpdate moves the focus without touching the selection, which the line above has already
    // settled.
    if (state & GVIS_FOCUSED)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    else if (currentIndex() == index)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return true;
}

unsigned CGridCtrl::GetItemState(int row, int column) const
{
    const CGridCell* cell = m_model->Cell(row, column);
    if (!cell)
        return 0;
    unsigned state = cell->state;
    if (row < GetFixedRowCount())
        state |= GVIS_FIXED | GVIS_FIXEDROW;
    if (column < GetFixedColumnCount())
        state |= GVIS_FIXED | GVIS_FIXEDCOL;
    const QModelIndex index = m_model->index(row, column);
    if (selectionModel()->isSelected(index))
        state |= GVIS_SELECTED;
    if (currentIndex() == index)
        state |= GVIS_FOCUSED;
    return state;
}

bool CGridCtrl::SetItemBkColour(int row, int column, const QColor& colour)
{
    return m_model->Change(row, column, [&colour](CGridCell& cell) { cell.background = colour; });
}

QColor CGridCtrl::GetItemBkColour(int row, int column) const
{
    const CGridCell* cell = m_model->Cell(row, column);
    return cell ? cell->background : QColor();
}

bool CGridCtrl::SetItemFgColour(int row, int column, const QColor& colour)
{
    return m_model->Change(row, column, [&colour](CGridCell& cell) { cell.foreground = colour; });
}

QColor CGridCtrl::GetItemFgColour(int row, int column) const
{
    const CGridCell* cell = m_model->Cell(row, column);
    return cell ? cell->foreground : QColor();
}

bool CGridCtrl::SetItemFont(int row, int column, const QFont& font)
{
    return m_model->Change(row, column, [&font](CGridCell& cell) { cell.font = font; });
}

// A cell without a font of its own takes the widget's, so the measuring methods follow a change of
// the grid's font.
QFont CGridCtrl::GetItemFont(int row, int column) const
{
    const CGridCell* cell = m_model->Cell(row, column);
    return cell && cell->font ? *cell->font : font();
}

bool CGridCtrl::SetItemFormat(int row, int column, int format)
{
    return m_model->Change(row, column, [format](CGridCell& cell) { cell.format = format; });
}

int CGridCtrl::GetItemFormat(int row, int column) const
{
    const CGridCell* cell = m_model->Cell(row, column);
    if (cell && cell->format)
        return *cell->format;
    return IsCellFixed(row, column) ? int(Qt::AlignCenter | Qt::TextWordWrap) : int(Qt::AlignLeft | Qt::AlignVCenter);
}

bool CGridCtrl::SetItemPicture(int row, int column, const QString& path)
{
    if (!m_model->Change(row, column, [&path](CGridCell& cell) { cell.picture = path; }))
        return false;
    // Drops what the cache may hold for this path, so that a file rewritten under the same name is
    // not shown from an earlier read.
    m_pictures.Forget(path);
    // Read with its live bits, so that writing it back leaves the cell's focus and selection as
    // they were.
    const unsigned state = GetItemState(row, column);
    return SetItemState(row, column, path.isEmpty() ? state & ~GVIS_READONLY : state | GVIS_READONLY);
}

QString CGridCtrl::GetItemPicture(int row, int column) const
{
    const CGridCell* cell = m_model->Cell(row, column);
    return cell ? cell->picture : QString();
}

bool CGridCtrl::IsCellFixed(int row, int column) const
{
    return m_model->IsValid(row, column) && m_model->IsFixed(row, column);
}

bool CGridCtrl::IsCellEditable(int row, int column) const
{
    // Asks the model's flags, the same ones Qt checks before it opens an editor.
    return m_model->flags(m_model->index(row, column)) & Qt::ItemIsEditable;
}

bool CGridCtrl::SetCellType(int row, int column, GridCellKind kind)
{
    return m_model->Change(row, column, [kind](CGridCell& cell) { cell.kind = kind; });
}

GridCellKind CGridCtrl::GetCellType(int row, int column) const
{
    const CGridCell* cell = m_model->Cell(row, column);
    return cell ? cell->kind : GridCellKind::Text;
}

bool CGridCtrl::SetItemOptions(int row, int column, const QStringList& options)
{
    return m_model->Change(row, column, [&options](CGridCell& cell) { cell.options = options; });
}

bool CGridCtrl::SetCheck(int row, int column, bool checked)
{
    return m_model->Change(row, column, [checked](CGridCell& cell) { cell.checked = checked; });
}

bool CGridCtrl::GetCheck(int row, int column) const
{
    const CGridCell* cell = m_model->Cell(row, column);
    return cell && cell->checked;
}

// ---------------------------------------------------------------- merged cells

bool CGridCtrl::MergeCells(int top, int left, int bottom, int right)
{
    if (top > bottom || left > right || !m_model->IsValid(top, left) || !m_model->IsValid(bottom, right))
        return false;
    const int fixedRows = GetFixedRowCount();
    const int fixedColumns = GetFixedColumnCount();
    // A merge across the edge of the fixed cells would lie in two views, one fixed and one
    // scrolling. With one fixed row, rows 0 to 1 are refused and rows 1 to 2 accepted.
    if ((top < fixedRows) != (bottom < fixedRows) || (left < fixedColumns) != (right < fixedColumns))
        return false;
    // A cell belongs to one merge at most, so GetMergedRange may return the first match. Merging
    // again over a merged range fails until it is undone.
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (GetMergedRange(row, column).size() != QSize(1, 1))
                return false;
        }
    }
    // A single cell counts as done without an entry, so m_merges holds only ranges larger than 1 x
    // 1.
    if (top == bottom && left == right)
        return true;
    // Both corners are inside the QRect: rows 1 to 2 and columns 3 to 5 give left 3, top 1, width
    // 3, height 2. DropMergesBeyond relies on bottom() and right() being the last row and column.
    const QRect merge(QPoint(left, top), QPoint(right, bottom));
    m_merges.append(merge);
    for (QTableView* view : AllViews())
        view->setSpan(top, left, merge.height(), merge.width());
    return true;
}

QRect CGridCtrl::GetMergedRange(int row, int column) const
{
    // The empty rectangle of a missing cell is not 1 x 1 either, so callers that test for that
    // size pass over it.
    if (!m_model->IsValid(row, column))
        return QRect();
    for (const QRect& merge : m_merges) {
        if (merge.contains(column, row))
            return merge;
    }
    return QRect(column, row, 1, 1);
}

// A merge is kept whole or dropped whole, never cut down. One over rows 2 to 4 survives a count of
// 5, as 4 < 5, and goes with a count of 4.
void CGridCtrl::DropMergesBeyond(int rows, int columns)
{
    for (auto merge = m_merges.begin(); merge != m_merges.end();) {
        if (merge->bottom() < rows && merge->right() < columns) {
            ++merge;
            continue;
        }
        // A span of 1 x 1 is how QTableView takes a span back.
        for (QTableView* view : AllViews())
            view->setSpan(merge->top(), merge->left(), 1, 1);
        merge = m_merges.erase(merge);
    }
}

void CGridCtrl::UnmergeAllCells()
{
    // The list and the views' spans hold the same merges and have to be cleared together, or
    // measuring and drawing would disagree.
    m_merges.clear();
    for (QTableView* view : AllViews())
        view->clearSpans();
}

// ---------------------------------------------------------------- colours and behaviour

void CGridCtrl::SetFixedBkColor(const QColor& colour)
{
    m_fixedBackground = colour;
    ApplyPalette();
}

void CGridCtrl::SetTextBkColor(const QColor& colour)
{
    m_cellBackground = colour;
    ApplyPalette();
}

void CGridCtrl::SetGridBkColor(const QColor& colour)
{
    m_gridBackground = colour;
    ApplyPalette();
}

void CGridCtrl::SetGridLineColor(const QColor& colour)
{
    m_lineColour = colour;
    ApplyPalette();
}

void CGridCtrl::SetEditable(bool editable)
{
    m_model->SetEditable(editable);
}

void CGridCtrl::SetListMode(bool listMode)
{
    setSelectionBehavior(listMode ? SelectRows : SelectItems);
}

CCellID CGridCtrl::GetFocusCell() const
{
    return CellOf(currentIndex());
}

// A fixed or missing cell clears the focus instead of being ignored. The selection stays as it is,
// and no focusCellChanged is sent.
void CGridCtrl::SetFocusCell(int row, int column)
{
    const QSignalBlocker blocker(this);
    const QModelIndex index =
        m_model->IsValid(row, column) && !IsCellFixed(row, column) ? m_model->index(row, column) : QModelIndex();
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

QRect CGridCtrl::GetCellRect(int row, int column) const
{
    if (!m_model->IsValid(row, column))
        return QRect();
    // The rectangle comes from the view that shows the cell, and it holds for the grid's viewport
    // because the panes share its top left corner.
    return ViewOf(row, column)->visualRect(m_model->index(row, column));
}

CCellID CGridCtrl::GetCellFromPt(const QPoint& point) const
{
    // The panes' geometry is in grid coordinates, so the point is shifted for the hit test only;
    // indexAt takes it unshifted, as both viewports begin at the same corner. Corner is tried
    // first because it lies on top.
    const QPoint inGrid = point + viewport()->geometry().topLeft();
    for (Pane pane : {Corner, Top, Left}) {
        const QTableView* view = m_panes[pane];
        // isHidden asks about the pane's own state, so the answer also holds while the grid's
        // window is not shown; isVisible would be false then.
        if (!view->isHidden() && view->geometry().contains(inGrid))
            return CellOf(view->indexAt(point));
    }
    return CellOf(indexAt(point));
}

// ---------------------------------------------------------------- tips

std::optional<CGridTip> CGridCtrl::TipAt(int row, int column) const
{
    if (!m_model->IsValid(row, column))
        return std::nullopt;
    return GridTipFor(
        m_nTipKind, row, column, [this](int r, int c) { return GetItemText(r, c); }, m_pControllerTips);
}

void CGridCtrl::HoverCell(const CCellID& cell, const QPoint& globalPoint)
{
    if (!m_pTip)
        return;
    const std::optional<CGridTip> tip = cell.IsValid() ? TipAt(cell.row, cell.col) : std::nullopt;
    if (!tip) {
        HideTip();
        return;
    }
    m_pTip->SetPicture(tip->picture);
    m_pTip->Show(tip->text, globalPoint);
    m_bTipShown = true;
}

// The flag limits this to a tip this grid put up, so that a tip shown in the same window by
// someone else stays.
void CGridCtrl::HideTip()
{
    if (m_pTip && m_bTipShown)
        m_pTip->Hide();
    m_bTipShown = false;
}

// ---------------------------------------------------------------- what the user does

void CGridCtrl::NotifyMouse(QEvent::Type type, Qt::MouseButton button, const CCellID& cell)
{
    // A click is told on release, with the cell under the release point. Qt sends press, release,
    // double click, release, so a left double click gives cellLeftClicked, cellDoubleClicked and
    // cellLeftClicked again.
    if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton)
        emit cellLeftClicked(cell.row, cell.col);
    else if (type == QEvent::MouseButtonRelease && button == Qt::RightButton)
        emit cellRightClicked(cell.row, cell.col);
    else if (type == QEvent::MouseButtonDblClick && button == Qt::LeftButton)
        emit cellDoubleClicked(cell.row, cell.col);
}

void CGridCtrl::mousePressEvent(QMouseEvent* event)
{
    HideTip();
    QTableView::mousePressEvent(event);
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class finishes its own work on the click first, so a listener finds selection and
    // focus settled. The cell is looked up with the panes in mind, since a drag begun in the
    // viewport may end over a fixed cell.
    QTableView::mouseReleaseEvent(event);
    NotifyMouse(event->type(), event->button(), GetCellFromPt(event->position().toPoint()));
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    NotifyMouse(event->type(), event->button(), GetCellFromPt(event->position().toPoint()));
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // No tip appears while a button is held, as when cells are selected by dragging.
    if (event->buttons() == Qt::NoButton)
        HoverCell(GetCellFromPt(event->position().toPoint()), event->globalPosition().toPoint());
    QTableView::mouseMoveEvent(event);
}

bool CGridCtrl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        HideTip();
    return QTableView::viewportEvent(event);
}

// The fixed panes show titles only: their clicks become the grid's notifications and their
// wheel scrolls the grid.
bool CGridCtrl::eventFilter(QObject* watched, QEvent* event)
{
    const QTableView* pane = nullptr;
    for (const QTableView* view : m_panes) {
        if (watched == view->viewport())
            pane = view;
    }
    if (!pane)
        return QTableView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        HideTip();
        // The press goes no further, so a click on a title moves neither focus nor selection.
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        NotifyMouse(event->type(), mouse->button(), CellOf(pane->indexAt(mouse->position().toPoint())));
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() == Qt::NoButton)
            HoverCell(CellOf(pane->indexAt(mouse->position().toPoint())), mouse->globalPosition().toPoint());
        return false;
    }
    case QEvent::Leave:
        HideTip();
        return false;
    case QEvent::Wheel:
        // Scrolling the grid moves the pane along through the connected scroll bars. If the pane
        // took the wheel itself, it would slip out of line with the grid.
        QCoreApplication::sendEvent(viewport(), event);
        return true;
    default:
        return false;
    }
}

// Keeps the keyboard out of the fixed and hidden cells. With one fixed row, Up from (1, 2) leads
// Qt to (0, 2), which is brought back to (1, 2). Hidden rows and columns are passed downwards and
// to the right, and if none is left, the focus stays where it was.
QModelIndex CGridCtrl::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableView::moveCursor(cursorAction, modifiers);
    if (!next.isValid())
        return next;
    int row = qMax(next.row(), GetFixedRowCount());
    int column = qMax(next.column(), GetFixedColumnCount());
    while (row < GetRowCount() && isRowHidden(row))
        ++row;
    while (column < GetColumnCount() && isColumnHidden(column))
        ++column;
    if (row >= GetRowCount() || column >= GetColumnCount())
        return currentIndex();
    return m_model->index(row, column);
}

void CGridCtrl::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || IsCellFixed(index.row(), index.column()))
        return;
    // A cell scrolled to the top or left edge would lie under the fixed cells.
    const QRect rect = visualRect(index);
    // Moves the cell just clear of the fixed rows: with 24 pixels of them and the cell's top at
    // 10, the value drops by 14 and the top comes to 24. This holds because the views scroll by
    // pixels, not by rows.
    if (rect.top() < FixedHeight())
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (FixedHeight() - rect.top()));
    if (rect.left() < FixedWidth())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (FixedWidth() - rect.left()));
}

void CGridCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Losing the focus altogether is not told. Focus moves made by the setters run with signals
    // blocked, so they are not told either.
    if (current.isValid())
        emit focusCellChanged(current.row(), current.column());
}

void CGridCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // An editor closed without a stored edit, as after Escape, ends here with no notification.
    if (!m_pendingEdit)
        return;
    // Copied and cleared before the signal goes out, so a listener that starts or ends another
    // edit does not meet the old one.
    const CCellID cell = *m_pendingEdit;
    m_pendingEdit.reset();
    // An edit the program's own write closed is still the user's: told once that write is over.
    if (signalsBlocked())
        QMetaObject::invokeMethod(this, [this, cell] { emit editEnded(cell.row, cell.col); }, Qt::QueuedConnection);
    else
        emit editEnded(cell.row, cell.col);
}
