#pragma once

#include "db/table.h"
#include "db/view_query.h"
#include "export/ansicht.h"
#include "export/averages_export.h"

#include <filesystem>
#include <string>

namespace velmo {

// The writing step of the two exports, shared by the menu commands and the batch tool: the rows
// of the applied view query go to the file through a temporary file beside it, which replaces
// the file only when every line is written. A Failure leaves an earlier file untouched.

void exportRawFile(ViewQuery& query, DatumZeitLayout layout, const std::filesystem::path& file);

// The weather file reads `Mittelwertzeit` of the program directory's sessions.ini and positions
// the raw table per day; the raw table's current record is restored afterwards.
void exportAveragesFile(ViewQuery& query, MittelFormat format, Table& raw,
                        const std::filesystem::path& programDirectory,
                        const std::filesystem::path& file);

// "Daten wurden nach <file> exportiert."
std::string exportDoneMessage(const std::filesystem::path& file);

} // namespace velmo
