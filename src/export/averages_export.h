#pragma once

#include "db/table.h"
#include "db/view_query.h"
#include "export/export_file.h"

namespace velmo {

// The two layouts of the averages export, in the order of the save dialog's file types.
enum class MittelFormat { Text, LdeWetterdatei };

// The plain layout from an opened view query: every column name, then per row every value, each
// followed by a TAB (the last one too). `Datum` as "dd.mm.yyyy", numbers in the general form
// with ",", the clock texts of the sun times as stored, an empty field as nothing.
void writeAveragesText(ViewQuery& query, ExportFile& file);

// The weather file of the farm-management program LAND-DATA EUROSOFT from an opened view query:
// "LAND-DATA EUROSOFT", the header of the columns it knows under its own names, and one line
// per complete row; "GS_SUM" (the day's radiation sum from the raw table) at the end when the
// raw table and the query have `gs____Med`. `intervalMinutes` is the raw record interval.
void writeWeatherFile(ViewQuery& query, Table& raw, int intervalMinutes, ExportFile& file);

} // namespace velmo
