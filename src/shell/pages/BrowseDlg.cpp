/*
 * Shows the product catalogue as a tree of series and products with a grid for the chosen product
 * table, and in modification mode writes edits back. Selecting a leaf leads through
 * OnTreeSelection and ShowTable to FillRecordGrid, which lays the table out with catalogue columns
 * as grid rows and models as grid columns. Edits, additions and deletions go to the catalogue at
 * once through the core's shared connection. After an addition, a deletion or a refused edit the
 * table is read again, so the grid follows the catalogue. The static Run methods open the dialog;
 * for modification they first arrange the password, the user's copy and a writable connection.
 */
#include "shell/pages/BrowseDlg.h"

#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/NumberRules.h"
#include "foundation/UserCatalogue.h"
#include "shell/pages/PasswordDlg.h"
#include "shell/widgets/GridCtrl.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {
// The browser built last, not owned; the constructor sets it and the destructor clears it.
CBrowseDlg* g_browser = nullptr;

// The first three grid columns hold the header parts, so model n stands in grid column n + 3.
constexpr int kHeaderColumns = 3;
// Values are shown whole up to this width; longer ones end in "...".
constexpr int kMaxValueWidth = 240;
// Only product leaves carry data under this role: the name of the table to show.
constexpr int kTableRole = Qt::UserRole;

void ShowDatabaseError()
{
    if (CHexlonCore* core = GetHexlonCore())
        core->m_Connection.GetLastErrorText();
    ShowMessage(Translate(QStringLiteral("Database error")));
}

// A series node with its outdoor and indoor leaves; each leaf carries its product table.
void AddSeries(QTreeWidgetItem* root, const CSeriesRecord& series, const QList<CIndexContent>& outdoor)
{
    // Every item is created under its parent, which owns it from then on. The outdoor node is made
    // first and so stands above the indoor one, although its leaves are added last.
    auto* node = new QTreeWidgetItem(root, {series.m_szName});
    auto* out = new QTreeWidgetItem(node, {Translate(QStringLiteral("Outdoor Units"))});
    auto* in = new QTreeWidgetItem(node, {Translate(QStringLiteral("Indoor Units"))});
    for (const CIndexContent& row : series.m_arInContent)
        (new QTreeWidgetItem(in, {row.m_szProductName}))->setData(0, kTableRole, row.m_szTableName);
    for (const CIndexContent& row : outdoor)
        (new QTreeWidgetItem(out, {row.m_szProductName}))->setData(0, kTableRole, row.m_szTableName);
}

// The outdoor row of a series that names a single outdoor product.
QList<CIndexContent> OutdoorRow(const CProductIndex& index, const CSeriesRecord& series,
                                const QString& outProductName)
{
    // Series, direction and product name must all match, and the first such row is the answer.
    // Without one the list is empty and the outdoor node stays without leaves.
    for (const CIndexContent& row : index.m_arIndexContent)
        if (row.m_szContents == series.m_szName && row.m_szInOrOut == QLatin1String("OUT")
            && row.m_szProductName == outProductName)
            return {row};
    return {};
}

// A template because the lists own different series types; each must convert to CSeriesRecord and
// have m_szOutProductName. An empty list adds no root.
template <class Series>
void AddRoot(QTreeWidget* tree, const QString& label, const CProductIndex& index,
             const std::vector<std::unique_ptr<Series>>& list)
{
    if (list.empty())
        return;
    auto* root = new QTreeWidgetItem(tree, {label});
    for (const auto& series : list)
        AddSeries(root, *series, OutdoorRow(index, *series, series->m_szOutProductName));
}
} // namespace

CBrowseDlg* GetOpenBrowser()
{
    return g_browser;
}

