#pragma once

#include "common/date_time.h"
#include "common/interaction.h"
#include "config/messprog.h"
#include "db/table.h"

namespace velmo {

// The period of an averaging run: the start and end record of the raw table.
struct AveragingRange {
    long long start = 1; // s
    long long end = 1;   // e
};

// The start record is the raw record stamped at midnight of von (1 when there is none). The
// end record is the raw record count when bis is the date of the last raw record, otherwise the
// record stamped at midnight of the day after bis (1 when there is none). The raw table must
// hold records.
AveragingRange averagingRange(Table& raw, Date von, Date bis);

// The averaging run over the period von..bis: cuts the raw table into day windows from the
// start record on (the loop body runs at least once and goes on while the next window starts
// before the end record) and averages every channel of the attribute list, in list order, into
// one averages record per day. Progress: the caption "Berechnung läuft...", a bar from 0 to
// e - s + 1 that advances by q - p per window.
//
// The averages table is opened when it is not open (at program.averagesTablePath, or beside
// the raw table). The record interval and every channel's fields in both tables are checked
// before anything is written. The writes are committed in batches of days; when the run stops
// with a Failure, every record posted before it stays written, and a crash never leaves half a
// record. Returns normally or throws Failure.
void Auswertung(Table& raw, Table& averages, const ActiveProgram& program, Date von, Date bis,
                Interaction& interaction);

} // namespace velmo
