#include "shell/widgets/OptionTree.h"

#include "foundation/PlainToolTip.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/OptionTreeItemHyperLink.h"
#include "shell/widgets/WrappedText.h"
#include "shell/widgets/WrappingItemDelegate.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kInfoRole = Qt::UserRole + 1;
constexpr int kPaneHeight = 50;
const QColor kLabelShade(244, 246, 247);
// What a value keeps beside the labels at the least: a short figure or name, whole.
constexpr int kLeastValueWidth = 50;

QLabel* PlainLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

COptionTree::COptionTree(QWidget* parent)
    : QWidget(parent), m_pTree(new QTreeWidget(this)), m_pLabels(new CWrappingItemDelegate(*m_pTree)),
      m_pPaneLabel(nullptr), m_pPaneText(nullptr)
{
    m_pTree->setObjectName(QStringLiteral("OptionTreeRows"));
    m_pTree->setColumnCount(2);
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(true);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTree->setTextElideMode(Qt::ElideRight);
    // The values' column is given what the labels leave (FitLabelColumn): the hidden header would
    // stretch it to the width it last saw, and no narrower than the font's widest glyph, past the
    // tree's edge.
    m_pTree->header()->setStretchLastSection(false);
    m_pTree->header()->setMinimumSectionSize(1);
    m_pTree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_pTree->viewport()->installEventFilter(this);
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) { ShowInfo(row); });

    auto* pane = new QFrame(this);
    pane->setObjectName(QStringLiteral("OptionTreeInfo"));
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setAutoFillBackground(true);
    QPalette shade = pane->palette();
    shade.setColor(QPalette::Window, kDialogBackground);
    pane->setPalette(shade);
    pane->setMinimumHeight(std::max(kPaneHeight, 3 * fontMetrics().height() + 8));
    pane->setMaximumHeight(pane->minimumHeight());
    m_pPaneLabel = PlainLabel(pane);
    QFont bold = m_pPaneLabel->font();
    bold.setBold(true);
    m_pPaneLabel->setFont(bold);
    m_pPaneText = PlainLabel(pane);
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(4, 2, 4, 2);
    paneLayout->setSpacing(1);
    paneLayout->addWidget(m_pPaneLabel);
    paneLayout->addWidget(m_pPaneText, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_pTree, 1);
    layout->addWidget(pane);
}

QTreeWidgetItem* COptionTree::InsertItem(const QString& label, const QString& info, QTreeWidgetItem* parent)
{
    auto* row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_pTree);
    row->setText(0, label);
    row->setToolTip(0, PlainToolTip(label));
    row->setData(0, kInfoRole, info);
    if (!parent) {
        QFont bold = row->font(0);
        bold.setBold(true);
        row->setFont(0, bold);
        for (int column = 0; column < 2; ++column)
            row->setBackground(column, kDialogBackground);
        row->setFirstColumnSpanned(true);
    } else {
        row->setBackground(0, kLabelShade);
    }
    FitLabelColumn();
    return row;
}

void COptionTree::DeleteAllItems()
{
    const QSignalBlocker blocker(m_pTree);
    m_pTree->clear();
    ShowInfo(nullptr);
}

void COptionTree::ExpandAllItems()
{
    m_pTree->expandAll();
}

int COptionTree::LeastWidth(const QStringList& headings, const QStringList& labels) const
{
    QFont bold = m_pTree->font();
    bold.setBold(true);
    int least = 0;
    for (const QString& heading : headings)
        least = std::max(least, LongestUnbreakableWidth(heading, bold) + m_pLabels->TextIndent(0));
    for (const QString& label : labels)
        least = std::max(least, LongestUnbreakableWidth(label, m_pTree->font()) + m_pLabels->TextIndent(1)
                                    + kLeastValueWidth);
    return least + 2 * m_pTree->frameWidth();
}

int COptionTree::HeadingCount() const
{
    return m_pTree->topLevelItemCount();
}

QTreeWidgetItem* COptionTree::Heading(int index) const
{
    return m_pTree->topLevelItem(index);
}

void COptionTree::PlaceControl(QTreeWidgetItem* row, QWidget* control)
{
    control->installEventFilter(this);
    // The tree deletes the row's previous control.
    m_pTree->setItemWidget(row, 1, control);
}

QLineEdit* COptionTree::SetEditValue(QTreeWidgetItem* row, const QString& text, bool readOnly)
{
    auto* edit = new QLineEdit(text);
    edit->setReadOnly(readOnly);
    edit->setFrame(false);
    edit->setCursorPosition(0);
    if (readOnly) {
        QPalette grey = edit->palette();
        grey.setColor(QPalette::Text, grey.color(QPalette::Disabled, QPalette::Text));
        edit->setPalette(grey);
    }
    PlaceControl(row, edit);
    return edit;
}

