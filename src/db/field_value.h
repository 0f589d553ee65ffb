#pragma once

#include "common/date_time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

struct sqlite3_stmt;

namespace velmo {

// A stored value as SQLite holds it: none (NULL), a whole number, a real or a text.
using FieldValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// The value of a result column of a statement that has a row.
FieldValue columnValue(sqlite3_stmt* statement, int column);

// True when the field has no value (NULL).
inline bool isNull(const FieldValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

// The value as a real. NULL and the text "#NV" read as the missing reading -999; a text that
// is a number (decimal point or comma) reads as that number; any other text has no real value.
std::optional<double> realOf(const FieldValue& value);

// The value as a date-time: an ISO text ("YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"). NULL and other
// values have none.
std::optional<DateTime> dateTimeOf(const FieldValue& value);

// The value as the user sees it for editing: empty for NULL, numbers in the general form with
// the decimal comma, texts unchanged.
std::string editTextOf(const FieldValue& value);

} // namespace velmo
