#include "batch/export_options.h"

#include "common/messages.h"
#include "config/raw_table_path.h"

namespace velmo::batch {

ExportOptions takeExportOptions(CommandContext& context) {
    ExportOptions options;
    const auto out = context.takeOption("--out");
    options.columns = context.takeListOption("--columns");
    options.from = context.takeDateOption("--from");
    options.to = context.takeDateOption("--to");
    if (!out) {
        throw UsageError{std::string(msg::kExportOutMissing)};
    }
    options.out = *out;
    return options;
}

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

void applyExportView(Ansicht& view, const ExportOptions& options, const Table& table,
                     ViewQuery& query) {
    if (options.columns) {
        view.tickOnly(*options.columns);
    } else {
        view.Button3Click();
    }
    if (options.from) {
        view.setStart(*options.from);
    }
    if (options.to) {
        view.setEnd(*options.to);
    }
    view.apply(table, query);
}

} // namespace velmo::batch