QComboBox* COptionTree::SetListValue(QTreeWidgetItem* row, const QStringList& shown, const QStringList& keys, int current)
{
    auto* list = new QComboBox;
    for (qsizetype i = 0; i < shown.size(); ++i)
        list->addItem(shown[i], i < keys.size() ? keys[i] : shown[i]);
    list->setCurrentIndex(current);
    PlaceControl(row, list);
    return list;
}

COptionTreeItemHyperLink* COptionTree::SetLinkValue(QTreeWidgetItem* row, const QString& text,
                                                    const QList<double>& values)
{
    auto* link = new COptionTreeItemHyperLink;
    link->SetLinkText(text);
    link->SetValues(values);
    connect(link, &COptionTreeItemHyperLink::clicked, this, [this, link] {
        if (QTreeWidgetItem* owner = RowOfControl(link))
            emit linkClicked(owner);
    });
    PlaceControl(row, link);
    return link;
}

QWidget* COptionTree::ValueControl(const QTreeWidgetItem* row) const
{
    return row ? m_pTree->itemWidget(const_cast<QTreeWidgetItem*>(row), 1) : nullptr;
}

COptionTree::ValueKind COptionTree::KindOf(const QTreeWidgetItem* row) const
{
    QWidget* control = ValueControl(row);
    if (qobject_cast<QLineEdit*>(control))
        return ValueKind::Edit;
    if (qobject_cast<QComboBox*>(control))
        return ValueKind::List;
    if (qobject_cast<COptionTreeItemHyperLink*>(control))
        return ValueKind::Link;
    return ValueKind::None;
}

QString COptionTree::ValueText(const QTreeWidgetItem* row) const
{
    QWidget* control = ValueControl(row);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentIndex() < 0 ? QString() : list->currentData().toString();
    if (auto* link = qobject_cast<COptionTreeItemHyperLink*>(control))
        return link->LinkText();
    return {};
}

QList<double> COptionTree::LinkValues(const QTreeWidgetItem* row) const
{
    auto* link = qobject_cast<COptionTreeItemHyperLink*>(ValueControl(row));
    return link ? link->Values() : QList<double>();
}

QString COptionTree::InfoText(const QTreeWidgetItem* row) const
{
    return row ? row->data(0, kInfoRole).toString() : QString();
}

QString COptionTree::PaneLabel() const
{
    return m_pPaneLabel->text();
}

QString COptionTree::PaneText() const
{
    return m_pPaneText->text();
}

QTreeWidgetItem* COptionTree::RowOfControl(const QObject* control) const
{
    for (QTreeWidgetItemIterator it(m_pTree); *it; ++it) {
        if (m_pTree->itemWidget(*it, 1) == control)
            return *it;
    }
    return nullptr;
}

void COptionTree::ShowInfo(QTreeWidgetItem* row)
{
    m_pPaneLabel->setText(row ? row->text(0) : QString());
    m_pPaneText->setText(InfoText(row));
}

bool COptionTree::eventFilter(QObject* watched, QEvent* event)
{
    // The rows' width changes with the tree's and with its scroll bar.
    if (watched == m_pTree->viewport() && event->type() == QEvent::Resize)
        FitLabelColumn();
    // A value control taking the keyboard selects its row, so the pane describes what is edited.
    if (event->type() == QEvent::FocusIn) {
        if (QTreeWidgetItem* row = RowOfControl(watched))
            m_pTree->setCurrentItem(row);
    }
    return QWidget::eventFilter(watched, event);
}

void COptionTree::FitLabelColumn()
{
    // Labels wrap at their spaces: the column takes what the widest needs on one line, leaving the
    // values at least 40 % of the tree, yet never less than the longest word of a label needs.
    int widest = 0;
    int longestWord = 0;
    for (QTreeWidgetItemIterator it(m_pTree); *it; ++it) {
        if ((*it)->parent()) {
            const QFont font = (*it)->font(0);
            widest = std::max(widest, QFontMetrics(font).horizontalAdvance((*it)->text(0)) + 1);
            longestWord = std::max(longestWord, LongestUnbreakableWidth((*it)->text(0), font));
        }
    }
    // Value rows stand one level in, behind the headings' expand marks.
    const int indent = m_pLabels->TextIndent(1);
    const int available = m_pTree->viewport()->width();
    const int wanted = std::max({std::min(widest + indent, int(available * 0.6)), longestWord + indent, available / 3});
    const int labels = std::min(wanted, std::max(available - kLeastValueWidth, longestWord + indent));
    m_pTree->setColumnWidth(0, labels);
    m_pTree->setColumnWidth(1, std::max(1, available - labels));
}
