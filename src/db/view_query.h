#pragma once

#include "common/date_time.h"
#include "db/field_value.h"
#include "db/sqlite_connection.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// A query over chosen columns of one table and a period: SQL text lines and the named
// parameters `start` and `ende`. Opened, it streams its rows in the order of the key; a row is
// read with next(). The query holds a read lock on its file only while rows are being read:
// reading to the end or close() releases it.
class ViewQuery {
public:
    // The table file the query reads; its table is the one named in the SQL text.
    void setSource(const std::filesystem::path& file) { source_ = file; }
    const std::filesystem::path& source() const { return source_; }

    // The SQL text, one line per entry. Changing it keeps the parameter values.
    std::vector<std::string>& lines() { return lines_; }
    const std::vector<std::string>& lines() const { return lines_; }
    std::string sqlText() const;

    // Parameters are matched by name without regard to letter case (":Start" is `start`). A
    // date-time is passed in the form of the table's key: a date for a `Datum` key.
    void setParam(std::string_view name, DateTime value);
    std::optional<DateTime> param(std::string_view name) const;

    // Executes and opens the query; positioned before the first row.
    void open();
    void close();
    bool isOpen() const { return statement_.valid(); }

    // The next row; false at the end (the read lock is released then).
    bool next();
    // Back before the first row.
    void rewind();

    int fieldCount() const { return static_cast<int>(names_.size()); }
    const std::string& fieldName(int field) const;
    // By name without regard to letter case; a missing field is a Failure naming it.
    int fieldIndex(std::string_view name) const;

    const FieldValue& value(int field) const;
    double asReal(int field) const;
    std::optional<DateTime> asDateTime(int field) const { return dateTimeOf(value(field)); }
    std::string editText(int field) const { return editTextOf(value(field)); }
    // The key (first field) as "dd.mm.yyyy hh:nn", the other fields as their edit text.
    std::string displayText(int field) const;

private:
    std::filesystem::path source_;
    std::vector<std::string> lines_;
    std::map<std::string, DateTime> params_;
    std::shared_ptr<Connection> connection_;
    Statement statement_;
    bool dateKey_ = false;
    std::vector<std::string> names_;
    std::vector<FieldValue> row_;
    bool hasRow_ = false;
};

// The four lines of a query over the key and the given fields of a table in the period from
// :Start to :ende, rows in key order:
//   select distinct d.Zeit,d.t2m___Med
//   from "db0005" d
//   where
//   (Zeit>=:Start) and (Zeit<=:ende) order by Zeit
std::vector<std::string> viewQueryLines(std::string_view tableName, std::string_view keyField,
                                        const std::vector<std::string>& fields);

} // namespace velmo
