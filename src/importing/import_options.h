#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmo {

// The kinds of logger files the import reads.
enum class ImportFormat {
    Auto,      // by the file: ".db" is a Paradox table, a first line "TOA5" a TOA5 file
    Delimited, // text with ";", "," or TAB between the columns and a header line
    Toa5,      // the text format of common data loggers, four header lines
    Paradox,   // a Paradox table of older logger software
};

// What happens to an imported record whose `Zeit` the raw table already holds.
enum class DuplicateMode {
    Skip,    // the stored record stays as it is
    Replace, // the imported columns overwrite the stored ones; the others stay
    Fail,    // the import fails and changes nothing
};

// Pairs of (column name of the logger file, raw field name).
using ColumnMapping = std::vector<std::pair<std::string, std::string>>;

struct ImportOptions {
    ImportFormat format = ImportFormat::Auto;
    // Taken before the mapping section of sessions.ini and before names that match by themselves.
    ColumnMapping mapping;
    DuplicateMode duplicates = DuplicateMode::Skip;
    // Reads and checks everything, writes nothing.
    bool dryRun = false;
};

} // namespace velmo
