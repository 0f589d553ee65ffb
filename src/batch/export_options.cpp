/*
 * Turns the options shared by both exports into an ExportOptions and applies them to a view. A
 * missing --out raises a usage error only after all four options have been taken. Absent columns
 * or dates leave the view's defaults.
 */
#include "batch/export_options.h"

#include "common/messages.h"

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

void applyExportView(Ansicht& view, const ExportOptions& options, const Table& table,
                     ViewQuery& query) {
    if (options.columns) {
        view.tickOnly(*options.columns);
    } else {
        // With no --columns, the view's Button3Click handler chooses the columns.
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
