#pragma once
// The room editor, the building page's right-hand pane in the detailed load calculation. On the
// left the tree list: the current room and under it its load items, each with its cooling,
// heating and sensible cooling load in the project's load unit. On the right the kind chooser
// (the room itself or one of the twelve item kinds) over the property tree, in which the room's
// data or one item's inputs are typed. ADD appends an item of the chosen kind (or takes the room
// page into the room), MODIFY takes the page into the selected row's item, DELETE removes the
// selected item and DIAGRAM charts the room's hourly cooling load. Every change goes straight
// into the project.
//
// The room is held without ownership: the building page clears it before the room goes. The kind
// chooser always names the page on display; MODIFY reads a page only as the page of the selected
// row's kind, otherwise it changes nothing and says why.
#include <QWidget>

class CParameterBase;
class COptionTree;
class CWrappingItemDelegate;
class CRoom;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct PageLayout;
struct PageValue;

class CRoomSetDlg : public QWidget {
    Q_OBJECT
public:
    explicit CRoomSetDlg(QWidget* parent = nullptr);

    // Makes the room current (null for none): the buttons follow, the tree list is rebuilt (or
    // emptied) and the room page, if shown, shows this room. An item page on display stays.
    void SetCurrentRoom(CRoom* room);
    CRoom* CurrentRoom() const { return m_pRoom; }
    // Recalculates the current room and rebuilds the tree list; nothing without a room.
    void RefreshLoadTree();
    // The texts in the current language; the room page is shown with "Room" chosen.
    void ApplyLanguageCaptions();
    // The building page shows the pane: captions as above, buttons enabled with a room only.
    void OnPaneShown();

    // The user's actions.
    void OnKindSelected(int index);
    void ShowSelectedRowPage();
    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnDiagram();
    // A schedule link of the page opens the schedule editor on its values.
    void OnScheduleLink(QTreeWidgetItem* row);

    // The pages.
    void ShowRoomPage();
    void ShowNewItemPage(int kind);
    void ShowItemPage(CParameterBase* item);
    // The kind of the page on display: 0 the room's, else an item kind; -1 before the first.
    int ShownPageKind() const { return m_nPageKind; }

    QTreeWidget& LoadTree() const { return *m_pLoadTree; }
    QComboBox& KindChooser() const { return *m_pKind; }
    COptionTree& Options() const { return *m_pOptions; }
    QPushButton& AddButton() const { return *m_pAdd; }
    QPushButton& ModifyButton() const { return *m_pModify; }
    QPushButton& DeleteButton() const { return *m_pDelete; }
    QPushButton& DiagramButton() const { return *m_pDiagram; }
    // The item a tree-list row stands for, while it is still an item of the current room.
    CParameterBase* ItemOfRow(const QTreeWidgetItem* row) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPage(const PageLayout& page, const QList<PageValue>& values, bool existing);
    QList<PageValue> ReadPageValues() const;
    // Read the page on display into the room or item. A typed number the rule refuses is told, its
    // row gets back the value the page showed (an existing item's, else a new item's), and nothing
    // changes.
    bool StoreRoomPage();
    bool StoreItemPage(const PageLayout& page, CParameterBase& item, bool existing);
    bool NumbersTaken(const PageLayout& page, const QList<PageValue>& values, const QList<PageValue>& kept);
    // The page on display must be the page of the kind read; otherwise the reason is shown.
    bool PageShownIs(int kind, const char* refusal) const;
    QTreeWidgetItem* SelectedRow() const;
    void FillKindChooser();
    void SetColumnTitles(bool withUnit);
    void EnableButtons();
    void LayOutChildren();

    CRoom* m_pRoom = nullptr;
    int m_nPageKind = -1;
    QComboBox* m_pKind;
    COptionTree* m_pOptions;
    QTreeWidget* m_pLoadTree;
    CWrappingItemDelegate* m_pRows;
    // What the tree list's first column needs for the longest row text any item could show in
    // the language shown: on one line, and at least (broken at its spaces, with its title).
    int m_nFirstColumnWidest = 0;
    int m_nFirstColumnLeast = 0;
    // What the property tree needs for the words of every page in the language shown.
    int m_nOptionsLeast = 0;
    // The tree list's column titles in the language and load unit shown, each column's usual
    // width and the least it may narrow to.
    QString m_strTitles[4];
    int m_nColumnWidth[4] = {};
    int m_nColumnLeast[4] = {};
    QPushButton* m_pDelete;
    QPushButton* m_pDiagram;
    QPushButton* m_pAdd;
    QPushButton* m_pModify;
};