CBrowseDlg::CBrowseDlg(Mode mode, QWidget* parent)
    : CMyDialog(parent), m_mode(mode), m_pTree(new QTreeWidget(this)), m_pGrid(new CGridCtrl(this)),
      m_pNotice(new QLabel(this)), m_pShipped(new QPushButton(this))
{
    g_browser = this;
    // An open connection is left alone, so the writable one that RunModification makes just before
    // stays in use.
    if (CHexlonCore* core = GetHexlonCore(); core && !core->m_Connection.IsOpen())
        core->ConnectProductDatabase();
    setWindowTitle(Translate(QStringLiteral("Database")));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    m_pTree->setHeaderHidden(true);
    m_pGrid->SetEditable(m_mode == Modification);
    m_pGrid->SetFixedColumnCount(0);
    m_pGrid->SetDefaultRowHeight(30);
    m_pGrid->SetFixedBkColor(QColor(0xdd, 0xe6, 0xf0));
    m_pGrid->SetTextBkColor(Qt::white);
    m_pNotice->setTextFormat(Qt::PlainText);
    m_pNotice->setWordWrap(true);
    m_pNotice->setText(Translate(QStringLiteral("Your edited copy of the catalogue is in use")));
    m_pShipped->setText(Translate(QStringLiteral("Use the shipped catalogue")));
    BuildTree();
    ShowCopyNotice();
    // The signals are connected after the tree is built, so building it does not run the selection
    // handler.
    connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, &CBrowseDlg::OnTreeSelection);
    connect(m_pGrid, &CGridCtrl::editEnded, this, &CBrowseDlg::OnEndEdit);
    connect(m_pGrid, &CGridCtrl::cellRightClicked, this, &CBrowseDlg::OnGridRightClick);
    connect(m_pShipped, &QPushButton::clicked, this, &CBrowseDlg::OnUseShippedCatalogue);
    resize(900, 600);
}

CBrowseDlg::~CBrowseDlg()
{
    // A browser opened later may have taken the pointer over, and then it must stay.
    if (g_browser == this)
        g_browser = nullptr;
}

void CBrowseDlg::RunBrowse(QWidget* parent)
{
    CBrowseDlg browser(Browse, parent);
    browser.ExecMaximised();
}

void CBrowseDlg::ExecMaximised()
{
    // Without a window manager a maximised state alone leaves the window at its own size.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    exec();
}

void CBrowseDlg::RunModification(QWidget* parent)
{
    CPasswordDlg password(parent);
    if (password.exec() != QDialog::Accepted) {
        ShowMessage(Translate(QStringLiteral("Password incorrect")));
        return;
    }
    CHexlonCore* core = GetHexlonCore();
    if (!core)
        return;
    // Edits go to the user's copy, as the shipped catalogue is read only, so the copy has to exist
    // before a writable connection is asked for.
    if (!EnsureUserCatalogueCopy()) {
        ShowMessage(Translate(QStringLiteral("Database error")));
        return;
    }
    // The browser lives only inside this block: it is gone before the connection is replaced
    // below, which also happens when the writable one could not be made.
    if (core->ConnectProductDatabase(CAdoConnection::Writable)) {
        CBrowseDlg browser(Modification, parent);
        browser.ExecMaximised();
    }
    // Everything else only reads the catalogue.
    core->ConnectProductDatabase();
}

void CBrowseDlg::BuildTree()
{
    m_pTree->clear();
    const CHexlonCore* core = GetHexlonCore();
    if (!core || core->m_ProductIndex.m_arIndexContent.isEmpty())
        return;
    const CProductIndex& index = core->m_ProductIndex;
    auto* vrf = new QTreeWidgetItem(m_pTree, {QStringLiteral("VRF")});
    // These series bring their own list of outdoor products; those under the other two roots name
    // a single one, which is looked up in the index.
    for (const auto& series : index.m_arMultiProduct)
        AddSeries(vrf, *series, series->m_arOutContent);
    AddRoot(m_pTree, QStringLiteral("MULTI"), index, index.m_arMultiVariableProduct);
    AddRoot(m_pTree, QStringLiteral("UNITARY"), index, index.m_arUnitary);
    m_pTree->expandAll();
}

void CBrowseDlg::OnTreeSelection()
{
    const QList<QTreeWidgetItem*> items = m_pTree->selectedItems();
    // Nodes with children only group others. A group without products gets past this test, but it
    // carries no table name and is stopped below.
    if (items.isEmpty() || items.first()->childCount() > 0)
        return;
    const QString table = items.first()->data(0, kTableRole).toString();
    if (!table.isEmpty())
        ShowTable(table);
}

