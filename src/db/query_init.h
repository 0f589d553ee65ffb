#pragma once

#include "common/interaction.h"
#include "db/table.h"
#include "db/view_query.h"

#include <filesystem>

namespace velmo {

// What building a query left: an open query, no query because the table has no record, or a
// warning after which the caller ends the program.
enum class QueryStart { Opened, NoRecords, EndProgram };

// Builds the raw query (`RohQuery`) over every field of the raw table and its whole period, and
// leaves the raw table on its first record. An empty raw table gets the warning that the raw
// database holds nothing usable: EndProgram.
QueryStart InitQueryRoh(Table& raw, ViewQuery& query, Interaction& interaction);

// Builds the averages query (`Mittelwertquery`) likewise, opening the averages table at path when
// it is not open. A missing averages file gets its warning: EndProgram. An averages table
// without records gets no query (NoRecords); the query stays closed.
QueryStart InitQueryMittel(Table& averages, const std::filesystem::path& path, ViewQuery& query,
                           Interaction& interaction);

} // namespace velmo
