/*
 * Lets the user browse the capacity tables of some models and export them to a Word document. The
 * list on the left holds the entries; a change of its current row runs OnTableSelected and
 * ShowTable, which reads that one table and refills the grid. Nothing read is kept beyond the
 * grid, so each selection reads its table again. Printing does not depend on the grid: OnPrint
 * passes the names of all listed entries to the export, whichever one is selected.
 */
#include "selection/CapaticyTableDlg.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/OfficeFiles.h"
#include "selection/core/CapacityTable.h"
#include "selection/core/CapacityTableDocument.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/GridCtrl.h"

#include <QApplication>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
constexpr int kInitialRows = 25;
constexpr int kInitialColumns = 3;
constexpr int kColumnWidth = 60;
constexpr int kRowHeight = 20;
constexpr int kListTop = 30;
constexpr int kButtonTop = 2;
constexpr int kButtonHeight = 23;
} // namespace

CCapaticyTableDlg::CCapaticyTableDlg(const QStringList& models, QWidget* parent)
    : QDialog(parent), m_arModels(models), m_Grid(new CGridCtrl(this)), m_lbTables(new QListWidget(this)),
      m_pPrint(new QPushButton(Translate(QStringLiteral("Print")), this))
{
    setObjectName(QStringLiteral("Capacity Table"));
    setWindowTitle(Translate(QStringLiteral("Capacity Table")));
    setSizeGripEnabled(true);
    m_lbTables->setObjectName(QStringLiteral("tables"));
    m_Grid->setObjectName(QStringLiteral("table"));
    m_lbTables->addItems(CapacityTableEntries(m_arModels));
    CreateGrid();
    connect(m_lbTables, &QListWidget::currentRowChanged, this, [this] { OnTableSelected(); });
    m_pPrint->setObjectName(QStringLiteral("print"));
    // Otherwise Enter anywhere in the dialog could press this button and start an export, as push
    // buttons in a QDialog are auto-default.
    m_pPrint->setAutoDefault(false);
    connect(m_pPrint, &QPushButton::clicked, this, &CCapaticyTableDlg::OnPrint);
    resize(760, 480);
    // Selecting the row fires the signal connected above, which loads the first table. The grid
    // must be set up and the connection made by then.
    if (m_lbTables->count() > 0)
        m_lbTables->setCurrentRow(0);
}

void CCapaticyTableDlg::ShowTables(const QStringList& models, QWidget* parent)
{
    CCapaticyTableDlg dialog(models, parent);
    // Modal: the call returns when the dialog is closed, and the dialog goes with it.
    dialog.exec();
}

void CCapaticyTableDlg::CreateGrid()
{
    m_Grid->SetFixedBkColor(kTitleCellBackground);
    m_Grid->SetGridBkColor(kDialogBackground);
    // The tables are read, never changed here.
    m_Grid->SetEditable(false);
    // These counts only give an empty grid to look at while no table is chosen; ShowTable replaces
    // them.
    m_Grid->SetRowCount(kInitialRows);
    m_Grid->SetColumnCount(kInitialColumns);
    m_Grid->SetFixedRowCount(1);
    m_Grid->SetFixedColumnCount(0);
    // Fitted, no column is narrower than the table's own width.
    m_Grid->SetLeastColumnWidth(kColumnWidth);
}

void CCapaticyTableDlg::OnTableSelected()
{
    // There is no current item when the list has no selection; the grid then stays as it is.
    if (const QListWidgetItem* item = m_lbTables->currentItem())
        ShowTable(item->text());
}

