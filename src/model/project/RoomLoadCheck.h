#pragma once
// The load step's completion check on a project: every room's load is calculated again; without
// floors, with a floor without rooms, or with a room whose cooling load is not above 0 (named by
// its number and its name), a message is shown and 0 returned. Otherwise every room gets its
// indoor-unit row (the first row of a room that has rows is refreshed) and 1 is returned.
class CProject;

int CheckRoomLoadsAndBuildRows(CProject& project);
