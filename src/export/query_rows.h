#pragma once

#include "common/date_time.h"
#include "db/view_query.h"

#include <string>
#include <vector>

namespace velmo {

// Random access to the rows of an opened view query, for a grid that shows a view of ten years
// of raw records. The keys of the rows are read once by a query over the key alone (the key
// index covers it); a page of rows is then read by the view's own query with its period
// narrowed to the keys of the page. The view query itself is not touched.
class QueryRows {
public:
    explicit QueryRows(const ViewQuery& query);

    long long rowCount() const { return static_cast<long long>(keys_.size()); }
    int columnCount() const { return static_cast<int>(names_.size()); }
    const std::string& columnName(int column) const {
        return names_.at(static_cast<std::size_t>(column));
    }

    // The texts of `count` rows from row `first` (0-based) as the grid shows them: the key as
    // "dd.mm.yyyy hh:nn", the other values as their edit text.
    std::vector<std::vector<std::string>> readRows(long long first, long long count);

private:
    ViewQuery page_;
    std::vector<DateTime> keys_;
    std::vector<std::string> names_;
};

} // namespace velmo
