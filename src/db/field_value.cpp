/*
 * Converts SQLite result columns into FieldValue and reads them back as reals, date-times or edit
 * texts. NULL and "#NV" both become the missing reading.
 */
#include "db/field_value.h"

#include "common/number_text.h"
#include "db/missing_values.h"

#include <sqlite3.h>

namespace velmo {

FieldValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        return std::monostate{};
    // SQLITE_TEXT and SQLITE_BLOB both land here. The length comes from the byte count, so
    // embedded zero bytes are kept.
    default: {
        const auto* text = sqlite3_column_text(statement, column);
        return std::string(reinterpret_cast<const char*>(text),
                           static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    }
}

std::optional<double> realOf(const FieldValue& value) {
    if (const auto* number = std::get_if<double>(&value)) {
        return *number;
    }
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        return static_cast<double>(*whole);
    }
    if (isNull(value)) {
        return kMissingReading;
    }
    const std::string& text = std::get<std::string>(value);
    if (text == kNoValueText) {
        return kMissingReading;
    }
    // The point form is tried first, then the comma form, so "12.5" and "12,5" both read as 12.5.
    if (auto number = parseRealWithPoint(text)) {
        return number;
    }
    return parseReal(text);
}

std::optional<DateTime> dateTimeOf(const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Only a text is parsed; a date stored as a number has no date-time.
        return parseIsoDateTime(*text);
    }
    return std::nullopt;
}

std::string editTextOf(const FieldValue& value) {
    if (const auto* number = std::get_if<double>(&value)) {
        return formatGeneral(*number);
    }
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        // Whole numbers are written with std::to_string, with no separators.
        return std::to_string(*whole);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return {};
}

} // namespace velmo
