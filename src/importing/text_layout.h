#pragma once

#include "importing/record_source.h"

#include <filesystem>
#include <memory>

namespace velmo {

// A delimited text file: the separator (";", "," or TAB) from the header line, which names the
// columns. The time stamp is a date column ("Datum", "Date") with a time column ("Uhrzeit",
// "Zeit", "Time"), or else one stamp column ("Zeit", "TIMESTAMP", "Zeitstempel", "DateTime",
// "Datum"), or else the first column.
std::unique_ptr<RecordSource> openDelimitedFile(const std::filesystem::path& file);

// A TOA5 file: line 1 the file information starting with "TOA5", line 2 the field names,
// line 3 the units, line 4 the processing; comma-separated, fields in double quotes. The time
// stamp is the column "TIMESTAMP"; the record number "RECORD" is passed over.
std::unique_ptr<RecordSource> openToa5File(const std::filesystem::path& file);

} // namespace velmo
