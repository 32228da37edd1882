#include "building/RoomSetDlg.h"

#include "building/LoadDiagramDlg.h"
#include "building/SetTimeDlg.h"
#include "building/core/LoadItemPages.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/DisplayUnits.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "shell/widgets/OptionTree.h"
#include "shell/widgets/OptionTreeItemHyperLink.h"
#include "shell/widgets/WrappedText.h"
#include "shell/widgets/WrappingItemDelegate.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace {
constexpr int kItemRole = Qt::UserRole;
// A load column narrows to this where the list is short of room, or to its title's longest word.
constexpr int kLeastLoadWidth = 60;
constexpr int kColumnWidths[4] = {130, 80, 80, 80};
const char* const kColumnKeys[4] = {"Type of system", "CoolLoad", "HeatLoad", "Sensible CoolLoad"};
const QColor kLinkColour(0, 0, 255);
const QColor kLinkHoverColour(150, 0, 150);

const char kModifyRefused[] =
    "The page shown is not the page of the selected row, so nothing was changed. Click the row to show its page.";
const char kNoRowSelected[] = "No row is selected, so nothing was changed. Click the row to change first.";

QString T(const char* key)
{
    return Translate(QString::fromUtf8(key));
}

// The title in lines no wider than width, broken at its spaces only ("Kcal/h" stays whole).
QString WrapAtSpaces(const QString& title, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= width)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines.join(QLatin1Char('\n'));
}

bool ShowsHeating(int kind)
{
    switch (kind) {
    case kItemWall: case kItemWindow: case kItemGround: case kItemRoof: case kItemNewAir: case kItemInWall:
    case kItemAirInflitrated:
        return true;
    default:
        return false;
    }
}

bool ShowsSensible(int kind)
{
    return kind == kItemBody || kind == kItemNewAir || kind == kItemFood || kind == kItemAirInflitrated;
}

// A row's text: the kind's name, walls and windows led by their orientation shown translated.
QString RowText(int kind, const QString& direction)
{
    const QString name = T(PageOfKind(kind)->chooserKey);
    return kind == kItemWall || kind == kItemWindow ? Translate(direction) + QLatin1Char(' ') + name : name;
}

QString RowText(const CParameterBase& item)
{
    switch (item.m_nStyle) {
    case kItemWall: return RowText(item.m_nStyle, static_cast<const CParameterWall&>(item).m_szDirection);
    case kItemWindow: return RowText(item.m_nStyle, static_cast<const CParameterWindow&>(item).m_szDirection);
    default: return RowText(item.m_nStyle, QString());
    }
}

// Every row text an item of any kind can have in the current language.
QStringList PossibleRowTexts()
{
    QStringList texts;
    for (int index = 1; index < kChooserEntries; ++index) {
        const int kind = PageOfChooserIndex(index).kind;
        if (kind == kItemWall || kind == kItemWindow) {
            for (const QString& direction : OrientationKeys())
                texts << RowText(kind, direction);
        } else {
            texts << RowText(kind, QString());
        }
    }
    return texts;
}
} // namespace

CRoomSetDlg::CRoomSetDlg(QWidget* parent)
    : QWidget(parent), m_pKind(new QComboBox(this)), m_pOptions(new COptionTree(this)),
      m_pLoadTree(new QTreeWidget(this)), m_pRows(new CWrappingItemDelegate(*m_pLoadTree)),
      m_pDelete(new QPushButton(this)), m_pDiagram(new QPushButton(this)), m_pAdd(new QPushButton(this)),
      m_pModify(new QPushButton(this))
{
    m_pKind->setObjectName(QStringLiteral("KindChooser"));
    // Its width follows its longest entry in the language shown.
    m_pKind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pLoadTree->setObjectName(QStringLiteral("LoadTree"));
    m_pLoadTree->setColumnCount(4);
    m_pLoadTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // One room row, always open: its items stand a short step in, with no expand mark to spare
    // room for.
    m_pLoadTree->setRootIsDecorated(false);
    m_pLoadTree->setIndentation(14);
    m_pLoadTree->header()->setStretchLastSection(false);
    m_pLoadTree->installEventFilter(this);
    connect(m_pLoadTree, &QTreeWidget::itemClicked, this, &CRoomSetDlg::ShowSelectedRowPage);
    connect(m_pKind, &QComboBox::activated, this, &CRoomSetDlg::OnKindSelected);
    connect(m_pOptions, &COptionTree::linkClicked, this, &CRoomSetDlg::OnScheduleLink);
    connect(m_pAdd, &QPushButton::clicked, this, &CRoomSetDlg::OnAdd);
    connect(m_pModify, &QPushButton::clicked, this, &CRoomSetDlg::OnModify);
    connect(m_pDelete, &QPushButton::clicked, this, &CRoomSetDlg::OnDelete);
    connect(m_pDiagram, &QPushButton::clicked, this, &CRoomSetDlg::OnDiagram);
    ApplyLanguageCaptions();
    EnableButtons();
}

