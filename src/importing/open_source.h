#pragma once

#include "importing/import_options.h"
#include "importing/record_source.h"

#include <filesystem>
#include <memory>

namespace velmo {

// The format of a file for the automatic choice: ".db" (any letter case) is a Paradox table, a
// text whose first line starts with "TOA5" a TOA5 file, any other text a delimited file.
ImportFormat detectFormat(const std::filesystem::path& file);

// Opens the file as a record source of the format (Auto: detectFormat).
std::unique_ptr<RecordSource> openRecordSource(const std::filesystem::path& file,
                                               ImportFormat format);

} // namespace velmo
