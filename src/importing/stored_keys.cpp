/*
 * Loads every key of the raw table once, as seconds with their rowids, into two parallel vectors
 * sorted by time. find and between then answer by binary search without further queries. A key
 * text that does not parse as a date time fails the load.
 */
#include "importing/stored_keys.h"

#include "common/date_time.h"
#include "common/failure.h"
#include "common/messages.h"

#include <algorithm>
#include <numeric>

namespace velmo {

StoredKeys::StoredKeys(const std::shared_ptr<Connection>& connection, const std::string& table,
                       const std::string& keyColumn) {
    // ORDER BY sorts the key texts, which is already time order when all keys share one ISO form.
    Statement walk(connection, "SELECT rowid, " + quoteIdentifier(keyColumn) + " FROM " +
                                   quoteIdentifier(table) + " ORDER BY " +
                                   quoteIdentifier(keyColumn));
    std::vector<std::int64_t> seconds;
    std::vector<std::int64_t> rowids;
    while (walk.step()) {
        const std::string text = walk.columnText(1);
        const auto time = parseIsoDateTime(text);
        if (!time) {
            throw Failure(std::string(msg::kDbBadKey) + text + " (" + connection->file().string() +
                          ")");
        }
        // seconds and rowids stay index-aligned: entry i of one belongs to entry i of the other.
        seconds.push_back(time->time_since_epoch().count());
        rowids.push_back(walk.columnInteger(0));
    }
    // Key texts in mixed forms sort as texts, not as times.
    if (!std::is_sorted(seconds.begin(), seconds.end())) {
        // Sorting an index permutation keeps each rowid with its seconds; stable_sort keeps equal
        // times in query order.
        std::vector<std::size_t> order(seconds.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return seconds[a] < seconds[b]; });
        for (const std::size_t i : order) {
            seconds_.push_back(seconds[i]);
            rowids_.push_back(rowids[i]);
        }
    } else {
        seconds_ = std::move(seconds);
        rowids_ = std::move(rowids);
    }
}

std::optional<std::int64_t> StoredKeys::find(std::int64_t seconds) const {
    // lower_bound relies on seconds_ being ascending, which the constructor ensures; among equal
    // keys the first one's rowid is returned.
    const auto it = std::lower_bound(seconds_.begin(), seconds_.end(), seconds);
    if (it == seconds_.end() || *it != seconds) {
        return std::nullopt;
    }
    return rowids_[static_cast<std::size_t>(it - seconds_.begin())];
}

// Both ends are inclusive. Keys 10, 20 and 30 with first 10 and last 20 give 10 and 20; a first
// after last gives an empty list.
std::vector<std::int64_t> StoredKeys::between(std::int64_t first, std::int64_t last) const {
    const auto from = std::lower_bound(seconds_.begin(), seconds_.end(), first);
    const auto to = std::upper_bound(from, seconds_.end(), last);
    return {from, to};
}

} // namespace velmo
