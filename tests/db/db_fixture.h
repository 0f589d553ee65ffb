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

// A station folder for the widget tests: sessions.ini (title "Versuchsfeld Nord", StatNr 007,
// station name "Teststation", record interval 10, one channel t2m with the range -40 to 50)
// and its raw table db0005.db with records every 10 minutes from first to last inclusive.
void writeOneChannelStation(const std::filesystem::path& directory, DateTime first, DateTime last);

// Stamps every `minutes` from first to last inclusive.
std::vector<DateTime> stampsEvery(DateTime first, DateTime last, int minutes);

} // namespace velmo::testing

namespace velmo::testing {

// Runs SQL on a file directly, as the logger software or another program would.
void execSql(const std::filesystem::path& file, const std::string& sql);

} // namespace velmo::testing
