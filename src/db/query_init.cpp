/*
 * Opens a view query over a whole table, for the raw and the averages table. Each entry point
 * closes the query, then checks that the first record has a key text. Only then does
 * openWholeTableQuery set the key range, source, lines and field list, so an early return leaves
 * the query closed.
 */
#include "db/query_init.h"

#include "common/messages.h"

namespace velmo {

namespace {

// The query over every field of the table from its first to its last key; the table ends on
// its first record.
void openWholeTableQuery(Table& table, ViewQuery& query) {
    table.first();
    query.setParam("start", table.currentKey());
    table.last();
    query.setParam("ende", table.currentKey());
    std::vector<std::string> fields = table.fieldNames();
    const std::string key = fields.at(static_cast<std::size_t>(table.keyField()));
    // viewQueryLines gets the key column on its own, so it is removed from the other fields.
    fields.erase(fields.begin() + table.keyField());
    query.setSource(table.path());
    query.lines() = viewQueryLines(table.tableName(), key, fields);
    query.open();
    table.first();
}

} // namespace

QueryStart InitQueryRoh(Table& raw, ViewQuery& query, Interaction& interaction) {
    query.close();
    raw.first();
    // After first() an empty table sits at position 0, where editText returns empty text.
    if (raw.editText(raw.keyField()).empty()) {
        interaction.warning(msg::kRawTableUnusable);
        return QueryStart::EndProgram;
    }
    openWholeTableQuery(raw, query);
    return QueryStart::Opened;
}

QueryStart InitQueryMittel(Table& averages, const std::filesystem::path& path, ViewQuery& query,
                           Interaction& interaction) {
    query.close();
    if (!Table::exists(path)) {
        interaction.warning(msg::kAveragesTableUnusable);
        return QueryStart::EndProgram;
    }
    if (!averages.isOpen()) {
        averages.open(path);
    }
    averages.first();
    if (averages.editText(averages.keyField()).empty()) {
        return QueryStart::NoRecords;
    }
    openWholeTableQuery(averages, query);
    return QueryStart::Opened;
}

} // namespace velmo