bool CBrowseDlg::ShowTable(const QString& table)
{
    CHexlonCore* core = GetHexlonCore();
    CCatalogueTable data;
    if (!core || !ReadCatalogueTable(core->m_Connection, table, data)) {
        ShowDatabaseError();
        return false;
    }
    // The name changes only after the table was read. After a failed read the old grid and the old
    // name still belong together, and an edit reaches the table on screen.
    m_szTableName = table;
    FillRecordGrid(data);
    return true;
}

void CBrowseDlg::FillRecordGrid(const CCatalogueTable& table)
{
    // Keeps the grid's signals from this dialog's slots until the method returns, so cells set
    // here are not taken for edits while the grid is half filled.
    const QSignalBlocker blocker(m_pGrid);
    // One name for each grid row; OnEndEdit uses the row number to find the catalogue column to
    // write.
    m_arColumnNames = table.m_arColumns;
    m_arNumeric = NumericColumns(table);
    m_pGrid->UnmergeAllCells();
    // Both counts pass through 0 so that the new table starts without the former one's cells. Two
    // models then give 3 + 2 = 5 columns.
    m_pGrid->SetRowCount(0);
    m_pGrid->SetColumnCount(0);
    m_pGrid->SetRowCount(int(table.m_arColumns.size()));
    m_pGrid->SetColumnCount(kHeaderColumns + int(table.m_arModels.size()));
    m_pGrid->SetFixedColumnCount(kHeaderColumns);
    for (int row = 0; row < table.m_arHeaders.size(); ++row) {
        for (int part = 0; part < kHeaderColumns; ++part)
            m_pGrid->SetItemText(row, part, Translate(table.m_arHeaders[row].value(part)));
        m_pGrid->SetRowHeight(row, 30);
    }
    for (int model = 0; model < table.m_arModels.size(); ++model)
        for (int row = 0; row < table.m_arModels[model].size(); ++row)
            m_pGrid->SetItemText(row, kHeaderColumns + model, table.m_arModels[model][row]);
    // The first row's three header cells become one.
    if (!table.m_arHeaders.isEmpty())
        m_pGrid->MergeCells(0, 0, 0, kHeaderColumns - 1);
    // Rows of one run share a single cell in column 0: a run from 2 to 4 joins three cells.
    for (const CHeaderRun& run : QuantityRuns(table.m_arHeaders))
        m_pGrid->MergeCells(run.m_first, 0, run.m_last, 0);
    // Header columns may grow to any width; only the value columns are capped.
    for (int column = 0; column < m_pGrid->GetColumnCount(); ++column)
        m_pGrid->AutoSizeColumn(column, column < kHeaderColumns ? QWIDGETSIZE_MAX : kMaxValueWidth);
    m_pGrid->SetEditable(m_mode == Modification);
}

void CBrowseDlg::OnEndEdit(int row, int column)
{
    // Only value cells are written back; header cells and rows without a catalogue column are
    // passed over.
    if (m_mode != Modification || column < kHeaderColumns || row < 0 || row >= m_arColumnNames.size())
        return;
    CHexlonCore* core = GetHexlonCore();
    QString text = m_pGrid->GetItemText(row, column);
    if (m_arNumeric.value(row)) {
        const TypedNumber number = ReadTypedNumber(text, NumberField::Finite);
        if (number.verdict != NumberVerdict::Taken) {
            ShowMessage(NumberRefusalText(NumberField::Finite, number.verdict));
            // The cell shows what the catalogue still holds.
            ShowTable(m_szTableName);
            return;
        }
        // The cell takes the reader's form of the number, so the grid and the catalogue hold the
        // same text.
        text = number.text;
        m_pGrid->SetItemText(row, column, text);
    }
    // Takes the header columns off again to get the model's position: grid column 5 is model 2.
    // The order of the models must therefore be the one they were read in.
    if (!core || !WriteCatalogueCell(core->m_Connection, m_szTableName, m_arColumnNames[row],
                                     column - kHeaderColumns, text)) {
        ShowDatabaseError();
        // Show what the catalogue holds, not what failed to reach it.
        ShowTable(m_szTableName);
    }
}

