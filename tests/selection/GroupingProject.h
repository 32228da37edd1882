#pragma once
// The project of the grouping and system manager tests: rooms 1001 and 1002 on the first floor
// and 2001 on the second, one indoor-unit row each, every unit a LUMRA VX slim duct of R410A.
#include "model/project/Project.h"

#include <QStringList>

class CRowData;
class CUnitSystem;

class GroupingProject {
public:
    // Makes itself the current project; rows: the rooms' rows in room order.
    explicit GroupingProject(int rowsOfFirstRoom = 1);
    CProject& Project() { return *m_project; }
    CRowData& Row(int i) const;
    // The rows' group names and the systems' names, in order.
    QStringList Groups() const;
    QStringList SystemNames() const;
    CUnitSystem* System(int i) const;
    // A system of the project with that name and n rows without room of its own.
    CUnitSystem* AddSystem(const QString& name, int rows);

private:
    std::unique_ptr<CProject> m_project;
};

// The unit of the row becomes that model of that series and refrigerant.
void SetRowUnit(CRowData& row, const QString& series, const QString& refrigerant, const QString& model,
                const QString& coolCapacity = QStringLiteral("2.8"));
