/*
 * Lists the batch commands with their usage text, description and entry function. The list is
 * built once on the first call and kept for the life of the program.
 */
#include "batch/command.h"
#include "common/messages.h"

namespace velmo::batch {

// Only declared here. A name whose definition is not linked into the program fails at link time.
int runInfo(CommandContext& context);
int runCreateAverages(CommandContext& context);
int runMakeDemo(CommandContext& context);
int runAverage(CommandContext& context);
int runDerive(CommandContext& context);
int runQc(CommandContext& context);
int runExportRaw(CommandContext& context);
int runExportAverages(CommandContext& context);
int runImport(CommandContext& context);
#ifdef VELMO_WITH_CHARTS
// Without VELMO_WITH_CHARTS there is neither a declaration nor a table row, so "plot" is an
// unknown command.
int runPlot(CommandContext& context);
#endif

// Each command lives in a file of its own; this table names them for dispatch and help.
const std::vector<Command>& commands() {
    // The order of these rows, not the order of the declarations above, sets the help order;
    // "derive" follows "average" here. A function-local static is initialised once, even with
    // concurrent first calls, and the returned reference stays valid.
    static const std::vector<Command> table = {
        {"info", msg::kInfoUsage.data(), msg::kInfoDescription.data(), runInfo},
        {"create-averages", msg::kCreateAveragesUsage.data(),
         msg::kCreateAveragesDescription.data(), runCreateAverages},
        {"average", msg::kAverageUsage.data(), msg::kAverageDescription.data(), runAverage},
        {"derive", msg::kDeriveUsage.data(), msg::kDeriveDescription.data(), runDerive},
        {"make-demo", msg::kMakeDemoUsage.data(), msg::kMakeDemoDescription.data(), runMakeDemo},
        {"qc", msg::kQcUsage.data(), msg::kQcDescription.data(), runQc},
        {"export-raw", msg::kExportRawUsage.data(), msg::kExportRawDescription.data(),
         runExportRaw},
        {"export-averages", msg::kExportAveragesUsage.data(),
         msg::kExportAveragesDescription.data(), runExportAverages},
        {"import", msg::kImportUsage.data(), msg::kImportDescription.data(), runImport},
#ifdef VELMO_WITH_CHARTS
        {"plot", msg::kPlotUsage.data(), msg::kPlotDescription.data(), runPlot},
#endif
    };
    return table;
}

} // namespace velmo::batch
