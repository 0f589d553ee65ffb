#pragma once

#include "common/date_time.h"
#include "config/messprog.h"
#include "db/db_fixture.h"
#include "db/table.h"
#include "support/temp_dir.h"

#include <functional>
#include <string>
#include <vector>

namespace velmo::testing {

// One interval reading of a channel in a test raw table.
struct Reading {
    double min = 0;
    double med = 0;
    double max = 0;
};

// The reading of channel c in raw record r (both 0-based).
using ReadingOf = std::function<Reading(std::size_t r, std::size_t c)>;

// A station in a temporary folder: the active program (channels by code, "nied " summed), a raw
// table db0005.db of the stamps with the readings given, and an empty averages table
// db0005AUS.db with the fields of every channel. Both tables are open.
struct Station {
    Station(const std::vector<std::string>& codes, int recordIntervalMinutes,
            const std::vector<DateTime>& stamps, const ReadingOf& reading);

    // Sets one raw field of the record stamped `at` to a text ("#NV", "abc") or to NULL
    // (empty text), as the logger software may leave it.
    void setRawText(DateTime at, const std::string& field, const std::string& text);

    // Removes a column from the raw or averages table, as an older table lacks it.
    void dropColumn(Table& table, const std::string& field);

    // Value of an averages field on the record of a day; nullopt when there is no record.
    std::optional<double> average(Date day, const std::string& field);

    TempDir dir;
    ActiveProgram program;
    Table raw;
    Table averages;
};

// A test date in May 2001.
inline DateTime may(int day, int hour = 0, int minute = 0) {
    return makeDateTime(2001, 5, day, hour, minute);
}
inline Date mayDate(int day) {
    return makeDate(2001, 5, static_cast<unsigned>(day));
}

} // namespace velmo::testing
