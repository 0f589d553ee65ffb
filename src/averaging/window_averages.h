#pragma once

#include "averaging/averaging_plan.h"
#include "averaging/day_aggregate.h"
#include "common/date_time.h"
#include "db/table.h"

namespace velmo {

// Averages the channels of the plan over the raw records p to q (none when p > q) and posts
// each channel's day into the averages record of the date of record p, channel after channel
// in plan order: the first post appends the record when the date is new, the others find it.
//
// The raw records are read in one pass for all channels; the results and the order of the
// posts are those of averaging the channels one after the other. When reading a channel's
// value fails, the channels before it are still posted, as a channel-by-channel walk would
// have done before reaching it, and the failure is raised afterwards.
//
// The raw table is left after record q, the averages table on the record written last.
void averageWindow(Table& raw, Table& averages, const AveragingPlan& plan, long long p,
                   long long q);

// Posts one channel's day: finds the averages record of the date (gotoset) or appends it with
// that date, then sets Min, Med, Max and Anz. Other fields of the record stay as they are.
void postDayAverages(Table& averages, DateTime day, const ChannelFields& fields,
                     const DayAverages& values);

} // namespace velmo
