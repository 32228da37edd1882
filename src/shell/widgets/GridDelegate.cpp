/*
 * Draws the grid's cells and carries the user's edits into the model. Drawing reads the cell
 * straight from the grid's model and takes fonts, formats and default colours from the grid, while
 * edits go through the model's setData, which decides whether the cell may change. The view opens
 * an editor with createEditor, fills it in setEditorData and takes its text back in setModelData.
 * Check cells have no editor and are toggled in editorEvent. CheckRect serves both drawing and hit
 * testing, so the box on screen is the area that reacts to a click.
 */
#include "shell/widgets/GridDelegate.h"

#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/WrappedText.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionButton>

namespace {
constexpr int kCheckSize = 13;
constexpr int kTextMargin = 3;
// Keeps the alignment bits of a format and drops the rest, such as Qt::TextWordWrap.
constexpr int kAlignment = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;

void Toggle(QAbstractItemModel* model, const QModelIndex& index)
{
    const bool checked = model->data(index, Qt::CheckStateRole).toInt() == Qt::Checked;
    model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
} // namespace

CGridDelegate::CGridDelegate(CGridCtrl& grid, QObject* parent) : QStyledItemDelegate(parent), m_grid(grid) {}

QRect CGridDelegate::CheckRect(const QRect& cell)
{
    // In a cell 20 high at (0, 0) the box starts at (3, 3), as 7 / 2 is cut to 3, and its last
    // pixel column is 15.
    return QRect(cell.left() + kTextMargin, cell.top() + (cell.height() - kCheckSize) / 2, kCheckSize, kCheckSize);
}

QRect CGridDelegate::TextRect(const QRect& cell, bool checkCell)
{
    QRect text = cell.adjusted(kTextMargin, 1, -kTextMargin, -1);
    // right() is the box's last pixel, so the 1 steps past it before the margin: a box ending at
    // 15 puts the text at 19.
    if (checkCell)
        text.setLeft(CheckRect(cell).right() + 1 + kTextMargin);
    return text;
}

void CGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const int column = index.column();
    const CGridCell* cell = m_grid.Model().Cell(row, column);
    if (!cell)
        return;
    const QRect rect = option.rect;
    const bool fixed = m_grid.IsCellFixed(row, column);
    // The pen, font and render hint set below would otherwise carry over to the next cell, so a
    // return added after this point needs its own restore.
    painter->save();
    painter->fillRect(rect, fixed ? m_grid.GetFixedBkColor() : m_grid.GetTextBkColor());
    if (!cell->picture.isEmpty()) {
        const QImage& picture = m_grid.Pictures().Get(cell->picture);
        if (!picture.isNull()) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(FitGridPicture(picture.size(), rect), picture);
        }
    }
    // A colour of the cell's own covers its picture.
    if (cell->background.isValid())
        painter->fillRect(rect, cell->background);
    QColor textColour = cell->foreground.isValid() ? cell->foreground : m_grid.GetTextColor();
    // A picture cell keeps showing its picture when it is selected.
    if ((option.state & QStyle::State_Selected) && cell->picture.isEmpty()) {
        painter->fillRect(rect, option.palette.color(QPalette::Active, QPalette::Highlight));
        textColour = option.palette.color(QPalette::Active, QPalette::HighlightedText);
    }
    painter->setPen(m_grid.GetGridLineColor());
    // right() and bottom() are the cell's own last pixels, so each cell draws just two of its
    // edges and neighbours never double a line.
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    // The frame of the current cell. A one-pixel pen makes drawRect reach one pixel past the
    // rectangle, so in a cell 100 wide the frame runs from 1 to 98, just inside the grid line at
    // 99.
    if (!fixed && index == m_grid.currentIndex()) {
        painter->setPen(QPen(textColour, 1));
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
    }

    const bool checkCell = cell->kind == GridCellKind::Check;
    if (checkCell) {
        QStyleOptionButton box;
        box.rect = CheckRect(rect);
        box.state = QStyle::State_Enabled | (cell->checked ? QStyle::State_On : QStyle::State_Off);
        const QWidget* widget = option.widget;
        (widget ? widget->style() : QApplication::style())->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter,
                                                                          widget);
    }
    const QFont font = m_grid.GetItemFont(row, column);
    const int format = m_grid.GetItemFormat(row, column);
    const QRect textRect = TextRect(rect, checkCell);
    painter->setPen(textColour);
    painter->setFont(font);
    if (format & Qt::TextWordWrap) {
        DrawWrappedText(*painter, textRect, cell->text, font, Qt::Alignment(format & kAlignment));
    } else {
        // Measured with the same font the painter uses, so the shortened text fits the text area.
        const QString shown = QFontMetrics(font).elidedText(cell->text, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, (format & kAlignment) | Qt::TextSingleLine, shown);
    }
    painter->restore();
}

QWidget* CGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const CGridCell* cell = m_grid.Model().Cell(index.row(), index.column());
    if (!cell || cell->kind == GridCellKind::Check)
        return nullptr;
    const QFont font = m_grid.GetItemFont(index.row(), index.column());
    if (cell->kind == GridCellKind::Combo) {
        auto* box = new QComboBox(parent);
        box->setFont(font);
        box->addItems(cell->options);
        // A choice ends the edit at once.
        auto* self = const_cast<CGridDelegate*>(this);
        // activated comes from the user's choice, not from setCurrentIndex, so filling the box
        // does not end the edit. The commit has to precede the close, after which the view may
        // dispose of the box.
        connect(box, &QComboBox::activated, self, [self, box] {
            emit self->commitData(box);
            emit self->closeEditor(box);
        });
        return box;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setFont(font);
    return edit;
}

void CGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const QSignalBlocker blocker(box);
        // findText gives -1 for a text that is not among the options, which leaves the box with
        // nothing chosen.
        box->setCurrentIndex(box->findText(text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(text);
        edit->selectAll();
    }
}

void CGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor))
        model->setData(index, box->currentText(), Qt::EditRole);
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
}

void CGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Leaves the last pixel column and row free, so the grid lines painted there stay visible
    // beside an open editor.
    editor->setGeometry(option.rect.adjusted(0, 0, -1, -1));
}

bool CGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                const QModelIndex& index)
{
    // The model sets this flag just for check cells the user may change, so text, combo, fixed and
    // read-only cells stop here.
    if (!(model->flags(index) & Qt::ItemIsUserCheckable))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !CheckRect(option.rect).contains(mouse->position().toPoint()))
            return false;
        Toggle(model, index);
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
            return false;
        Toggle(model, index);
        return true;
    default:
        return false;
    }
}
