// velmoclc-batch create-averages [--yes]: creates the averages table of the active program, as
// "Mittelwerttabelle neu" does. Over an existing table only with --yes, the answer to the
// confirmation question; without it the table and its values are kept.

#include "averaging/averages_table.h"
#include "batch/command.h"
#include "common/messages.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"

#include <iostream>

namespace velmo::batch {

int runCreateAverages(CommandContext& context) {
    context.interaction.setAnswerYes(context.takeFlag("--yes"));
    context.requireNoMore();
    ActiveProgram program = readActiveProgram(context.home);
    const auto rawTable = resolveRawTablePath(context.home, program.rawTablePath);
    Table averages;
    const bool created = Auswertunganlegen(program, rawTable, averages, context.interaction);
    std::cout << (created ? msg::kAveragesTableCreated : msg::kAveragesTableKept)
              << averagesTablePath(rawTable).string() << '\n';
    return 0;
}

} // namespace velmo::batch
