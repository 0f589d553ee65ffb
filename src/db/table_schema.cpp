/*
 * Reads the schema that the table classes need from a SQLite file. resolveTableName finds the
 * table the file holds, and readColumns lists that table's columns with their types and
 * primary-key flag. findColumn and keyColumnOf then search that list. Table names and column names
 * are compared through sameFieldName, so letter case never decides a match.
 */
#include "db/table_schema.h"

#include "common/failure.h"
#include "common/messages.h"
#include "db/field_naming.h"
#include "db/table_paths.h"

#include <sqlite3.h>

namespace velmo {

std::string resolveTableName(const std::shared_ptr<Connection>& connection) {
    const std::string wanted = tableNameOfPath(connection->file().string());
    // The underscore is escaped because a bare _ in LIKE matches any character, and only SQLite's
    // own sqlite_ tables should be left out.
    Statement tables(connection,
                     "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                     "'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    std::vector<std::string> names;
    while (tables.step()) {
        names.push_back(tables.columnText(0));
    }
    for (const std::string& name : names) {
        if (sameFieldName(name, wanted)) {
            return name;
        }
    }
    // The fallback applies only when the file holds exactly one user table; with none or several
    // the lookup fails, naming the wanted table and the file.
    if (names.size() == 1) {
        return names.front();
    }
    throw Failure(std::string(msg::kDbTableNotFound) + wanted + " (" + connection->file().string() +
                  ")");
}

std::vector<ColumnInfo> readColumns(const std::shared_ptr<Connection>& connection,
                                    const std::string& table) {
    Statement info(connection, "PRAGMA table_info(" + quoteIdentifier(table) + ")");
    std::vector<ColumnInfo> columns;
    while (info.step()) {
        columns.push_back({info.columnText(1), fieldTypeOfDeclaration(info.columnText(2)),
                           info.columnInteger(5) == 1});
    }
    if (columns.empty()) {
        throw Failure(std::string(msg::kDbTableNotFound) + table + " (" +
                      connection->file().string() + ")");
    }
    return columns;
}

std::optional<int> findColumn(const std::vector<ColumnInfo>& columns, std::string_view name) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (sameFieldName(columns[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

int keyColumnOf(const std::vector<ColumnInfo>& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].primaryKey) {
            return static_cast<int>(i);
        }
    }
    // Without a primary key, the first column serves as the key.
    return 0;
}

} // namespace velmo
