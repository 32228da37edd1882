#pragma once
// A load item in the project file: its kind code "nStyle", then its input texts by name, and
// for scheduled kinds the "Time" text of 24 values.
#include <QString>

class CKeyedTreeWriter;
class CNodeView;
class CParameterBase;

// The item's node in the project file being written, an empty text its value.
void SaveLoadItem(CKeyedTreeWriter& file, CParameterBase& item);
// What the reader could not take of an item's node.
enum class LoadItemDamage {
    None,
    UnknownKind,       // the item is left out
    ScheduleReplaced,  // the schedule is not 24 values: the item keeps its kind's default schedule
};

// A new item read from the node, null for an unknown kind; `damage`, when given, says what was
// left out or replaced.
CParameterBase* LoadLoadItem(const CNodeView& node, LoadItemDamage* damage = nullptr);
// What LoadLoadItem would find damaged, without making the item.
LoadItemDamage CheckLoadItem(const CNodeView& node);

// The schedule as one text: each value "%.2f" followed by a comma.
QString ScheduleToText(const double* hours);
// Reads 24 comma-separated values (empty parts dropped); false when there are not 24.
bool ScheduleFromText(const QString& text, double* hours);
