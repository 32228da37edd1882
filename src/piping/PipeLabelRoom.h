#pragma once
// The room a pipe's label needs on the run across that carries it, for the layout to give: the
// label stands in the middle of the run, its sizes above and its number below, and keeps clear
// of the pipes and symbols at the run's ends. Sizes in metres and millimetres make longer labels
// than in feet and inches; the layout widens only the runs too short for theirs.
#include <QFontMetrics>

class CEquipmentMap;

class CPipeLabelRoom {
public:
    CPipeLabelRoom();

    // The length of run the label of the pipe up to the node needs (drawing units, zoom 1). A pipe
    // down that leaves numberInset from the run's start crosses the number's line but not the
    // sizes' line; the node's model, centred below its symbol, may reach back over the run's end.
    int RunFor(const CEquipmentMap* node, int numberInset = 0) const;

private:
    QFontMetrics m_Metrics;
};
