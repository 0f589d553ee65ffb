#pragma once

#include "db/table.h"
#include "derived/derived_columns.h"
#include "derived/derived_day.h"

namespace velmo::derived {

// A value as the averages table stores it: rounded to one decimal (R), the missing marker for
// a value that is not finite, so no NaN or infinity ever reaches the table.
double storedValue(double value);

// Writes a day's values into the current averages record: SA, SU and TL when the stored text
// differs, SD, PE_V and PE_W when the stored number differs from the rounded value (an empty
// field always differs), the crop column always. One edit and post for the record; nothing is
// posted when nothing differs. Answers whether the record was posted.
bool writeDerivedDay(Table& averages, const DerivedColumns& columns, const DerivedDay& day);

} // namespace velmo::derived
