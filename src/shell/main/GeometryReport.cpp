#include "shell/main/GeometryReport.h"

#include "shell/steps/StepPage.h"
#include "shell/widgets/DrawnTexts.h"
#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/ReportCtrl.h"
#include "shell/widgets/WrappedText.h"
#include "shell/widgets/WrappingItemDelegate.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextStream>
#include <QTreeView>
#include <QtMath>

namespace {
// Width of the text on one line, without the mnemonic marker of button captions.
int TextWidth(const QWidget& widget, QString text)
{
    text.remove(QLatin1Char('&'));
    return widget.fontMetrics().horizontalAdvance(text);
}

// The widest piece of a wrapping label's text that its lines cannot break, where Qt breaks them:
// between words, and after a colon or a hyphen too.
int LongestUnbrokenWidth(const QLabel& label)
{
    QString text = label.text();
    text.remove(QLatin1Char('&'));
    return WidestUnbrokenPiece(text, label.font());
}

// The room the widget's text needs: a label's longest word when it wraps (and its height for its
// width), its whole text or picture otherwise; a button's caption with its picture; a field's whole text.
QSize NeededSize(const QWidget& widget)
{
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // A picture scaled to the label fits whatever its size.
        if (!label->pixmap().isNull() && label->hasScaledContents())
            return {};
        const QMargins margins = label->contentsMargins();
        const int frame = margins.left() + margins.right() + 2 * label->margin();
        if (!label->wordWrap())
            return label->sizeHint();
        return {LongestUnbrokenWidth(*label) + frame, label->heightForWidth(label->width())};
    }
    // A button's style knows where it puts the caption and the picture.
    if (qobject_cast<const QAbstractButton*>(&widget))
        return widget.sizeHint();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        const QMargins margins = edit->textMargins() + edit->contentsMargins();
        return {TextWidth(widget, edit->text()) + margins.left() + margins.right() + 6, metrics.height()};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        // The text stands in the box's field, a pixel in from either end; the frame and the
        // drop-down's arrow take the rest of the box.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return {TextWidth(widget, combo->currentText()) + 2 + combo->width() - field.width(), metrics.height()};
    }
    return {};
}

QString TextOf(const QWidget& widget)
{
    if (widget.isWindow())
        return widget.windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->currentText();
    return {};
}

QString KindOf(const QWidget& widget)
{
    if (qobject_cast<const CStepPage*>(&widget))
        return QStringLiteral("page");
    // A window of its own beside the main window: a dialog, a result window.
    if (widget.isWindow())
        return QStringLiteral("dialog");
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->pixmap().isNull() ? QStringLiteral("label") : QStringLiteral("picture");
    if (qobject_cast<const QAbstractButton*>(&widget))
        return QStringLiteral("button");
    if (qobject_cast<const QComboBox*>(&widget))
        return QStringLiteral("combo");
    if (qobject_cast<const QLineEdit*>(&widget))
        return QStringLiteral("edit");
    return {};
}

// What the report names a widget by: its caption or text, else its name.
QString NameOf(const QWidget& widget)
{
    const QString text = TextOf(widget);
    return text.isEmpty() ? widget.objectName() : text;
}

// The first visible sibling (caption, field or picture) lying over the part of the label its
// text takes; null for none.
const QWidget* SiblingOverLabel(const QLabel& label, const QSize& needed)
{
    const QWidget* parent = label.parentWidget();
    if (!parent || label.text().isEmpty())
        return nullptr;
    const QRect text(label.pos(), needed.boundedTo(label.size()));
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (!sibling || sibling == &label || sibling->isWindow() || !sibling->isVisible() || KindOf(*sibling).isEmpty())
            continue;
        if (sibling->geometry().intersects(text))
            return sibling;
    }
    return nullptr;
}

