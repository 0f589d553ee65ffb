#pragma once

#include "db/view_query.h"
#include "export/ansicht.h"
#include "export/export_file.h"

namespace velmo {

// The raw export file from an opened view query: a header line and one line per row, read
// forward once. The time stamp goes into one column ("dd.mm.yyyy hh:nn", header `Zeit`) or
// into "Datum" and "Zeit" ("dd.mm.yyyy", "hh:nn"); every further value with one decimal.
void writeRawExport(ViewQuery& query, DatumZeitLayout layout, ExportFile& file);

} // namespace velmo
