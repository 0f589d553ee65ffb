#pragma once

#include "config/messprog.h"
#include "db/table.h"

#include <cstddef>

namespace velmo {

// Averages channel i of the attribute list over the raw records p to q (a day window, see
// tagsuche) and posts the lowest minimum, the mean (for precipitation the sum) rounded to one
// decimal, the highest maximum and the count of usable means into the averages record of the
// date of record p, appending that record when the date is new. A day with too few usable
// means gets -999.9 in Min, Med and Max and its count in Anz.
//
// The record interval and the channel's fields are checked before anything is written
// (Failure). Leaves the raw table after record q and the averages table on the written record.
// Both tables must be open. Used by the averaging run and by the recalculation of edited days.
void Mittelwerte(Table& raw, Table& averages, const ActiveProgram& program, long long p,
                 long long q, std::size_t i);

} // namespace velmo