// Whether a scroll area shows the widget (it may be scrolled out of sight), and whether some
// ancestor, or the window, cuts a part of it off; within a scroll area it is the area's view
// that must not be cut. In a window of its own (a dialog, a result window, a message) that part
// must lie on the screen's available area, which cuts off whatever reaches past it.
void Clipping(const QWidget& widget, const QWidget& window, bool& scrolled, bool& outside)
{
    scrolled = false;
    outside = false;
    QRect rect(QPoint(), widget.size());
    for (const QWidget* child = &widget; child != &window;) {
        if (child->isWindow()) {
            const QScreen* screen = child->screen();
            outside = screen
                && !screen->availableGeometry().contains(QRect(child->mapToGlobal(rect.topLeft()), rect.size()));
            return;
        }
        const QWidget* parent = child->parentWidget();
        if (!parent)
            return;
        rect.translate(child->pos());
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            area && area->viewport() == parent) {
            scrolled = true;
            rect = QRect(QPoint(), parent->size());
        } else if (!QRect(QPoint(), parent->size()).contains(rect)) {
            outside = true;
        }
        child = parent;
    }
}

QString OneLine(QString value)
{
    return value.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// A list's column titles, one line each: a title needs its text and the style's margins; a
// section beyond the header's ends is scrolled out of sight, not cut.
void WriteSections(QTextStream& out, const QHeaderView& header, const QWidget& window, bool scrolled, bool outside)
{
    if (header.orientation() != Qt::Horizontal || !header.model())
        return;
    const QRect shown(QPoint(), header.viewport()->size());
    // The style keeps this margin on either side of a title.
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        const QString title = header.model()->headerData(section, Qt::Horizontal).toString();
        if (header.isSectionHidden(section) || header.sectionSize(section) <= 0 || title.isEmpty())
            continue;
        const QRect rect(header.sectionViewportPosition(section), 0, header.sectionSize(section), header.height());
        const QRect place(header.viewport()->mapTo(&window, rect.topLeft()), rect.size());
        // A title on several lines needs its widest line and all its lines.
        const QStringList lines = title.split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString& line : lines)
            widest = qMax(widest, header.fontMetrics().horizontalAdvance(line));
        const QSize needed(widest + 2 * margin, header.fontMetrics().height() * int(lines.size()));
        out << "section\t" << header.parentWidget()->objectName() << '\t' << OneLine(title) << '\t' << place.x()
            << '\t' << place.y() << '\t' << place.width() << '\t' << place.height() << '\t' << needed.width()
            << '\t' << needed.height() << '\t' << (scrolled || !shown.contains(rect) ? 1 : 0) << '\t'
            << (outside ? 1 : 0) << "\t\n";
    }
}

// One line for the columns of a grid or list: its viewport's place, the room the columns' contents
// need side by side, and whether the columns as they stand go past the viewport's right edge, so
// that the last of them are reached only by scrolling.
void WriteColumns(QTextStream& out, const QString& name, const QWidget& viewport, const QWidget& window,
                  int taken, int needed, int count, bool outside)
{
    const QRect place(viewport.mapTo(&window, QPoint()), viewport.size());
    out << "columns\t" << name << '\t' << count << '\t' << place.x() << '\t' << place.y() << '\t'
        << place.width() << '\t' << place.height() << '\t' << needed << '\t' << 0 << '\t'
        << (taken > place.width() ? 1 : 0) << '\t' << (outside ? 1 : 0) << "\t\n";
}

// A list's columns: a title may go on lines broken between words, so it needs its longest word;
// the texts under it whole.
void WriteListColumns(QTextStream& out, const QHeaderView& header, const QWidget& window, bool outside)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(header.parentWidget());
    if (!view || header.orientation() != Qt::Horizontal || !header.model())
        return;
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    int needed = 0;
    int count = 0;
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section) || header.sectionSize(section) <= 0)
            continue;
        ++count;
        const QString title = header.model()->headerData(section, Qt::Horizontal).toString();
        const int titleNeeds = title.isEmpty() ? 0 : LongestWordWidth(title, header.font()) + 2 * margin;
        needed += qMax(titleNeeds, view->sizeHintForColumn(section));
    }
    WriteColumns(out, header.parentWidget()->objectName(), *header.viewport(), window, header.length(), needed,
                 count, outside);
}

