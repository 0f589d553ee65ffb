#pragma once

#include "common/interaction.h"
#include "config/messprog.h"
#include "db/field_definition.h"
#include "db/table.h"

#include <filesystem>
#include <vector>

namespace velmo {

// The fields of a new averages table: `Datum` (date), then for each channel of the attribute
// list, in list order, the prefix with "Min", "Med", "Max" (real) and "Anz" (integer).
std::vector<FieldDefinition> averagesTableFields(const AttributeList& attributes);

// Creates the averages table beside the raw table (`Auswertunganlegen`), empty, with a primary
// unique index on `Datum`. When the table exists the user is asked whether to create it anew;
// "No" keeps it and all its values (answer false), "Yes" closes and deletes it first. The path
// is remembered in the program's run-wide state. Afterwards the averages table is closed.
// A query still reading the averages table must be closed first: a table in use is not deleted.
bool Auswertunganlegen(ActiveProgram& program, const std::filesystem::path& rawTable,
                       Table& averages, Interaction& interaction);

} // namespace velmo
