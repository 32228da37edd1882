/*
 * Offers the models of one catalogue table for picking. FillModelList reads the table into
 * m_arModels and appends one line per model in the same order, so a list row, m_nNearest,
 * m_nCurrent and an index into m_arModels all mean the same model. A click on a line hides the
 * window and then emits modelChosen; a click beside the lines only hides it.
 */
#include "selection/ListCtrlDlg.h"

#include "foundation/Language.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "shell/widgets/ReportCtrl.h"
#include "shell/widgets/ReportListRules.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
const QColor kNearestText(255, 0, 0);
const QColor kCurrentBackground(34, 88, 215);
// Column titles and widths.
struct ColumnTitle {
    const char* key;
    int width;
};
// In the order of the Column enum, which indexes this table and the titles.
const ColumnTitle kColumns[] = {{"Model", 100}, {"Capacity Cooling", 80}, {"Capacity Heating", 80}, {"Price", 80}};
// Lines shown at once; more scroll.
constexpr int kVisibleLines = 12;

int ShownUnit()
{
    return DisplayUnitOf(GetCurrentProject());
}

// A catalogue capacity (kW) in the project's load unit; a model without one shows none.
QString Shown(const QString& kilowatts)
{
    // An empty text is kept empty and not converted, so it cannot turn into a number.
    return kilowatts.isEmpty() ? QString() : CapacityToDisplay(kilowatts, ShownUnit());
}
} // namespace

CListCtrlDlg::CListCtrlDlg(QWidget* parent)
    : QWidget(parent, Qt::Popup), m_pList(new CReportCtrl(this))
{
    setObjectName(QStringLiteral("IU models"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 1);
    box->addWidget(m_pList);
    for (const ColumnTitle& column : kColumns)
        m_pList->InsertColumn(m_pList->GetColumnCount(), QString(), column.width, Qt::AlignHCenter);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ApplyLanguageCaptions();
    connect(m_pList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { OnItemClicked(item); });
    // Mouse presses reach the view's viewport, not the tree itself, so the filter has to sit
    // there.
    m_pList->viewport()->installEventFilter(this);
}

void CListCtrlDlg::ApplyLanguageCaptions()
{
    QStringList titles;
    for (const ColumnTitle& column : kColumns)
        titles << Translate(QString::fromLatin1(column.key));
    // the capacities' unit is the project's load unit
    const QString suffix = GetLoadUnitSuffix(ShownUnit());
    titles[kCool] += suffix;
    titles[kHeat] += suffix;
    m_pList->setHeaderLabels(titles);
    // A title wider than its column widens it; the price column's width is the fill's.
    const QFontMetrics metrics(m_pList->header()->font());
    // With a width of 80, a title 70 pixels wide gives max(80, 70 + 16) = 86.
    for (int column = kModel; column < kPrice; ++column)
        m_pList->SetColumnWidth(column, std::max(kColumns[column].width, metrics.horizontalAdvance(titles[column]) + 16));
}

void CListCtrlDlg::FillModelList(const QString& table, double load, const QString& currentModel)
{
    // The project's load unit may have changed since the last fill, and the titles name it.
    ApplyLanguageCaptions();
    m_szTable = table;
    m_pList->DeleteAllItems();
    m_arModels = ReadModelTable(table);
    for (const CModelEntry& model : std::as_const(m_arModels))
        m_pList->AppendItem({model.m_szModel, Shown(model.m_szCool), Shown(model.m_szHeat), model.m_szPrice});
    ShowColumnIfUsed(kPrice, *m_pList);

    m_nNearest = NearestModel(m_arModels, load);
    m_nCurrent = FindModel(m_arModels, currentModel);
    const QColor base = m_pList->palette().color(QPalette::Base);
    for (int column = kModel; column <= kPrice; ++column) {
        if (m_nNearest >= 0)
            m_pList->SetItemColors(m_nNearest, column, kNearestText, base);
        // Coloured after the nearest model, so a model that is both ends up white on blue.
        if (m_nCurrent >= 0)
            m_pList->SetItemColors(m_nCurrent, column, Qt::white, kCurrentBackground);
    }
    // A selected line would be drawn in the selection's colours over these marks.
    m_pList->clearSelection();
    updateGeometry();
}

QSize CListCtrlDlg::sizeHint() const
{
    int width = 2 * m_pList->frameWidth() + 2;
    for (int column = kModel; column <= kPrice; ++column)
        width += m_pList->GetColumnWidth(column);
    // An empty list still gets the height of one line; 30 models get 12 lines.
    const int lines = std::clamp(m_pList->GetItemCount(), 1, kVisibleLines);
    const int line = m_pList->GetItemCount() > 0 ? m_pList->sizeHintForRow(0) : m_pList->fontMetrics().height() + 4;
    // The horizontal scroll bar is off, so columns under the vertical one could not be reached.
    if (m_pList->GetItemCount() > kVisibleLines)
        width += m_pList->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return QSize(width, m_pList->header()->sizeHint().height() + lines * line + 2 * m_pList->frameWidth() + 2);
}

void CListCtrlDlg::OnItemClicked(QTreeWidgetItem* item)
{
    const int row = m_pList->indexOfTopLevelItem(item);
    if (row < 0 || row >= m_arModels.size())
        return;
    // A copy, because a receiver that fills the list again replaces m_arModels during the signal.
    const CModelEntry model = m_arModels[row];
    hide();
    emit modelChosen(model);
}

void CListCtrlDlg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // OnItemClicked hides before it emits, so Table() is already empty when modelChosen arrives.
    m_szTable.clear();
}

bool CListCtrlDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A click below the last model only closes the list.
    if (watched == m_pList->viewport() && event->type() == QEvent::MouseButtonPress
        && !m_pList->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
        hide();
    // The press still goes on to the list.
    return QWidget::eventFilter(watched, event);
}

void CListCtrlDlg::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    hide();
}
