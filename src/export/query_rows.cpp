/*
 * Serves pages of a view query's rows by key range. The constructor copies the query into page_
 * and runs a second copy that selects only the distinct keys of the period, storing them in keys_.
 * readRows then narrows page_'s period to the keys of the first and last wanted rows and returns
 * each row as display texts.
 */
#include "export/query_rows.h"

#include "common/failure.h"
#include "common/messages.h"
#include "db/sqlite_connection.h"

#include <algorithm>

namespace velmo {

namespace {

// A query with the source, text and period of another.
void copyQuery(const ViewQuery& from, ViewQuery& to) {
    to.setSource(from.source());
    to.lines() = from.lines();
    // Only the two period parameters are carried over; one that the source query lacks stays unset
    // in the copy.
    for (const char* name : {"Start", "ende"}) {
        if (const auto value = from.param(name)) {
            to.setParam(name, *value);
        }
    }
}

} // namespace

QueryRows::QueryRows(const ViewQuery& query) {
    for (int field = 0; field < query.fieldCount(); ++field) {
        names_.push_back(query.fieldName(field));
    }
    copyQuery(query, page_);
    if (names_.empty()) {
        return;
    }
    // The same period over the key alone: line 1 is the select list of the view's four lines.
    ViewQuery keys;
    copyQuery(query, keys);
    // The new select list reads the key through the view's table alias d. distinct gives each key
    // once, so index i of keys_ is the key of row i.
    keys.lines().at(0) = "select distinct d." + quoteIdentifier(names_[0]);
    keys.open();
    while (keys.next()) {
        const auto key = keys.asDateTime(0);
        if (!key) {
            throw Failure(fillIn(msg::kExportNotADate, {keys.editText(0)}));
        }
        keys_.push_back(*key);
    }
}

std::vector<std::vector<std::string>> QueryRows::readRows(long long first, long long count) {
    std::vector<std::vector<std::string>> rows;
    // Example: with 100 rows, first 95 and count 10 give rows 95 to 99. A first at or past the
    // end, or a count of zero, gives no rows.
    first = std::clamp(first, 0LL, rowCount());
    const long long last = std::min(first + count, rowCount()) - 1;
    if (last < first) {
        return rows;
    }
    // page_ reuses the copied text with only the period replaced, and it is closed again after
    // reading.
    page_.setParam("Start", keys_[static_cast<std::size_t>(first)]);
    page_.setParam("ende", keys_[static_cast<std::size_t>(last)]);
    page_.open();
    while (page_.next()) {
        std::vector<std::string> texts;
        texts.reserve(names_.size());
        for (int field = 0; field < page_.fieldCount(); ++field) {
            texts.push_back(page_.displayText(field));
        }
        rows.push_back(std::move(texts));
    }
    page_.close();
    return rows;
}

} // namespace velmo
