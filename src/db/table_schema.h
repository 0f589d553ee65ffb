#pragma once

#include "db/field_definition.h"
#include "db/sqlite_connection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

struct ColumnInfo {
    std::string name;
    FieldType type = FieldType::Real;
    bool primaryKey = false;
};

// The table a file holds: the one named after the file up to its first "."; when the file has
// no such table but exactly one table, that one. Otherwise a Failure.
std::string resolveTableName(const std::shared_ptr<Connection>& connection);

// The columns of a table, in field order.
std::vector<ColumnInfo> readColumns(const std::shared_ptr<Connection>& connection,
                                    const std::string& table);

// Position of a column by name, compared without regard to letter case.
std::optional<int> findColumn(const std::vector<ColumnInfo>& columns, std::string_view name);

// The key column: the primary key, or else the first column.
int keyColumnOf(const std::vector<ColumnInfo>& columns);

} // namespace velmo
