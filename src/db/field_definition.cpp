/*
 * Translates between the program's field types and SQL column declarations, and builds the channel
 * columns of an attribute list.
 */
#include "db/field_definition.h"

#include "db/field_naming.h"

#include <algorithm>
#include <cctype>

namespace velmo {

std::string_view sqlTypeName(FieldType type) {
    switch (type) {
    case FieldType::DateTime:
        return "TIMESTAMP";
    case FieldType::Date:
        return "DATE";
    case FieldType::Real:
        return "REAL";
    case FieldType::Integer:
        return "INTEGER";
    case FieldType::Text:
        return "TEXT";
    }
    // Reached only for a value outside the enumeration, which is then declared REAL.
    return "REAL";
}

FieldType fieldTypeOfDeclaration(std::string_view declaredType) {
    std::string upper(declaredType);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto has = [&upper](std::string_view part) {
        return upper.find(part) != std::string::npos;
    };
    // Order matters: TIMESTAMP and DATETIME both contain DATE, so they are tested before it.
    if (has("TIMESTAMP") || has("DATETIME")) {
        return FieldType::DateTime;
    }
    if (has("DATE")) {
        return FieldType::Date;
    }
    // These are substring tests, so "BIGINT" and "INT(10)" also count as Integer.
    if (has("INT")) {
        return FieldType::Integer;
    }
    if (has("CHAR") || has("TEXT") || has("CLOB")) {
        return FieldType::Text;
    }
    return FieldType::Real;
}

std::vector<FieldDefinition> channelFieldDefinitions(const AttributeList& attributes) {
    std::vector<FieldDefinition> fields;
    fields.reserve(attributes.size() * kSuffixes.size());
    for (const auto& [code, attribute] : attributes) {
        for (const char* suffix : kSuffixes) {
            // Only the suffix "Anz" gives an Integer column; every other suffix gives Real. The
            // name uses the attribute's own code, not the list key.
            const bool count = std::string_view(suffix) == "Anz";
            fields.push_back(
                {fieldName(attribute.code, suffix), count ? FieldType::Integer : FieldType::Real});
        }
    }
    return fields;
}

} // namespace velmo
