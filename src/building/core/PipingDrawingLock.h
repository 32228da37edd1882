#pragma once
// While any system has a piping drawing, the floors and rooms whose indoor-unit rows the drawing
// shows are not deleted or covered.
class CProject;

bool HasPipingDrawing(const CProject& project);
// True, after "System have been piping drawed,Cannot be modified", while the project has one.
bool RefusedForPipingDrawing(const CProject& project);
