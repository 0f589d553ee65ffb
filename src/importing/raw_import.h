#pragma once

#include "common/interaction.h"
#include "importing/import_options.h"
#include "importing/import_summary.h"

#include <filesystem>
#include <vector>

namespace velmo {

// Imports logger files into the raw table of the active measurement program of the program
// directory. A missing raw table is created with `Zeit` and the four fields of every channel
// of the channel lines. Columns map to raw fields through the options' mapping, then the
// mapping section of sessions.ini, then by equal names. Every file is read and written inside
// one transaction: bad input, a time stamp twice within the import, a duplicate in mode Fail or
// a cancel throws Failure and leaves the raw table as it was (a table created for the import
// is removed again). A dry run reads and checks the same and writes nothing.
ImportSummary importRawFiles(const std::filesystem::path& programDirectory,
                             const std::vector<std::filesystem::path>& files,
                             const ImportOptions& options, Interaction& interaction);

} // namespace velmo
