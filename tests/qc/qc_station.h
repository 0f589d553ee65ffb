#pragma once

#include "common/date_time.h"
#include "config/messprog.h"
#include "db/table.h"
#include "support/temp_dir.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace velmo::testing {

inline const std::string kOmitted = "(kein Schlüssel)";

// A stored raw value: a number or a text such as "#NV".
using Cell = std::variant<double, std::string>;

// A station folder for the quality-control tests: sessions.ini with one program whose only
// channel is "t2m  " (description "t2m") and the given QK entries, and a raw table "roh.db"
// of 10-minute records from 01.05.2023 00:00. Fields not given hold 0; the count field 10.
class QcStation {
public:
    // qk: the stored values of QK1, QK2, ... in order; an empty text stores an entry that is
    // not set (two double quotes), kOmitted leaves the key out.
    explicit QcStation(const std::vector<std::string>& qk);

    void writeRaw(const std::map<std::string, std::vector<Cell>>& columns, long long records);

    const std::filesystem::path& home() const { return dir_.path(); }
    std::filesystem::path rawFile() const { return dir_ / "roh.db"; }
    AttributeList attributes() const;

    // The value texts of one field in record order.
    std::vector<std::string> column(const std::string& field) const;

private:
    TempDir dir_;
};

// The QK entry "code", lower, upper, variability, count 0, as sessions.ini stores it.
std::string qkEntry(const std::string& code, int lower, int upper, int variability);

DateTime recordTime(long long record); // record 1 = 01.05.2023 00:00, then every 10 minutes

} // namespace velmo::testing