void CRoomSetDlg::SetCurrentRoom(CRoom* room)
{
    m_pRoom = room;
    EnableButtons();
    // A room page still showing the previous room's data would write it into this one.
    if (m_nPageKind == kRoomPage)
        ShowRoomPage();
    if (room) {
        RefreshLoadTree();
    } else {
        // The rows point at the items of the room that went.
        const QSignalBlocker blocker(m_pLoadTree);
        m_pLoadTree->clear();
    }
}

void CRoomSetDlg::EnableButtons()
{
    for (QPushButton* button : {m_pAdd, m_pModify, m_pDelete, m_pDiagram})
        button->setEnabled(m_pRoom != nullptr);
}

void CRoomSetDlg::OnPaneShown()
{
    ApplyLanguageCaptions();
    EnableButtons();
}

void CRoomSetDlg::FillKindChooser()
{
    const QSignalBlocker blocker(m_pKind);
    m_pKind->clear();
    for (int index = 0; index < kChooserEntries; ++index)
        m_pKind->addItem(T(PageOfChooserIndex(index).chooserKey));
    m_pKind->setCurrentIndex(0);
}

void CRoomSetDlg::SetColumnTitles(bool withUnit)
{
    // A title wraps at its spaces; its column widens only for a word longer than the usual width.
    const QHeaderView& header = *m_pLoadTree->header();
    const int padding = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 2;
    const QString unit = withUnit ? GetLoadUnitSuffix(DisplayUnitOf(GetCurrentProject())) : QString();
    const QFontMetrics metrics(header.font());
    QStringList titles;
    for (int column = 0; column < 4; ++column) {
        const QString title = T(kColumnKeys[column]) + (column > 0 ? unit : QString());
        int least = column > 0 ? kLeastLoadWidth : 0;
        for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            least = std::max(least, metrics.horizontalAdvance(word) + padding);
        m_nColumnLeast[column] = least;
        m_nColumnWidth[column] = std::max(kColumnWidths[column], least);
        m_strTitles[column] = title;
        titles << WrapAtSpaces(title, metrics, m_nColumnWidth[column] - padding);
    }
    // The first column is fitted to the rows any item could show, not to the items there are, so
    // that adding one moves nothing; at least its rows' longest word and its title's lines fit.
    int widest = 0;
    int longestWord = 0;
    const QFont font = m_pLoadTree->font();
    for (const QString& text : PossibleRowTexts()) {
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(text) + 1);
        longestWord = std::max(longestWord, LongestUnbreakableWidth(text, font));
    }
    m_nFirstColumnWidest = widest + m_pRows->TextIndent(1);
    m_nFirstColumnLeast = longestWord + m_pRows->TextIndent(1);
    for (const QString& line : titles.first().split(QLatin1Char('\n')))
        m_nFirstColumnLeast = std::max(m_nFirstColumnLeast, metrics.horizontalAdvance(line) + padding);
    // The property tree as wide as the words of every page's labels need beside their values.
    QStringList headings;
    QStringList labels;
    for (int index = 0; index < kChooserEntries; ++index) {
        const PageLayout& page = PageOfChooserIndex(index);
        headings << T(page.heading);
        for (const PageRow& row : page.rows)
            labels << RowTitle(row);
    }
    m_nOptionsLeast = m_pOptions->LeastWidth(headings, labels);
    LayOutChildren();
}

void CRoomSetDlg::ApplyLanguageCaptions()
{
    FillKindChooser();
    ShowRoomPage();
    SetColumnTitles(true);
    m_pDelete->setText(T("DELETE"));
    m_pDiagram->setText(T("DIAGRAM"));
    m_pAdd->setText(T("ADD"));
    m_pModify->setText(T("MODIFY"));
    LayOutChildren();
}

