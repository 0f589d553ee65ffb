#pragma once

#include "db/sqlite_connection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

// The keys a table holds before an import, read once: seconds since 1970 in ascending order
// and the rowid of each record, so that a duplicate is found without touching the table and
// a stored record is replaced by its rowid whatever text form its key has.
class StoredKeys {
public:
    StoredKeys() = default;
    // Throws Failure for a key text that is no date and time.
    StoredKeys(const std::shared_ptr<Connection>& connection, const std::string& table,
               const std::string& keyColumn);

    // The rowid of the record with this key, or nothing.
    std::optional<std::int64_t> find(std::int64_t seconds) const;
    // The keys from first to last inclusive, ascending.
    std::vector<std::int64_t> between(std::int64_t first, std::int64_t last) const;

private:
    std::vector<std::int64_t> seconds_;
    std::vector<std::int64_t> rowids_;
};

} // namespace velmo
