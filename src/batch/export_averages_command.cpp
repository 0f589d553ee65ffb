// velmoclc-batch export-averages --out FILE [--columns C1,...] [--from D] [--to D]
// [--format text|lde]: the averages export of "Mittelwerttabelle..." with the choices of the
// view dialog given as options, as plain text or as the LAND-DATA EUROSOFT weather file. The
// file is the same as the menu command writes for the same choices; ExportDir is left alone.

#include "batch/command.h"
#include "batch/export_options.h"
#include "batch/station_tables.h"
#include "common/messages.h"
#include "config/active_program_reader.h"
#include "export/export_run.h"

namespace velmo::batch {

int runExportAverages(CommandContext& context) {
    const ExportOptions options = takeExportOptions(context);
    MittelFormat format = MittelFormat::Text;
    if (const auto text = context.takeOption("--format")) {
        if (*text == "lde") {
            format = MittelFormat::LdeWetterdatei;
        } else if (*text != "text") {
            throw UsageError{std::string(msg::kBadOptionValue) + "--format: " + *text};
        }
    }
    context.requireNoMore();

    const ActiveProgram program = readActiveProgram(context.home);
    Table raw;
    openViewTable(raw, context.home, program, ViewTable::Raw);
    Table averages;
    openViewTable(averages, context.home, program, ViewTable::Averages);
    Ansicht view(ViewTable::Averages, averages, program.attributes);
    ViewQuery query;
    applyExportView(view, options, averages, query);
    exportAveragesFile(query, format, raw, context.home, options.out);
    context.interaction.information(exportDoneMessage(options.out));
    return 0;
}

} // namespace velmo::batch