void CCapaticyTableDlg::ShowTable(const QString& entry)
{
    // Holds back the grid's signals until the function returns, so that nothing reacts to a
    // half-filled table.
    const QSignalBlocker blocker(m_Grid);
    // The old table is cleared, merged cells first, before the new one is read. If the read fails,
    // the grid stays empty instead of showing another entry's figures.
    m_Grid->UnmergeAllCells();
    m_Grid->SetRowCount(0);
    m_Grid->SetColumnCount(0);
    const std::optional<CCapacityTable> table = ReadCapacityTable(entry);
    if (!table) {
        ShowMessage(Translate(QStringLiteral("Database error")));
        return;
    }
    const int columns = int(table->m_arTitles.size());
    m_Grid->SetColumnCount(columns);
    // One row more than the data, for the titles: data row 0 stands in grid row 1.
    m_Grid->SetRowCount(int(table->m_arRows.size()) + 1);
    m_Grid->SetFixedRowCount(1);
    for (int column = 0; column < columns; ++column) {
        m_Grid->SetColumnWidth(column, kColumnWidth);
        m_Grid->SetItemText(0, column, Translate(table->m_arTitles[column]));
    }
    // Each data row must hold at least as many texts as there are titles, as the column index is
    // not checked against the row.
    for (int row = 0; row < table->m_arRows.size(); ++row)
        for (int column = 0; column < columns; ++column)
            m_Grid->SetItemText(row + 1, column, table->m_arRows[row][column]);
    MergeFirstColumn();
    // The set width and height are the least: a column widens to its title's longest word and its
    // figures, the title row grows to the lines its titles are broken into.
    m_Grid->FitColumnsToTexts();
}

// Sets the height of every row and joins equal neighbours in the first column. It reads the texts
// back from the grid, so it has to follow the filling.
void CCapaticyTableDlg::MergeFirstColumn()
{
    QStringList firstColumn;
    for (int row = 0; row < m_Grid->GetRowCount(); ++row) {
        m_Grid->SetRowHeight(row, kRowHeight);
        if (row > 0)
            firstColumn << m_Grid->GetItemText(row, 0);
    }
    if (m_Grid->GetColumnCount() == 0)
        return;
    // The runs count from the first data row, the grid from the title row. A run with first 0 and
    // count 2 covers grid rows 1 to 2.
    for (const auto& [first, count] : EqualTextRuns(firstColumn))
        m_Grid->MergeCells(first + 1, 0, first + count, 0);
}

void CCapaticyTableDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The list takes a fifth of the width and the grid the rest after a gap of 2: at 760 pixels
    // the list is 152 wide and the grid starts at 154 with 606. The list's height is kept from
    // going negative in a very low window.
    const int listWidth = width() / 5;
    m_pPrint->setGeometry(0, kButtonTop, listWidth, kButtonHeight);
    m_lbTables->setGeometry(0, kListTop, listWidth, qMax(0, height() - kListTop));
    m_Grid->setGeometry(listWidth + 2, 0, width() - listWidth - 2, height());
}

void CCapaticyTableDlg::OnPrint()
{
    const QString templatePath = FindWordTemplate(QStringLiteral("Capacity Table"));
    if (templatePath.isEmpty()) {
        ShowMessage(QStringLiteral("No Find Calculate And Selection Result.dot"));
        return;
    }
    QStringList entries;
    for (int row = 0; row < m_lbTables->count(); ++row)
        entries << m_lbTables->item(row)->text();
    // a combination of equal modules names its model once
    QStringList models = m_arModels;
    models.removeDuplicates();
    const QString path = NewDocumentPath(QStringLiteral("Capacity Table ") + models.join(QLatin1Char('+')),
                                         QStringLiteral(".docx"));
    // Without a path nothing is exported and no message is shown here.
    if (path.isEmpty())
        return;
    // Nothing stops the export half-way: no Cancel.
    QProgressDialog progress(Translate(QStringLiteral("Printing")), QString(), 0, 0, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.show();
    const CapacityTableStep step = [&progress](const QString& entry) {
        progress.setLabelText(Translate(QStringLiteral("Printing")) + QLatin1Char(' ') + entry);
        // The export runs in this same thread, so the label is repainted only if events are
        // handled here. The window-modal progress dialog keeps the user from pressing Print again
        // meanwhile.
        QApplication::processEvents();
    };
    QStringList unreadable;
    QString error;
    const bool written = WriteCapacityTableDocument(entries, templatePath, path, step, &unreadable, &error);
    progress.close();
    // One message for each entry that could not be read, shown whether or not the document was
    // written.
    for (int i = 0; i < unreadable.size(); ++i)
        ShowMessage(Translate(QStringLiteral("Database error")));
    if (!written) {
        ShowDocumentNotWritten(path, error);
        return;
    }
    HandOverWrittenDocument(path, error);
}