// A grid's columns: each needs what its cells show whole; one with nothing to show keeps its width.
void WriteGridColumns(QTextStream& out, const CGridCtrl& grid, const QString& name, const QWidget& window,
                      bool outside)
{
    int taken = 0;
    int needed = 0;
    int count = 0;
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        const int width = grid.GetColumnWidth(column);
        if (width <= 0)
            continue;
        ++count;
        taken += width;
        const int contents = grid.NeededColumnWidth(column);
        needed += contents > 0 ? contents : width;
    }
    WriteColumns(out, name, *grid.viewport(), window, taken, needed, count, outside);
}

// Where the widget's point lies in the window; a dialog is a window of its own, placed through the
// screen.
QPoint InWindow(const QWidget& widget, const QPoint& point, const QWidget& window)
{
    return widget.window() == &window ? widget.mapTo(&window, point)
                                      : window.mapFromGlobal(widget.mapToGlobal(point));
}

// A report list's cells in sight, one line each as "item": the room the text needs on one line
// with the style's margins, and whether the cell lies partly beyond the viewport (scrolled out of
// sight, not cut).
void WriteListItems(QTextStream& out, const CReportCtrl& list, const QWidget& window, bool outside)
{
    const QRect viewport(QPoint(), list.viewport()->size());
    // The style keeps this margin on either side of a cell's text.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const QAbstractItemModel& model = *list.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (list.isColumnHidden(column) || list.GetColumnWidth(column) <= 0)
                continue;
            const QModelIndex index = model.index(row, column);
            const QString text = index.data().toString();
            const QRect rect = list.visualRect(index);
            if (text.isEmpty() || !rect.isValid() || !rect.intersects(viewport))
                continue;
            const QFont font = index.data(Qt::FontRole).isValid() ? index.data(Qt::FontRole).value<QFont>() : list.font();
            const QPoint place = InWindow(*list.viewport(), rect.topLeft(), window);
            out << "item\t" << list.objectName() << '\t' << OneLine(text) << '\t' << place.x() << '\t' << place.y()
                << '\t' << rect.width() << '\t' << rect.height() << '\t'
                << QFontMetrics(font).horizontalAdvance(text) + 2 * margin << '\t' << rect.height() << '\t'
                << (viewport.contains(rect) ? 0 : 1) << '\t' << (outside ? 1 : 0) << "\t\n";
        }
    }
}

// The rows of a tree view whose first-column texts wrap, one line each while its parents are open:
// the place its text has in its cell, the room its longest piece that no break can part needs
// beside the style's margins, and the height its lines need at that width. A row beyond the viewport's edges is scrolled out
// of sight, not cut.
void WriteWrappedRows(QTextStream& out, const QTreeView& view, const CWrappingItemDelegate& delegate,
                      const QWidget& window, bool outside)
{
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    const QRect viewport(QPoint(), view.viewport()->size());
    const QString name = view.objectName().isEmpty() && view.parentWidget() ? view.parentWidget()->objectName()
                                                                            : view.objectName();
    QList<QModelIndex> parents{QModelIndex()};
    while (!parents.isEmpty()) {
        const QModelIndex parent = parents.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (view.isExpanded(index))
                parents << index;
            const QString text = index.data().toString();
            const QRect cell = delegate.TextCell(index);
            if (text.isEmpty() || !cell.isValid())
                continue;
            const int room = delegate.TextRoom(index);
            const QVariant ownFont = index.data(Qt::FontRole);
            const QFont font = ownFont.isValid() ? ownFont.value<QFont>() : view.font();
            const QPoint place = InWindow(*view.viewport(), cell.topLeft(), window);
            out << "row\t" << name << '\t' << OneLine(text) << '\t' << place.x() << '\t' << place.y() << '\t'
                << cell.width() << '\t' << cell.height() << '\t'
                << LongestUnbreakableWidth(text, font) + cell.width() - room << '\t'
                << WrappedTextHeight(text, font, room) << '\t' << (viewport.contains(cell) ? 0 : 1) << '\t'
                << (outside ? 1 : 0) << "\t\n";
        }
    }
}

