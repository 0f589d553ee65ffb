// velmoclc-batch average [--from D] [--to D]: the averaging run of "Mittelwerte berechnen..."
// on the active program. The dates default to the first and last raw date, as the period
// dialog is prefilled. Like start-up, it creates the averages table when it is missing.

#include "averaging/auswertung.h"
#include "averaging/averages_table.h"
#include "batch/command.h"
#include "batch/station_tables.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"
#include "db/table.h"

#include <optional>

namespace velmo::batch {

int runAverage(CommandContext& context) {
    const std::optional<Date> from = context.takeDateOption("--from");
    const std::optional<Date> to = context.takeDateOption("--to");
    context.requireNoMore();

    ActiveProgram program = readActiveProgram(context.home);
    Table raw;
    if (!openRawTableWithRecords(raw, context, program)) {
        return 1;
    }
    const auto& rawFile = raw.path();
    Table averages;
    const auto averagesFile = averagesTablePath(rawFile);
    if (!Table::exists(averagesFile)) {
        Auswertunganlegen(program, rawFile, averages, context.interaction);
    }
    averages.open(averagesFile);
    program.averagesTablePath = averagesFile.string();

    const Date von = from.value_or(dateOf(raw.keyAt(1)));
    const Date bis = to.value_or(dateOf(raw.keyAt(raw.recordCount())));
    Auswertung(raw, averages, program, von, bis, context.interaction);
    return 0;
}

} // namespace velmo::batch
