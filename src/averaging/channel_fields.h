#pragma once

#include "config/messprog.h"
#include "db/table.h"

#include <cstddef>
#include <vector>

namespace velmo {

// The field positions one channel's averaging reads and writes, looked up once per run so that
// the walk over the raw records never looks a field up by name.
struct ChannelFields {
    int rawMin = 0;
    int rawMed = 0;
    int rawMax = 0;
    int min = 0; // in the averages table
    int med = 0;
    int max = 0;
    int anz = 0;
    bool precipitation = false; // the day's value is the sum of the interval means
};

// The fields of channel i of the attribute list. A field missing in either table is a Failure
// that names it (and, for the averages table, how to create the table anew), raised before
// anything is written.
ChannelFields resolveChannelFields(const Table& raw, const Table& averages,
                                   const AttributeList& attributes, std::size_t i);

// The fields of every channel of the attribute list, in list order.
std::vector<ChannelFields> resolveAllChannelFields(const Table& raw, const Table& averages,
                                                   const AttributeList& attributes);

} // namespace velmo