// A grid's cells in sight, one line each: fixed cells as "header", the others as "cell", with the
// room their text needs as the grid draws it. A cell partly beyond the part of the viewport it
// scrolls in is scrolled out of sight, not cut.
void WriteGridCells(QTextStream& out, const CGridCtrl& grid, const QWidget& window, bool outside)
{
    const QRect viewport(QPoint(), grid.viewport()->size());
    int fixedWidth = 0;
    for (int column = 0; column < qMin(grid.GetFixedColumnCount(), grid.GetColumnCount()); ++column)
        fixedWidth += grid.GetColumnWidth(column);
    int fixedHeight = 0;
    for (int row = 0; row < qMin(grid.GetFixedRowCount(), grid.GetRowCount()); ++row)
        fixedHeight += grid.GetRowHeight(row);
    const QString name = grid.objectName().isEmpty() && grid.parentWidget() ? grid.parentWidget()->objectName()
                                                                            : grid.objectName();
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        for (int column = 0; column < grid.GetColumnCount(); ++column) {
            const QRect merged = grid.GetMergedRange(row, column);
            if (merged.topLeft() != QPoint(column, row) || grid.GetItemText(row, column).isEmpty())
                continue;
            QRect rect = grid.GetCellRect(row, column);
            if (!rect.isValid() || !rect.intersects(viewport))
                continue;
            const bool fixedRow = row < grid.GetFixedRowCount();
            const bool fixedColumn = column < grid.GetFixedColumnCount();
            // Scrolling cells go under the fixed ones.
            QRect scrollsIn = viewport;
            if (!fixedRow)
                scrollsIn.setTop(fixedHeight);
            if (!fixedColumn)
                scrollsIn.setLeft(fixedWidth);
            const QSize needed = grid.NeededCellSize(row, column);
            const QRect place(InWindow(*grid.viewport(), rect.topLeft(), window), rect.size());
            out << (fixedRow || fixedColumn ? "header" : "cell") << '\t' << name << '\t'
                << OneLine(grid.GetItemText(row, column)) << '\t' << place.x() << '\t' << place.y() << '\t'
                << place.width() << '\t' << place.height() << '\t' << needed.width() << '\t' << needed.height()
                << '\t' << (scrollsIn.contains(rect) ? 0 : 1) << '\t' << (outside ? 1 : 0) << "\t\n";
        }
    }
    WriteGridColumns(out, grid, name, window, outside);
}

// The table cells of a text view (a report), one line each whether scrolled into sight or not: its
// text with its lines parted, the place and size it is laid out in, the width it takes on one line
// and the height of one of its lines, so that a check can tell a text broken over lines and where.
void WriteTextCells(QTextStream& out, const QTextEdit& view, const QWidget& window, bool outside)
{
    const QTextDocument& document = *view.document();
    const QPoint scrolled(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
    const QString name = view.objectName().isEmpty() && view.parentWidget() ? view.parentWidget()->objectName()
                                                                            : view.objectName();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!QTextCursor(block).currentTable())
            continue;
        // (asked first: it lays the block out)
        const QRectF rect = document.documentLayout()->blockBoundingRect(block);
        // A text kept on its line is laid out with non-breaking blanks.
        const QString whole = block.text().replace(QChar::Nbsp, QLatin1Char(' '));
        const QTextLayout& layout = *block.layout();
        // The text as laid out: its lines parted by line separators (U+2028).
        QString text = layout.lineCount() > 0 ? QString() : whole;
        qreal widest = 0;
        qreal oneLine = 0;
        qreal height = 0;
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            if (index > 0)
                text += QChar::LineSeparator;
            text += QStringView(whole).mid(line.textStart(), line.textLength());
            widest = qMax(widest, line.naturalTextWidth());
            oneLine += line.naturalTextWidth();
            height += line.height();
        }
        text = text.trimmed();
        if (text.isEmpty())
            continue;
        const qreal lineHeight = layout.lineCount() > 0 ? layout.lineAt(0).height() : 0;
        const QPoint place = InWindow(*view.viewport(), rect.topLeft().toPoint() - scrolled, window);
        out << "textcell\t" << name << '\t' << OneLine(text) << '\t' << place.x() << '\t' << place.y() << '\t'
            << qCeil(widest) << '\t' << qCeil(height) << '\t' << qCeil(oneLine) << '\t' << qCeil(lineHeight)
            << "\t1\t" << (outside ? 1 : 0) << "\t\n";
    }
}

