// velmoclc-batch export-raw --out FILE [--columns C1,...] [--from D] [--to D]
// [--layout one|separate]: the raw export of "Rohdatentabelle..." with the choices of the view
// dialog given as options. The file is the same as the menu command writes for the same
// choices; ExportDir is left alone (it belongs to the save dialog).

#include "batch/command.h"
#include "batch/export_options.h"
#include "batch/station_tables.h"
#include "common/messages.h"
#include "config/active_program_reader.h"
#include "export/export_run.h"

namespace velmo::batch {

int runExportRaw(CommandContext& context) {
    const ExportOptions options = takeExportOptions(context);
    DatumZeitLayout layout = DatumZeitLayout::EineSpalte;
    if (const auto text = context.takeOption("--layout")) {
        if (*text == "separate") {
            layout = DatumZeitLayout::Getrennt;
        } else if (*text != "one") {
            throw UsageError{std::string(msg::kBadOptionValue) + "--layout: " + *text};
        }
    }
    context.requireNoMore();

    const ActiveProgram program = readActiveProgram(context.home);
    Table raw;
    openViewTable(raw, context.home, program, ViewTable::Raw);
    Ansicht view(ViewTable::Raw, raw, program.attributes);
    ViewQuery query;
    applyExportView(view, options, raw, query);
    exportRawFile(query, layout, options.out);
    context.interaction.information(exportDoneMessage(options.out));
    return 0;
}

} // namespace velmo::batch
