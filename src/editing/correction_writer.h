#pragma once

#include "db/table.h"

#include <string_view>

namespace velmo {

// Writes a corrected value straight into the raw table, without a change entry: the table is
// closed, the record at the position (from 0) is changed through a second handle on the same
// file (the text converted as the field's type requires, "," as decimal separator), and the
// table is opened again, on its first record. The table is open again also when the write
// fails.
void writeCorrection(Table& raw, long long position, int field, std::string_view text);

} // namespace velmo
