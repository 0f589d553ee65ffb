#pragma once

#include "batch/command.h"
#include "config/messprog.h"
#include "db/table.h"
#include "export/column_checkboxes.h"

#include <filesystem>

namespace velmo::batch {

// The table a view of the kind reads, opened and ordered by its key: the program's raw table,
// or the averages table beside it.
void openViewTable(Table& table, const std::filesystem::path& home, const ActiveProgram& program,
                   ViewTable kind);

// The program's raw table for a run over its records. An empty table cannot be evaluated: the
// warning is given and the answer is false.
bool openRawTableWithRecords(Table& raw, CommandContext& context, const ActiveProgram& program);

} // namespace velmo::batch
