#pragma once

#include "batch/command.h"
#include "config/messprog.h"
#include "db/table.h"
#include "db/view_query.h"
#include "export/ansicht.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmo::batch {

// The options both export commands share: the file, the columns and the period of the view.
struct ExportOptions {
    std::filesystem::path out;
    std::optional<std::vector<std::string>> columns; // none: every column
    std::optional<Date> from;
    std::optional<Date> to;
};

// Takes --out, --columns and --from/--to out of the options; wrong values are usage errors.
ExportOptions takeExportOptions(CommandContext& context);

// The view of the options applied to the query, as the view dialog does on "&OK": the columns
// ticked (default: all), the dates typed (default: "Gesamte Datenbank").
void applyExportView(Ansicht& view, const ExportOptions& options, const Table& table,
                     ViewQuery& query);

} // namespace velmo::batch
