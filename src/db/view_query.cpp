/*
 * Builds and runs period queries over one table file. viewQueryLines writes the SQL lines, and a
 * ViewQuery keeps them together with named date-time parameters that ignore letter case. open()
 * learns from the key column whether the key is a date, binds every parameter in the matching ISO
 * form and keeps the prepared statement. next() then copies rows into the cache that value(),
 * asReal() and displayText() read, and close() or reaching the end releases the file.
 */
#include "db/view_query.h"

#include "common/failure.h"
#include "common/messages.h"
#include "db/display_format.h"
#include "db/field_naming.h"
#include "db/table_schema.h"

#include <algorithm>
#include <cctype>
#include <sqlite3.h>

namespace velmo {

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A field name as it stands in the SQL text: plain names as they are, others quoted.
std::string sqlName(std::string_view name) {
    // A name is plain when it starts with a letter or underscore and holds only letters, digits
    // and underscores. For example, t2m___Med stays as written, while a name with a space or a
    // leading digit is quoted.
    const bool plain = !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
                       std::all_of(name.begin(), name.end(),
                                   [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    return plain ? std::string(name) : quoteIdentifier(name);
}

} // namespace

std::vector<std::string> viewQueryLines(std::string_view tableName, std::string_view keyField,
                                        const std::vector<std::string>& fields) {
    const std::string key = sqlName(keyField);
    std::string select = "select distinct d." + key;
    for (const std::string& field : fields) {
        select += ",d." + sqlName(field);
    }
    // The parameters are spelled :Start and :ende. param() looks names up lower-cased, so
    // setParam("start", ...) supplies :Start.
    return {select, "from " + quoteIdentifier(tableName) + " d", "where",
            "(" + key + ">=:Start) and (" + key + "<=:ende) order by " + key};
}

std::string ViewQuery::sqlText() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line + '\n';
    }
    return text;
}

void ViewQuery::setParam(std::string_view name, DateTime value) {
    params_[lowerCase(name)] = value;
}

std::optional<DateTime> ViewQuery::param(std::string_view name) const {
    const auto it = params_.find(lowerCase(name));
    return it == params_.end() ? std::nullopt : std::optional<DateTime>(it->second);
}

void ViewQuery::open() {
    close();
    auto connection = openConnection(source_);
    const auto columns = readColumns(connection, resolveTableName(connection));
    // For a Date key the parameters are bound as bare ISO dates, so the bound text has the same
    // form as the stored keys it is compared with.
    dateKey_ = columns[static_cast<std::size_t>(keyColumnOf(columns))].type == FieldType::Date;
    Statement statement(connection, sqlText());
    sqlite3_stmt* handle = statement.handle();
    // SQLite numbers parameters from 1. Each must be named and have a value set, otherwise open()
    // fails naming it; substr(1) drops the prefix character before the lookup.
    for (int i = 1; i <= sqlite3_bind_parameter_count(handle); ++i) {
        const char* name = sqlite3_bind_parameter_name(handle, i);
        const auto value = name ? param(std::string_view(name).substr(1)) : std::nullopt;
        if (!value) {
            throw Failure(std::string(msg::kDbError) + source_.string() + ": " +
                          (name ? name : "?"));
        }
        statement.bind(i, dateKey_ ? formatIsoDate(dateOf(*value)) : formatIsoDateTime(*value));
    }
    names_.clear();
    for (int i = 0; i < sqlite3_column_count(handle); ++i) {
        names_.emplace_back(sqlite3_column_name(handle, i));
    }
    // The members are filled only after every bind has succeeded. Since close() ran first, a
    // failing open() leaves the query closed.
    connection_ = std::move(connection);
    statement_ = std::move(statement);
    hasRow_ = false;
}

void ViewQuery::close() {
    statement_ = Statement();
    connection_.reset();
    row_.clear();
    hasRow_ = false;
}

bool ViewQuery::next() {
    if (!isOpen()) {
        throw Failure(std::string(msg::kDbQueryNotOpen));
    }
    hasRow_ = statement_.step();
    if (!hasRow_) {
        // Releases the read lock; the parameters stay bound for the next reading.
        sqlite3_reset(statement_.handle());
        return false;
    }
    // Every column is copied out of the statement, so the values stay readable until the next
    // step.
    row_.resize(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) {
        row_[i] = columnValue(statement_.handle(), static_cast<int>(i));
    }
    return true;
}

// sqlite3_reset keeps the bound parameters, so the next call to next() reads the same period again
// from its first row.
void ViewQuery::rewind() {
    if (isOpen()) {
        sqlite3_reset(statement_.handle());
    }
    hasRow_ = false;
}

const std::string& ViewQuery::fieldName(int field) const {
    return names_.at(static_cast<std::size_t>(field));
}

int ViewQuery::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (sameFieldName(names_[i], name)) {
            return static_cast<int>(i);
        }
    }
    throw Failure(std::string(msg::kDbFieldNotFound) + std::string(name));
}

const FieldValue& ViewQuery::value(int field) const {
    if (!hasRow_) {
        throw Failure(std::string(msg::kDbNoRecord) + source_.string());
    }
    return row_.at(static_cast<std::size_t>(field));
}

double ViewQuery::asReal(int field) const {
    if (const auto number = realOf(value(field))) {
        return *number;
    }
    throw Failure(std::string(msg::kDbNotANumber) + editText(field) + " (" + fieldName(field) +
                  ")");
}

std::string ViewQuery::displayText(int field) const {
    // Field 0 is the key because viewQueryLines puts the key first. If field 0 holds no date-time,
    // it falls back to its edit text.
    if (field == 0) {
        if (const auto time = asDateTime(0)) {
            return formatKey(*time, KeyDisplayFormat::DateTimeShort);
        }
    }
    return editText(field);
}

} // namespace velmo