void CBrowseDlg::OnGridRightClick(int /*row*/, int column)
{
    // Kept for OnDeleteModel, which gets no column from the menu.
    m_nRightColumn = column;
    if (m_mode != Modification)
        return;
    QMenu menu(this);
    menu.addAction(Translate(QStringLiteral("Add")), this, &CBrowseDlg::OnAddModel);
    menu.addAction(Translate(QStringLiteral("Delete")), this, &CBrowseDlg::OnDeleteModel);
    menu.exec(QCursor::pos());
}

void CBrowseDlg::OnAddModel()
{
    CHexlonCore* core = GetHexlonCore();
    if (m_mode != Modification || m_szTableName.isEmpty() || !core)
        return;
    if (!AddCatalogueModel(core->m_Connection, m_szTableName))
        ShowDatabaseError();
    // Read again whether or not the addition succeeded.
    ShowTable(m_szTableName);
}

void CBrowseDlg::OnDeleteModel()
{
    CHexlonCore* core = GetHexlonCore();
    const int column = m_nRightColumn;
    // The column serves one deletion. A second call without a new right click finds -1, which is
    // below 3, and does nothing.
    m_nRightColumn = -1;
    if (m_mode != Modification || column < kHeaderColumns || !core || m_szTableName.isEmpty())
        return;
    // The model is deleted by the name in grid row 0, not by its position as in OnEndEdit.
    const QString name = m_pGrid->GetItemText(0, column);
    if (!DeleteCatalogueModel(core->m_Connection, m_szTableName, name))
        ShowDatabaseError();
    ShowTable(m_szTableName);
}

void CBrowseDlg::OnUseShippedCatalogue()
{
    CHexlonCore* core = GetHexlonCore();
    // Every edit made so far goes with the copy.
    if (!core
        || !AskOkCancel(this, Translate(QStringLiteral("Warning")),
                        Translate(QStringLiteral("Your edited copy of the catalogue will be deleted."))))
        return;
    // Closed first, so that this connection does not hold the copy open while it is deleted.
    core->m_Connection.Close();
    // A failure is only reported: the connection was closed above and has to be opened again
    // either way.
    if (!RevertToShippedCatalogue())
        ShowMessage(Translate(QStringLiteral("Database error")));
    // The shipped catalogue is read only: editing ends with the copy.
    if (core->ConnectProductDatabase() && m_mode == Modification) {
        m_mode = Browse;
        m_pGrid->SetEditable(false);
    }
    // Follows the reconnection, so the notice and the table show the catalogue now in use.
    // FillRecordGrid sets editing by m_mode, which has to be changed before this.
    ShowCopyNotice();
    if (!m_szTableName.isEmpty())
        ShowTable(m_szTableName);
}

void CBrowseDlg::ShowCopyNotice()
{
    const bool inUse = IsUserCatalogueInUse();
    m_pNotice->setVisible(inUse);
    m_pShipped->setVisible(inUse);
    // Showing or hiding the notice changes the room left for the tree and the grid.
    PlaceControls();
}

void CBrowseDlg::resizeEvent(QResizeEvent* event)
{
    CMyDialog::resizeEvent(event);
    PlaceControls();
}

void CBrowseDlg::PlaceControls()
{
    int top = 0;
    // isVisibleTo ignores that the dialog itself is not on screen yet; isVisible would be false
    // during the constructor and leave no room for the notice.
    if (m_pNotice->isVisibleTo(this)) {
        const int barHeight = qMax(m_pShipped->sizeHint().height(), 28);
        const int buttonWidth = m_pShipped->sizeHint().width() + 16;
        m_pShipped->setGeometry(width() - buttonWidth - 4, 2, buttonWidth, barHeight);
        // The button sits at the right edge and the notice gets the rest; the lower limit of 0
        // keeps a narrow window from giving a negative width.
        m_pNotice->setGeometry(6, 2, qMax(0, width() - buttonWidth - 16), barHeight);
        top = barHeight + 4;
    }
    // The tree takes a third of the width, at most 300. At 900 wide it gets 300, and the grid
    // starts at 302 with 598 left; at 600 the tree gets 200.
    const int treeWidth = qMin(width() / 3, 300);
    m_pTree->setGeometry(0, top, treeWidth, height() - top);
    m_pGrid->setGeometry(treeWidth + 2, top, qMax(0, width() - treeWidth - 2), height() - top);
}
