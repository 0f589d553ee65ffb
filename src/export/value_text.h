#pragma once

#include "db/field_value.h"

#include <string>

namespace velmo {

// Appends the value in fixed notation with one decimal and "," ("%.1f": 12.34 -> "12,3",
// -999 -> "-999,0"), exactly as formatFixed(value, 1) writes it, without its cost: the raw
// export writes tens of millions of them.
void appendFixed1(std::string& out, double value);

// A raw value as the raw export writes it: a number with one decimal; an empty field as 0,0 and
// the missing-reading text "#NV" as the marker -999,0. Another text is a Failure naming the
// field.
void appendRawValue(std::string& out, const FieldValue& value, const std::string& fieldName);

// A value as the plain averages export writes it: numbers in the general form with ",", texts
// (the clock times of `SA`, `SU`, `TL`) as they are stored, an empty field as nothing.
std::string plainValueText(const FieldValue& value);

} // namespace velmo
