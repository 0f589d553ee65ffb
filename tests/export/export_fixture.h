#pragma once

#include "config/messprog.h"
#include "db/field_definition.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmo::testing {

// A table file with the fields (the key first) and rows given as texts: dates as
// "dd.mm.yyyy" or "dd.mm.yyyy hh:nn", numbers with ",", "" for an empty field, other texts
// ("#NV", "06:12:00") as they are.
void writeTable(const std::filesystem::path& file, const std::vector<FieldDefinition>& fields,
                const std::vector<std::vector<std::string>>& rows);

// The raw fields `Zeit` and the four fields of each channel code.
std::vector<FieldDefinition> rawFields(const std::vector<std::string>& codes);
// The averages fields `Datum` and the four fields of each channel code, then the extra columns.
std::vector<FieldDefinition> averagesFields(const std::vector<std::string>& codes,
                                            const std::vector<FieldDefinition>& extra = {});

// An attribute list of (code, description) pairs.
AttributeList attributesOf(const std::vector<std::pair<std::string, std::string>>& channels);

} // namespace velmo::testing

namespace velmo::testing {

// The example station of the export tests, in a program directory: sessions.ini (active program
// "Station1", raw table db0005.db, interval 60 minutes) and both tables.
// Raw table (channels temp1, rf, gs): 05.03.2001 14:10 (temp1 12,34, rf 87), 06.03.2001 00:00
// (-999, 0,05), 00:10 (-0,05, empty), 00:20 ("#NV", 99,96); then hourly records 00:00 to
// 23:00 of 10.03.2001 (gs 100 W/m² each), of 11.03.2001 (7 of 24 missing) and of 12.03.2001
// (6 missing, the rest 100).
// Averages table (channels t2m, tbn, nied, gs, then SA and PE_V): 05., 06., 10. to 14.03.2001;
// the 6th has t2m___Max -999,9, the 13th has no raw records, the 14th empty SA and PE_V.
void writeExampleStation(const std::filesystem::path& directory);

} // namespace velmo::testing
