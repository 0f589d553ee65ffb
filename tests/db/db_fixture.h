#pragma once

#include "common/date_time.h"
#include "db/field_definition.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmo::testing {

// A raw table file with `Zeit` and the four fields of each channel code; record i (0-based)
// gets Med = i, Min = i - 0.5, Max = i + 0.5 and Anz = 10 for every channel.
void makeRawTable(const std::filesystem::path& file, const std::vector<std::string>& codes,
                  const std::vector<DateTime>& stamps);

// Stamps every `minutes` from first to last inclusive.
std::vector<DateTime> stampsEvery(DateTime first, DateTime last, int minutes);

} // namespace velmo::testing

namespace velmo::testing {

// Runs SQL on a file directly, as the logger software or another program would.
void execSql(const std::filesystem::path& file, const std::string& sql);

} // namespace velmo::testing
