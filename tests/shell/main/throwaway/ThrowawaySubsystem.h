#pragma once
// A subsystem made up for the tests, registered the way every subsystem is: a page at the piping
// step whose completion the test decides, the end page's PRINT, the project file's "Control"
// node and a listener to the project. It records what the window asks of it.
#include "model/project/ProjectNotices.h"

#include <QList>
#include <QString>

class CSubsystemRegistry;
class CStepPage;
class QWidget;

struct ThrowawayRecord {
    bool complete = true;    // the page's answer to its completion check
    int checks = 0;
    QList<QWidget*> printOwners;  // one per run of the command
    QString choice;          // what the subsystem keeps in the project file
    QList<ProjectNotice> notices;
    CStepPage* page = nullptr;
};

void RegisterThrowaway(CSubsystemRegistry& registry, ThrowawayRecord& record);
