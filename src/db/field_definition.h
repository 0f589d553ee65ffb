#pragma once

#include "config/messprog.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// The kinds of fields the tables hold. The keys are texts: "YYYY-MM-DD HH:MM:SS" for a
// date-time, "YYYY-MM-DD" for a date.
enum class FieldType { DateTime, Date, Real, Integer, Text };

struct FieldDefinition {
    std::string name;
    FieldType type = FieldType::Real;
};

// The SQL type a created column is declared with (TIMESTAMP, DATE, REAL, INTEGER, TEXT).
std::string_view sqlTypeName(FieldType type);

// The field type of a declared SQL column type; numbers fall back to Real, as SQLite does.
FieldType fieldTypeOfDeclaration(std::string_view declaredType);

// The four fields of each channel of the attribute list, in list order: the prefix with "Min",
// "Med", "Max" (real) and "Anz" (integer).
std::vector<FieldDefinition> channelFieldDefinitions(const AttributeList& attributes);

} // namespace velmo
