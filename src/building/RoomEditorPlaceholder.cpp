/*
 * One label shows the translated caption and, when a room is set, its number and name; the text is
 * rebuilt on each change of room.
 */
#include "building/RoomEditorPlaceholder.h"

#include "foundation/Language.h"
#include "model/project/Room.h"

#include <QLabel>
#include <QVBoxLayout>

CRoomEditorPlaceholder::CRoomEditorPlaceholder(QWidget* parent) : QWidget(parent), m_pLabel(new QLabel(this))
{
    // Plain text keeps markup characters in a room's name from being interpreted.
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLabel);
    RefreshLoadTree();
}

void CRoomEditorPlaceholder::SetCurrentRoom(CRoom* room)
{
    m_pRoom = room;
    RefreshLoadTree();
}

void CRoomEditorPlaceholder::RefreshLoadTree()
{
    QString text = Translate(QStringLiteral("Room Parameter"));
    if (m_pRoom)
        text += QStringLiteral(": ") + m_pRoom->m_szRoomNo + QLatin1Char(' ') + m_pRoom->m_szRoomName;
    // Room 101 without a name gives "Room Parameter: 101", the trailing space trimmed.
    m_pLabel->setText(text.trimmed());
}

QString CRoomEditorPlaceholder::Text() const
{
    return m_pLabel->text();
}
