#pragma once

#include "averaging/channel_fields.h"
#include "config/messprog.h"
#include "db/table.h"

#include <cstddef>
#include <vector>

namespace velmo {

// What averaging a day window needs, checked before the first write: the fields of the
// channels to average, in attribute-list order, and the expected readings per day.
struct AveragingPlan {
    std::vector<ChannelFields> channels;
    int expectedReadings = 0;
};

// Every channel of the attribute list. A record interval (Mittelwertzeit) that is missing or
// not positive, and a channel field missing in either table, are Failures with a clear text.
AveragingPlan planAllChannels(const Table& raw, const Table& averages,
                              const ActiveProgram& program);

// Channel i of the attribute list alone, with the same checks.
AveragingPlan planOneChannel(const Table& raw, const Table& averages, const ActiveProgram& program,
                             std::size_t i);

} // namespace velmo
