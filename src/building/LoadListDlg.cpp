/*
 * Each opening rebuilds the pop-up from the catalogue: ShowAt calls Reload, which picks a table,
 * lists its nations and fills the index rows for the project's nation, then sizes and places the
 * window. Choosing another nation refills the rows from the same table. Clicking a row writes its
 * two indexes into the pane's room, recalculates it and has the pane redraw. m_szTable and
 * m_arNation link these steps, so they must match the nation list on display.
 */
#include "building/LoadListDlg.h"

#include "building/LoadEstimateDlg.h"
#include "building/core/EstimateEntry.h"
#include "building/core/LoadIndexTable.h"
#include "foundation/Language.h"
#include "foundation/TextHelpers.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "shell/widgets/ReportCtrl.h"
#include "shell/widgets/WrappedText.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {
// Titles and widths are parallel, indexed by column: function, cooling, heating. The titles are
// translation keys.
const char* const kTitles[] = {"Function of room", "Estimated Cooling load index by area",
                               "Estimated Heating load index by area"};
constexpr int kWidths[] = {100, 80, 80};
constexpr QSize kMinimumSize(420, 260);
} // namespace

CLoadListDlg::CLoadListDlg(CLoadEstimateDlg& pane)
    : CMyDialog(&pane, false), m_pane(pane), m_pNations(new QListWidget(this)), m_pIndexList(new CReportCtrl(this))
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    for (int column = 0; column < 3; ++column)
        m_pIndexList->InsertColumn(column, QString::fromUtf8(kTitles[column]), kWidths[column]);
    m_pIndexList->setRootIsDecorated(false);
    m_pIndexList->header()->setDefaultAlignment(Qt::AlignCenter);
    m_pIndexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pNations->setFixedWidth(120);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pNations);
    layout->addWidget(m_pIndexList, 1);
    resize(kMinimumSize);

    connect(m_pNations, &QListWidget::currentRowChanged, this, &CLoadListDlg::OnNationChanged);
    connect(m_pIndexList, &QTreeWidget::itemClicked, this, &CLoadListDlg::OnPickIndex);
}

bool CLoadListDlg::ReadNations(const QString& table)
{
    // Clearing and refilling can move the current row, which would run OnNationChanged halfway
    // through; Reload fills the index list itself once the nations are in.
    const QSignalBlocker blocker(m_pNations);
    m_pNations->clear();
    const bool read = ReadLoadIndexNations(table, m_arNation);
    m_pNations->addItems(m_arNation);
    return read;
}

bool CLoadListDlg::FillList(const QString& table, const QString& nation)
{
    m_pIndexList->DeleteAllItems();
    QList<LoadIndexRow> rows;
    const bool read = ReadLoadIndexRows(table, nation, rows);
    for (const LoadIndexRow& row : rows)
        m_pIndexList->AppendItem({row.function, row.cooling, row.heating});
    return read;
}

void CLoadListDlg::Reload()
{
    // Long titles take several lines in their narrow columns rather than being cut.
    QTreeWidgetItem* titles = m_pIndexList->headerItem();
    const QFont font = m_pIndexList->header()->font();
    // Titles wrap at the set width less 10 pixels, so at 90 for the function column and 70 for the
    // two load columns.
    for (int column = 0; column < 3; ++column)
        // The unit of the indexes on a line of its own, whole.
        titles->setText(column, WrapTextLines(Translate(QString::fromUtf8(kTitles[column])), font, kWidths[column] - 10)
                                    + (column > 0 ? QLatin1Char('\n') + QString::fromLatin1(kLoadIndexUnit).trimmed()
                                                  : QString()));
    // The language's own table comes first, the default one only when that cannot be read.
    // m_szTable must end up naming the table actually read, because OnNationChanged takes its rows
    // from it.
    m_szTable = LoadIndexTableName(GetLanguageName());
    if (!ReadNations(m_szTable)) {
        m_szTable = QString::fromUtf8(kDefaultLoadIndexTable);
        ReadNations(m_szTable);
    }
    m_pIndexList->DeleteAllItems();
    // With no nations there is no valid row, not even the fallback row 0, and at() below would be
    // out of range.
    if (m_arNation.isEmpty())
        return;
    const qsizetype nation = ProjectNationRow();
    {
        // Selecting the row silently and filling explicitly loads the list once, even when the
        // current row does not change.
        const QSignalBlocker blocker(m_pNations);
        m_pNations->setCurrentRow(int(nation));
    }
    FillList(m_szTable, m_arNation.at(nation));
}

qsizetype CLoadListDlg::ProjectNationRow() const
{
    const CProject* project = GetCurrentProject();
    if (!project)
        return 0;
    // The project names its nation as the user reads it; a table without the language's own
    // names lists the keys.
    for (qsizetype row = 0; row < m_arNation.size(); ++row)
        if (IsSameTextNoCase(m_arNation.at(row), project->m_szNation)
            || IsSameTextNoCase(Translate(m_arNation.at(row)), project->m_szNation))
            return row;
    return 0;
}

void CLoadListDlg::OnNationChanged()
{
    // The current row is -1 when nothing is selected.
    const int row = m_pNations->currentRow();
    if (row >= 0 && row < m_arNation.size())
        FillList(m_szTable, m_arNation.at(row));
}

void CLoadListDlg::OnPickIndex()
{
    const int row = m_pIndexList->GetFirstSelectedItem();
    // Without a room, or with no row selected, nothing is written, but the pop-up still closes.
    if (CRoom* room = m_pane.m_pRoom; room && row >= 0) {
        room->m_szIndex = m_pIndexList->GetItemText(row, 1);
        room->m_szHeatIndex = m_pIndexList->GetItemText(row, 2);
        room->Calculate();
        m_pane.RefreshGrid();
        // Emitted last, so listeners find the room already recalculated and the grid redrawn.
        emit m_pane.roomEdited();
    }
    hide();
}

void CLoadListDlg::ShowAt(const QPoint& globalPoint)
{
    // The order matters: column widths depend on the rows loaded, and the placing below needs the
    // final width and height.
    Reload();
    FitToContents();
    QPoint place = globalPoint;
    if (const QScreen* screen = QGuiApplication::screenAt(globalPoint)) {
        const QRect area = screen->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a
        // 420-wide pop-up asked for at 1800 moves to 1500. The qMax keeps the upper bound from
        // falling below the lower one when the pop-up is larger than the screen; its top-left
        // corner then stays visible.
        place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() + 1 - width())));
        place.setY(qBound(area.top(), place.y(), qMax(area.top(), area.bottom() + 1 - height())));
    }
    move(place);
    show();
}

void CLoadListDlg::FitToContents()
{
    // Room for the frame and the vertical scroll bar is counted in, so a long list does not cover
    // the last column.
    int width = 2 * m_pIndexList->frameWidth() + m_pIndexList->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < 3; ++column) {
        m_pIndexList->resizeColumnToContents(column);
        m_pIndexList->SetColumnWidth(column, qMax(kWidths[column], m_pIndexList->GetColumnWidth(column)));
        width += m_pIndexList->GetColumnWidth(column);
    }
    // The minimum width feeds the layout's size hint, which adds the nation list and margins for
    // the resize below.
    m_pIndexList->setMinimumWidth(width);
    resize(qMax(layout()->sizeHint().width(), kMinimumSize.width()), kMinimumSize.height());
}
