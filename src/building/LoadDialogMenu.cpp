// The building tree's menu: the commands of the clicked project, floor or room, each marked with
// a coloured square; a paste entry's square is pale while its clipboard is empty (the entry still
// works and does nothing then).
#include "building/LoadDialog.h"

#include "foundation/Language.h"
#include "shell/widgets/Colours.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <span>

namespace {
struct MenuEntry {
    int command;
    const char* key;
};

const MenuEntry kProjectEntries[] = {{CLoadDialog::ID_NEW_FLOOR, "New Floor"}, {CLoadDialog::ID_SORT_FLOOR, "Sort Floor"}};
const MenuEntry kFloorEntries[] = {{CLoadDialog::ID_NEW_FLOOR, "New Floor"},       {CLoadDialog::ID_DELETE_FLOOR, "Delete Floor"},
                                   {CLoadDialog::ID_NEW_ROOM, "New Room"},         {CLoadDialog::ID_COPY_FLOOR, "Copy Floor"},
                                   {CLoadDialog::ID_COPY_FLOOR_TO, "Copy Floor To"}, {CLoadDialog::ID_PASTE_FLOOR, "Paste Floor"}};
const MenuEntry kRoomEntries[] = {{CLoadDialog::ID_NEW_ROOM, "New Room"},          {CLoadDialog::ID_DELETE_ROOM, "Delete Room"},
                                  {CLoadDialog::ID_DELETE_MULTI_ROOM, "Delete Multi Room"}, {CLoadDialog::ID_COPY_ROOM, "Copy Room"},
                                  {CLoadDialog::ID_COPY_ROOM_TO, "Copy Room To"}, {CLoadDialog::ID_PASTE_ROOM, "Paste Room"}};

// A filled square with a black border.
QIcon Mark(const QColor& fill)
{
    QPixmap square(12, 12);
    square.fill(fill);
    QPainter painter(&square);
    painter.setPen(Qt::black);
    painter.drawRect(square.rect().adjusted(0, 0, -1, -1));
    return QIcon(square);
}
} // namespace

QMenu* CLoadDialog::CreateContextMenu(int level, QWidget* parent) const
{
    std::span<const MenuEntry> entries;
    switch (level) {
    case kProjectLevel: entries = kProjectEntries; break;
    case kFloorLevel: entries = kFloorEntries; break;
    case kRoomLevel: entries = kRoomEntries; break;
    default: return nullptr;
    }
    auto* menu = new QMenu(parent);
    for (const MenuEntry& entry : entries) {
        const bool emptyClipboard = (entry.command == ID_PASTE_ROOM && !m_pCopyRoom)
                                    || (entry.command == ID_PASTE_FLOOR && !m_pCopyFloor);
        QAction* action = menu->addAction(Mark(emptyClipboard ? kDialogBackground : kTitleCellBackground),
                                          Translate(QString::fromUtf8(entry.key)));
        action->setData(entry.command);
    }
    return menu;
}