// The texts a widget paints itself, one line each: its name and the text's part make the name, the
// room the text needs whole on one line, and cut off where the text leaves its part or the widget.
void WriteDrawnTexts(QTextStream& out, const QWidget& widget, const CDrawnTexts& drawn, const QWidget& window,
                     bool scrolled, bool outside)
{
    const QRect shown(QPoint(), widget.size());
    for (const DrawnText& text : drawn.DrawnTextPlaces()) {
        const QRect place(InWindow(widget, text.box.topLeft(), window), text.box.size());
        const bool cut = outside || !text.area.contains(text.box) || !shown.contains(text.box);
        out << "drawntext\t" << widget.objectName() << '/' << text.part << '\t' << OneLine(text.text) << '\t'
            << place.x() << '\t' << place.y() << '\t' << place.width() << '\t' << place.height() << '\t'
            << text.needed.width() << '\t' << text.needed.height() << '\t' << (scrolled ? 1 : 0) << '\t'
            << (cut ? 1 : 0) << "\t\n";
    }
}

// The first visible widget lying over the part of the window the picture shows, be it a sibling
// of the picture or of one of the widgets holding it; null for none.
const QWidget* WidgetOverPicture(const QLabel& picture, const QWidget& window)
{
    QSize shown = picture.pixmap().deviceIndependentSize().toSize().boundedTo(picture.contentsRect().size());
    QRect rect = QStyle::alignedRect(picture.layoutDirection(), picture.alignment(), shown, picture.contentsRect());
    const QWidget* child = &picture;
    for (const QWidget* parent = picture.parentWidget(); parent && child != &window; parent = parent->parentWidget()) {
        rect.translate(child->pos());
        for (const QObject* object : parent->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            if (!sibling || sibling == child || sibling->isWindow() || !sibling->isVisible())
                continue;
            // A caption covers only the part its text takes.
            const auto* label = qobject_cast<const QLabel*>(sibling);
            const QRect covers = label && !label->text().isEmpty()
                ? QRect(label->pos(), NeededSize(*label).boundedTo(label->size()))
                : sibling->geometry();
            if (covers.intersects(rect))
                return sibling;
        }
        rect &= QRect(QPoint(), parent->size());
        if (rect.isEmpty())
            return nullptr;
        child = parent;
    }
    return nullptr;
}

bool IsInside(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* each = &widget; each; each = each->parentWidget())
        if (each == &window)
            return true;
    return false;
}

// Messages may stand on their own, yet a check reads their texts.
bool BelongsTo(const QWidget& widget, const QWidget& window)
{
    return IsInside(widget, window) || qobject_cast<const QMessageBox*>(widget.window());
}

// The window's widgets, then those of the messages shown outside it.
QList<QWidget*> ReportedWidgets(const QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(top) && top->isVisible() && !IsInside(*top, window))
            widgets << top->findChildren<QWidget*>();
    return widgets;
}

// The screen's work area in the window's pixels: a check can tell a window reaching off it.
void WriteScreen(QTextStream& out, const QWidget& window)
{
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        const QPoint place = window.mapFromGlobal(area.topLeft());
        out << "screen\t" << place.x() << '\t' << place.y() << '\t' << area.width() << '\t' << area.height() << '\n';
    }
}
} // namespace

CGeometryReport::CGeometryReport(QWidget& window, const QString& path)
    : QObject(&window), m_window(window), m_path(path)
{
    // Written once things have settled after a burst of changes.
    m_timer.setSingleShot(true);
    m_timer.setInterval(300);
    connect(&m_timer, &QTimer::timeout, this, [this] { Write(); });
    qApp->installEventFilter(this);
}