void CRoomSetDlg::RefreshLoadTree()
{
    if (!m_pRoom)
        return;
    m_pRoom->Calculate();
    SetColumnTitles(true);
    const QSignalBlocker blocker(m_pLoadTree);
    // The selected row stays selected, so a second MODIFY changes the same item.
    const QTreeWidgetItem* selected = SelectedRow();
    const bool roomSelected = selected && !selected->parent();
    const CParameterBase* selectedItem = ItemOfRow(selected);
    m_pLoadTree->clear();
    const int unit = DisplayUnitOf(GetCurrentProject());
    // The same figures the selection grids show for the room.
    const auto shown = [unit](const QString& watts) { return LoadToCapacityDisplay(watts, unit); };
    auto* roomRow = new QTreeWidgetItem(m_pLoadTree, {m_pRoom->m_szRoomNo});
    for (CParameterBase* item : std::as_const(m_pRoom->Items())) {
        if (!IsLoadItemKind(item->m_nStyle))
            continue;
        auto* row = new QTreeWidgetItem(roomRow, {RowText(*item), shown(item->FormatCoolLoad())});
        if (ShowsHeating(item->m_nStyle))
            row->setText(2, shown(item->m_szHeatLoad));
        if (ShowsSensible(item->m_nStyle))
            row->setText(3, shown(item->FormatSensibleLoad()));
        row->setData(0, kItemRole, QVariant::fromValue(quintptr(item)));
        row->setSelected(item == selectedItem);
    }
    roomRow->setSelected(roomSelected);
    // The room's figures as its calculation left them: the pane is refreshed under the estimate
    // too, where the hourly profiles still hold the items' figures.
    roomRow->setText(1, shown(m_pRoom->m_szLoad));
    roomRow->setText(2, shown(m_pRoom->m_szHeatLoad));
    if (m_pRoom->LoadsFromItems(GetCurrentProject()))
        roomRow->setText(3, shown(m_pRoom->m_szSensibleLoad));
    roomRow->setExpanded(true);
    for (QTreeWidgetItemIterator it(m_pLoadTree); *it; ++it) {
        for (int column = 1; column < 4; ++column)
            (*it)->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
}

CParameterBase* CRoomSetDlg::ItemOfRow(const QTreeWidgetItem* row) const
{
    if (!row || !m_pRoom)
        return nullptr;
    auto* item = reinterpret_cast<CParameterBase*>(row->data(0, kItemRole).value<quintptr>());
    return item && m_pRoom->Items().contains(item) ? item : nullptr;
}

QTreeWidgetItem* CRoomSetDlg::SelectedRow() const
{
    return m_pLoadTree->selectedItems().value(0);
}

void CRoomSetDlg::ShowPage(const PageLayout& page, const QList<PageValue>& values, bool existing)
{
    m_pOptions->DeleteAllItems();
    QTreeWidgetItem* heading = m_pOptions->InsertItem(T(page.heading), T(existing ? page.infoExisting : page.infoNew));
    for (qsizetype i = 0; i < page.rows.size(); ++i) {
        const PageRow& layout = page.rows[i];
        QTreeWidgetItem* row = m_pOptions->InsertItem(RowTitle(layout), *layout.info ? T(layout.info) : QString(), heading);
        QWidget* control = nullptr;
        switch (layout.control) {
        case PageControl::Edit:
            control = m_pOptions->SetEditValue(row, values[i].text, layout.readOnly);
            break;
        case PageControl::List: {
            QStringList shown;
            for (const QString& key : OrientationKeys())
                shown << Translate(key);
            control = m_pOptions->SetListValue(row, shown, OrientationKeys(),
                                               int(OrientationKeys().indexOf(values[i].text)));
            break;
        }
        case PageControl::Link: {
            auto* link = m_pOptions->SetLinkValue(row, T("schedule"), values[i].schedule);
            link->SetLinkColors(kLinkColour, kLinkHoverColour);
            control = link;
            break;
        }
        }
        // Named after the member it edits, so scripts driving the program find it.
        control->setObjectName(QString::fromLatin1(layout.member));
    }
    m_pOptions->ExpandAllItems();
    m_nPageKind = page.kind;
}

QList<PageValue> CRoomSetDlg::ReadPageValues() const
{
    QList<PageValue> values;
    QTreeWidgetItem* heading = m_pOptions->Heading(0);
    for (int i = 0; heading && i < heading->childCount(); ++i)
        values << PageValue{m_pOptions->ValueText(heading->child(i)), m_pOptions->LinkValues(heading->child(i))};
    return values;
}

bool CRoomSetDlg::NumbersTaken(const PageLayout& page, const QList<PageValue>& values, const QList<PageValue>& kept)
{
    const std::optional<PageRefusal> refusal = RefusedPageNumber(page, values, kept);
    if (!refusal)
        return true;
    ShowMessage(refusal->message);
    QTreeWidgetItem* heading = m_pOptions->Heading(0);
    if (auto* edit = qobject_cast<QLineEdit*>(heading ? m_pOptions->ValueControl(heading->child(refusal->row)) : nullptr)) {
        const QSignalBlocker blocker(edit);
        edit->setText(kept.value(refusal->row).text);
    }
    return false;
}

bool CRoomSetDlg::StoreRoomPage()
{
    const QList<PageValue> values = ReadPageValues();
    return NumbersTaken(*PageOfKind(kRoomPage), values, RoomPageValues(m_pRoom)) && ReadRoomPage(values, *m_pRoom);
}

bool CRoomSetDlg::StoreItemPage(const PageLayout& page, CParameterBase& item, bool existing)
{
    const QList<PageValue> values = ReadPageValues();
    return NumbersTaken(page, values, ItemPageValues(page, existing ? &item : nullptr))
        && ReadItemPage(page, values, item);
}

void CRoomSetDlg::ShowRoomPage()
{
    // The chooser names the page on display.
    const QSignalBlocker blocker(m_pKind);
    m_pKind->setCurrentIndex(0);
    ShowPage(*PageOfKind(kRoomPage), RoomPageValues(m_pRoom), m_pRoom != nullptr);
}

void CRoomSetDlg::ShowNewItemPage(int kind)
{
    if (const PageLayout* page = PageOfKind(kind); page && kind != kRoomPage)
        ShowPage(*page, ItemPageValues(*page, nullptr), false);
}

void CRoomSetDlg::ShowItemPage(CParameterBase* item)
{
    const PageLayout* page = item ? PageOfKind(item->m_nStyle) : nullptr;
    if (!page || page->kind == kRoomPage)
        return;
    const QSignalBlocker blocker(m_pKind);
    m_pKind->setCurrentIndex(ChooserIndexOfKind(item->m_nStyle));
    ShowPage(*page, ItemPageValues(*page, item), true);
}

void CRoomSetDlg::OnKindSelected(int index)
{
    if (index == 0)
        ShowRoomPage();
    else
        ShowNewItemPage(PageOfChooserIndex(index).kind);
}

void CRoomSetDlg::ShowSelectedRowPage()
{
    QTreeWidgetItem* row = SelectedRow();
    if (!row)
        return;
    if (!row->parent())
        ShowRoomPage();
    else if (CParameterBase* item = ItemOfRow(row))
        ShowItemPage(item);
}

bool CRoomSetDlg::PageShownIs(int kind, const char* refusal) const
{
    if (m_nPageKind == kind)
        return true;
    ShowMessage(T(refusal));
    return false;
}

void CRoomSetDlg::OnAdd()
{
    const int index = m_pKind->currentIndex();
    if (!m_pRoom || index < 0)
        return;
    const PageLayout& page = PageOfChooserIndex(index);
    if (page.kind == kRoomPage) {
        if (StoreRoomPage())
            RefreshLoadTree();
        return;
    }
    std::unique_ptr<CParameterBase> item(CreateLoadItem(page.kind));
    if (!item || !StoreItemPage(page, *item, false))
        return;
    CParameterBase* added = item.release();
    m_pRoom->AddItem(added);
    added->Calculate();
    RefreshLoadTree();
}

void CRoomSetDlg::OnModify()
{
    const int index = m_pKind->currentIndex();
    if (!m_pRoom || index < 0)
        return;
    if (index == 0) {
        // The room's own data; the loads shown stay until the next rebuild.
        StoreRoomPage();
        return;
    }
    QTreeWidgetItem* row = SelectedRow();
    if (!row) {
        ShowMessage(T(kNoRowSelected));
        return;
    }
    if (!row->parent()) {
        if (PageShownIs(kRoomPage, kModifyRefused))
            StoreRoomPage();
        return;
    }
    CParameterBase* item = ItemOfRow(row);
    if (!item || !PageShownIs(item->m_nStyle, kModifyRefused))
        return;
    if (!StoreItemPage(*PageOfKind(item->m_nStyle), *item, true))
        return;
    item->Calculate();
    RefreshLoadTree();
}

void CRoomSetDlg::OnDelete()
{
    CParameterBase* item = ItemOfRow(SelectedRow());
    if (!item)
        return;
    m_pRoom->RemoveItem(item);
    RefreshLoadTree();
}

void CRoomSetDlg::OnDiagram()
{
    if (!m_pRoom)
        return;
    m_pRoom->Calculate();
    CLoadDiagramDlg dialog(m_pRoom->m_dbCoolLoad, this);
    dialog.exec();
}

void CRoomSetDlg::OnScheduleLink(QTreeWidgetItem* row)
{
    auto* link = qobject_cast<COptionTreeItemHyperLink*>(m_pOptions->ValueControl(row));
    if (!link)
        return;
    CSetTimeDlg dialog(link->Values(), this);
    if (dialog.exec() == QDialog::Accepted)
        link->SetValues(dialog.Values());
}

bool CRoomSetDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A key moving through the tree list shows the page of the row it reaches.
    if (watched == m_pLoadTree && event->type() == QEvent::KeyRelease)
        ShowSelectedRowPage();
    return QWidget::eventFilter(watched, event);
}

void CRoomSetDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutChildren();
}

void CRoomSetDlg::LayOutChildren()
{
    // The right column takes what the kind chooser's longest entry, ADD and MODIFY side by side
    // and the property pages' words need, at least a third of the pane; the tree list the rest, or less when the rows any item
    // could show and the load columns need less. Neither depends on the items, so adding one moves
    // nothing. DELETE and DIAGRAM stand under the list's right end, ADD and MODIFY share the width
    // under the property tree, which ends short of the pane's edge so its border shows.
    constexpr int kGap = 5;
    constexpr int kEdge = 2;
    const QRect pane = rect();
    const int left = pane.left();
    const int top = pane.top();
    const int right = left + pane.width() - kEdge;
    const int bottom = top + pane.height();
    const int buttons = 2 * std::max(m_pAdd->sizeHint().width(), m_pModify->sizeHint().width()) + kGap;
    const int column = std::max({m_pKind->sizeHint().width(), buttons, m_nOptionsLeast, pane.width() / 3});
    // The vertical scroll bar is allowed for, so that many items do not push a column out of sight.
    const int chrome = 2 * m_pLoadTree->frameWidth()
        + m_pLoadTree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pLoadTree);
    int loads = 0;
    for (int each = 1; each < 4; ++each)
        loads += m_nColumnWidth[each];
    const int listWidth = std::max(0, std::min(chrome + m_nFirstColumnWidest + loads, right - left - kGap - column));
    // Where the rows' words leave the load columns less than their usual width, they narrow, each
    // no further than its title's longest word.
    int shortfall = chrome + m_nFirstColumnLeast + loads - listWidth;
    const QHeaderView& header = *m_pLoadTree->header();
    const int padding = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 2;
    QStringList titles;
    for (int each = 1; each < 4; ++each) {
        const int taken = std::clamp(shortfall, 0, m_nColumnWidth[each] - m_nColumnLeast[each]);
        shortfall -= taken;
        loads -= taken;
        m_pLoadTree->setColumnWidth(each, m_nColumnWidth[each] - taken);
        titles << WrapAtSpaces(m_strTitles[each], header.fontMetrics(), m_nColumnWidth[each] - taken - padding);
    }
    const int first = std::max(m_nFirstColumnLeast, listWidth - chrome - loads);
    m_pLoadTree->setColumnWidth(0, first);
    titles.prepend(WrapAtSpaces(m_strTitles[0], header.fontMetrics(), first - padding));
    m_pLoadTree->setHeaderLabels(titles);
    const int listRight = left + listWidth;
    m_pLoadTree->setGeometry(left, top, listWidth, bottom - 40 - top);
    const int diagramWidth = std::max(150, m_pDiagram->sizeHint().width());
    const int deleteWidth = std::max(145, m_pDelete->sizeHint().width());
    m_pDiagram->setGeometry(listRight - diagramWidth, bottom - 30, diagramWidth, 25);
    m_pDelete->setGeometry(listRight - diagramWidth - kGap - deleteWidth, bottom - 30, deleteWidth, 25);
    const int middle = listRight + kGap;
    m_pKind->setGeometry(middle, top + 5, right - middle, m_pKind->sizeHint().height());
    m_pOptions->setGeometry(middle, top + 40, right - middle, bottom - 40 - (top + 40));
    const int half = std::max(0, (right - middle - kGap) / 2);
    m_pAdd->setGeometry(middle, bottom - 30, half, 25);
    m_pModify->setGeometry(right - half, bottom - 30, half, 25);
}
