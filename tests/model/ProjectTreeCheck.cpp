/*
 * Loads a serialized tree as a project, checks the pointers inside it, writes it to an image,
 * loads that image into the same project object and writes once more. The two written images are
 * compared with each other, not with the input, so the input bytes need not be reproduced. The
 * pointer check runs after both loads, before the project is written.
 */
#include "ProjectTreeCheck.h"

#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/storage/KeyedTreeView.h"
#include "model/systems/UnitSystem.h"
#include "support/ScriptedMessageSink.h"

#include <QSet>

namespace {
// Both loads get this path, and IsEmpty also looks at the stored path, so a refused load that kept
// it is noticed.
const QString kPath = QStringLiteral("/fuzzed/project.csp");

bool IsEmpty(const CProject& project)
{
    return project.m_arFloor.isEmpty() && project.m_RowList.isEmpty() && project.m_arSystem.isEmpty()
        && project.m_szFilePath.isEmpty();
}

// Every pointer between floors, rooms, rows and systems leads to something the project holds.
QString CheckLinks(const CProject& project)
{
    // All rooms are gathered before any row is looked at, because a row may point at a room on any
    // floor.
    QSet<const CRoom*> rooms;
    for (const CFloor* floor : project.m_arFloor)
        for (const CRoom* room : floor->m_RoomList) {
            if (room->m_pFloor != floor)
                return "a room points at another floor";
            rooms.insert(room);
        }
    const QSet<const CRowData*> rows(project.m_RowList.cbegin(), project.m_RowList.cend());
    for (const CRowData* row : project.m_RowList) {
        // A row without a room passes. The set is asked first, so a pointer to a room outside the
        // project is reported without being followed.
        if (row->m_pRoom && (!rooms.contains(row->m_pRoom) || !row->m_pRoom->m_RowList.contains(row)))
            return "a row points at a room that does not list it";
    }
    for (const CRoom* room : std::as_const(rooms))
        for (const CRowData* row : room->m_RowList)
            if (!rows.contains(row) || row->m_pRoom != room)
                return "a room lists a row that is not its own";
    for (const CUnitSystem* system : project.m_arSystem)
        for (const CRowData* row : system->m_RowList)
            if (!rows.contains(row))
                return "a system lists a row the project does not hold";
    return {};
}

} // namespace

QString CheckProjectTree(const QByteArray& body)
{
    if (!IsWellFormedNode(body.constData(), body.size()))
        return {};
    ScriptedMessageSink quiet;
    CProject project;
    if (!project.LoadProjectTree(CNodeView(body.constData(), body.size()), kPath))
        return IsEmpty(project) ? QString() : QStringLiteral("a refused project left something behind");
    if (const QString broken = CheckLinks(project); !broken.isEmpty())
        return broken;

    // A project holding texts too long for the file form cannot be written; nothing to compare.
    const QByteArray image = project.ProjectImage();
    if (image.isEmpty())
        return {};
    CKeyedTreeImage written;
    if (!written.Read(image))
        return "the written project is no keyed tree file";
    // Emptied first, so that nothing from the first load can make up for something the image
    // lacks.
    project.Clear();
    if (!project.LoadProjectTree(written.Root(), kPath))
        return "the written project was refused";
    if (const QString broken = CheckLinks(project); !broken.isEmpty())
        return "read back: " + broken;
    if (project.ProjectImage() != image)
        return "the written project reads back as another";
    return {};
}
