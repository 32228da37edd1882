#pragma once
// What the reader of a system left out of its network or calendar or replaced in them, so that the
// user is told and nothing goes without being said. Nodes, row entries and calendar days are named
// by their place in the file, counted from 1.
#include <QList>
#include <QStringList>

#include <array>

class NetworkDamage {
public:
    enum Reason {
        RowEntryWithoutRow,   // a "RowIndex%d" naming no row of the project
        RowEntryRepeated,     // a "RowIndex%d" naming a row an earlier entry names
        Missing,              // an "Equipment%d" the count promises but the file lacks
        UnknownKind,
        NoRow,                // an indoor unit naming no row of the system
        LinkDropped,          // to a missing node, to itself, to the outdoor unit, or a second parent
        NumbersReplaced,      // a pipe length or coordinate missing, wrongly typed or out of range
        FittingsReplaced,     // a fitting count missing, wrongly typed or out of range
        CountReplaced,        // a distributor's unit count missing, wrongly typed or out of range
        NotConnected,         // on a cycle or below a node that was left out
        CalendarDays,         // calendar days replaced by the defaults
        ReasonCount
    };

    // `filePosition` counts from 0, as the file's keys do.
    void Add(Reason reason, int filePosition) { m_places[reason].append(filePosition + 1); }
    // The first node is not the outdoor unit: nothing of the drawing can be hung anywhere.
    void LeaveOutAll() { m_allLeftOut = true; }
    bool IsEmpty() const;
    // One translated line a reason.
    QStringList Texts() const;

private:
    std::array<QList<int>, ReasonCount> m_places;
    bool m_allLeftOut = false;
};
