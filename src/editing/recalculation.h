#pragma once

#include "common/interaction.h"
#include "config/messprog.h"
#include "db/table.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmo {

// Raw records start to end (1-based, both included) that one averages day is computed from.
struct DayWindow {
    long long start = 1;
    long long end = 0;
};

// The day window that holds raw record r, cut as the averaging run cuts the table: a window
// runs from the record after the first record of a day up to and including the first record of
// the next day (from record 1 when that first record is the table's first). So the first
// record of a day closes the window of the day before. When that day holds nothing but its own
// first record, which closed the window before it, the averaging run starts the next window at
// r itself; so does this. Moves the raw table.
DayWindow recalculationWindow(Table& raw, long long r);

// The channels, as indices of the attribute list in list order, whose code without trailing
// blanks occurs anywhere in the field name ("nied" matches "nied__Med"; a code that is part of
// another channel's code matches that channel's fields too).
std::vector<std::size_t> channelsOfField(const AttributeList& attributes,
                                         std::string_view fieldName);

enum class RecalculationEnd {
    NothingToDo, // the raw change list was empty
    Completed,   // every entry recomputed (or skipped); the list is empty
    Cancelled,   // stopped before an entry; the list keeps every entry
};

// The recalculation of the days of the raw change list (Datenneuberechnen): for each entry in
// list order, the day window of its raw record is averaged again for every channel that the
// entry's field belongs to. Progress: the caption "Berechnung", a bar over the entries, the
// entry's time stamp as the line. The user's cancel is looked at before each entry; the days
// already recomputed stay written. An entry whose raw record no longer exists is skipped; at
// the end the user is told which. On completion the end record of the last window becomes the
// current raw record, the progress ends (the desktop program waits there for "&OK"), and the
// list is emptied. Both tables must be open.
RecalculationEnd Datenneuberechnen(Table& raw, Table& averages, ActiveProgram& program,
                                   Interaction& interaction);

} // namespace velmo
