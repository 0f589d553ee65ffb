// velmoclc-batch derive: the derived-values run of "Zusatzwerte berechnen..." on the active
// program: sun times, sunshine duration and evaporation for every averages day in the years of
// the raw table, with the sun-position files in the program directory.

#include "batch/command.h"
#include "batch/station_tables.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"
#include "db/table.h"
#include "derived/zusatzwerte.h"

namespace velmo::batch {

int runDerive(CommandContext& context) {
    context.requireNoMore();
    const ActiveProgram program = readActiveProgram(context.home);
    Table raw;
    if (!openRawTableWithRecords(raw, context, program)) {
        return 1;
    }
    const auto& rawFile = raw.path();
    // A missing averages table has no records: the run answers as for an empty one.
    Table averages;
    const auto averagesFile = averagesTablePath(rawFile);
    if (Table::exists(averagesFile)) {
        averages.open(averagesFile);
    }
    const auto end =
        derived::Zusatzwerteberechnung(raw, averages, context.home, context.interaction);
    return end == derived::DerivedRunEnd::Completed ? 0 : 1;
}

} // namespace velmo::batch
