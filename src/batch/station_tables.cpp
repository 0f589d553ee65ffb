/*
 * Opens the tables that batch commands read. Both are found from the active program's raw-table
 * path, resolved against home: the raw table itself or the averages table derived from it.
 * openViewTable orders the table by its key field, "Zeit" for raw records and "Datum" for
 * averages. openRawTableWithRecords tells the caller whether there are raw records to work on.
 */
#include "batch/station_tables.h"

#include "common/messages.h"
#include "config/raw_table_path.h"

namespace velmo::batch {

void openViewTable(Table& table, const std::filesystem::path& home, const ActiveProgram& program,
                   ViewTable kind) {
    const auto rawPath = resolveRawTablePath(home, program.rawTablePath);
    if (kind == ViewTable::Raw) {
        table.open(rawPath);
        table.setCurrentIndex("Zeit");
    } else {
        table.open(averagesTablePath(rawPath));
        table.setCurrentIndex("Datum");
    }
}

bool openRawTableWithRecords(Table& raw, CommandContext& context, const ActiveProgram& program) {
    raw.open(resolveRawTablePath(context.home, program.rawTablePath));
    // An empty raw table gives the warning and false, so the caller can end the command without an
    // exception.
    if (raw.isEmpty()) {
        context.interaction.warning(msg::kRawTableUnusable);
        return false;
    }
    return true;
}

} // namespace velmo::batch
