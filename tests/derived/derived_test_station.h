#pragma once

#include "common/date_time.h"
#include "db/table.h"
#include "support/temp_dir.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmo::testing {

// A station for the derived-values run in a temporary program directory: sessions.ini with one
// active program, a raw table of chosen mean fields and an averages table of chosen days.
class DerivedTestStation {
public:
    // The keys of the active program: located at 50° N 10° E in time zone 1, hourly records,
    // height 50 m, the standard monthly tables with June's Angström coefficients 0.229 / 0.528
    // and June's Verhaeltnis_N 0.45, no crop.
    DerivedTestStation();

    void setKey(const std::string& key, const std::string& value);
    void removeKey(const std::string& key);
    // A monthly table key with the same value in all twelve months ("0,5") or the given texts.
    void setMonthly(const std::string& key, const std::vector<std::string>& items);

    // The raw table db0005.db with `Zeit` and the "Med" field of each code ("gs", "t2m", "rf",
    // "wg"); the text of each value by stamp and code: a number with decimal comma, "#NV", or
    // empty for NULL.
    using RawText = std::function<std::string(DateTime stamp, const std::string& code)>;
    void makeRaw(const std::vector<std::string>& codes, const std::vector<DateTime>& stamps,
                 const RawText& text);
    // The averages table db0005AUS.db with one record per day and one channel (t2m).
    void makeAverages(const std::vector<Date>& days);
    // Both tables opened as the main window holds them.
    void open();
    void close();

    // Field text of the averages record of a day; none when the column is missing.
    std::optional<std::string> text(Date day, const std::string& column);
    // The same as a number; none for a missing column, NULL or a text.
    std::optional<double> number(Date day, const std::string& column);
    std::vector<std::string> averagesColumns();

    std::filesystem::path rawFile() const { return dir / "db0005.db"; }
    std::filesystem::path averagesFile() const { return dir / "db0005AUS.db"; }

    TempDir dir;
    Table raw;
    Table averages;
};

// Hourly stamps 00:00 to 23:00 of each day from first to last.
std::vector<DateTime> hourlyStamps(Date first, Date last);

// A number with decimal comma.
std::string commaNumber(double value);

} // namespace velmo::testing