bool CGeometryReport::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::LayoutRequest:
        // The window's own dialogs count too: a check may click in them.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && BelongsTo(*widget, m_window))
            m_timer.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool CGeometryReport::Write() const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "window\t" << m_window.width() << '\t' << m_window.height() << '\n';
    out << "# kind\tname\ttext\tx\ty\twidth\theight\tneeded width\tneeded height\tin scroll area\tcut off"
           "\tlabel covered by\n";
    WriteScreen(out, m_window);
    const QList<QWidget*> widgets = ReportedWidgets(m_window);
    for (const QWidget* widget : widgets) {
        if (const auto* header = qobject_cast<const QHeaderView*>(widget); header && header->isVisible()) {
            bool scrolled = false;
            bool outside = false;
            Clipping(*header, m_window, scrolled, outside);
            WriteSections(out, *header, m_window, scrolled, outside);
            WriteListColumns(out, *header, m_window, outside);
            continue;
        }
        if (const auto* list = qobject_cast<const CReportCtrl*>(widget); list && list->isVisible()) {
            bool scrolled = false;
            bool outside = false;
            Clipping(*list, m_window, scrolled, outside);
            WriteListItems(out, *list, m_window, outside);
        }
        if (const auto* grid = qobject_cast<const CGridCtrl*>(widget); grid && grid->isVisible()) {
            bool scrolled = false;
            bool outside = false;
            Clipping(*grid, m_window, scrolled, outside);
            WriteGridCells(out, *grid, m_window, outside);
        }
        if (const auto* drawn = dynamic_cast<const CDrawnTexts*>(widget); drawn && widget->isVisible()) {
            bool scrolled = false;
            bool outside = false;
            Clipping(*widget, m_window, scrolled, outside);
            WriteDrawnTexts(out, *widget, *drawn, m_window, scrolled, outside);
        }
        if (const auto* view = qobject_cast<const QTreeView*>(widget); view && view->isVisible()) {
            if (const auto* delegate = dynamic_cast<const CWrappingItemDelegate*>(view->itemDelegate())) {
                bool scrolled = false;
                bool outside = false;
                Clipping(*view->viewport(), m_window, scrolled, outside);
                WriteWrappedRows(out, *view, *delegate, m_window, outside);
            }
        }
        if (const auto* view = qobject_cast<const QTextEdit*>(widget); view && view->isVisible()) {
            bool scrolled = false;
            bool outside = false;
            Clipping(*view, m_window, scrolled, outside);
            WriteTextCells(out, *view, m_window, outside);
        }
        const QString kind = KindOf(*widget);
        // A combo's own line edit is reported as the combo.
        if (kind.isEmpty() || !widget->isVisible() || qobject_cast<const QComboBox*>(widget->parentWidget()))
            continue;
        const QString text = TextOf(*widget);
        // Picture buttons have no caption but a name.
        if (kind != QStringLiteral("page") && text.isEmpty() && widget->objectName().isEmpty())
            continue;
        const QRect place(InWindow(*widget, QPoint(), m_window), widget->size());
        const QSize needed = NeededSize(*widget);
        bool scrolled = false;
        bool outside = false;
        Clipping(*widget, m_window, scrolled, outside);
        const auto* label = qobject_cast<const QLabel*>(widget);
        const QWidget* over = !label ? nullptr
            : kind == QStringLiteral("picture") ? WidgetOverPicture(*label, m_window)
                                                : SiblingOverLabel(*label, needed);
        out << kind << '\t' << widget->objectName() << '\t' << OneLine(text) << '\t' << place.x() << '\t'
            << place.y() << '\t' << place.width() << '\t' << place.height() << '\t' << needed.width()
            << '\t' << needed.height() << '\t' << (scrolled ? 1 : 0) << '\t' << (outside ? 1 : 0) << '\t'
            << (over ? OneLine(NameOf(*over)) : QString()) << '\n';
    }
    out.flush();
    return file.commit();
}
