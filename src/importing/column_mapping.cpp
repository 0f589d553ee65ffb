/*
 * Builds the mapping from logger columns to raw fields and applies it. The mapping comes from the
 * batch tool's --map text or from a sessions.ini section. checkMappingTargets verifies that each
 * target exists. assignColumns then picks the raw field for each column of a file, reporting a
 * field claimed twice. Every comparison of names uses sameFieldName.
 */
#include "importing/column_mapping.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/trim_blanks.h"
#include "db/field_naming.h"

#include <algorithm>

namespace velmo {

namespace {

// Searches in order and returns the first match, or -1 when there is none.
int indexOf(const std::vector<std::string>& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (sameFieldName(names[i], name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

ColumnMapping parseColumnMapping(std::string_view text) {
    ColumnMapping mapping;
    std::size_t start = 0;
    // Because the loop runs while start <= size, a trailing comma yields one more empty item,
    // which fails. An empty text also fails, as a single empty item.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const std::string_view item =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const auto equals = item.find('=');
        std::string source(trimBlanks(item.substr(0, equals)));
        // Only the first "=" splits, so "a=b=c" gives the field "b=c". An item without "=" gets an
        // empty field and fails below.
        std::string field(equals == std::string_view::npos ? std::string_view()
                                                           : trimBlanks(item.substr(equals + 1)));
        if (source.empty() || field.empty()) {
            throw Failure(fillIn(msg::kImportMapBadItem, {item}));
        }
        // Repeated sources are all kept in order; assignColumns uses the first one for a column.
        mapping.emplace_back(std::move(source), std::move(field));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return mapping;
}

ColumnMapping readMappingSection(const IniDocument& sessions, std::string_view programSection) {
    const std::string section =
        std::string(programSection) + std::string(msg::kImportMappingSectionSuffix);
    ColumnMapping mapping;
    for (const std::string& source : sessions.keys(section)) {
        const std::string field(trimBlanks(sessions.text(section, source, "")));
        // A key with an empty or blank value is passed over without a Failure.
        if (!field.empty()) {
            mapping.emplace_back(std::string(trimBlanks(source)), field);
        }
    }
    return mapping;
}

void checkMappingTargets(const ColumnMapping& mapping, const std::vector<std::string>& fields) {
    for (const auto& [source, field] : mapping) {
        if (indexOf(fields, field) < 0) {
            throw Failure(fillIn(msg::kImportMapUnknownField, {source, field}));
        }
    }
}

ColumnAssignment assignColumns(const std::filesystem::path& file,
                               const std::vector<std::string>& columns,
                               const std::vector<std::string>& fields,
                               const ColumnMapping& mapping) {
    ColumnAssignment assignment;
    // Holds, for each field, the first column that claimed it, so that a second claim can be
    // reported with both column names.
    std::vector<int> columnOfField(fields.size(), -1);
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const std::string& name = columns[column];
        const auto entry = std::find_if(mapping.begin(), mapping.end(), [&](const auto& item) {
            return sameFieldName(item.first, name);
        });
        // A target that is not among the fields gives -1 here, so the column is only listed as
        // unmapped and raises no Failure. Example: columns T and t2m with the entry T=t2m both
        // claim t2m, and the second one fails.
        const int field = indexOf(fields, entry != mapping.end() ? entry->second : name);
        assignment.fieldOfColumn.push_back(field);
        if (field < 0) {
            assignment.unmapped.push_back(name);
            continue;
        }
        int& owner = columnOfField[static_cast<std::size_t>(field)];
        if (owner >= 0) {
            // The message gets the file, the column that claimed the field first, the current
            // column and the field's name.
            throw Failure(fillIn(msg::kImportFieldTwice,
                                 {file.string(), columns[static_cast<std::size_t>(owner)], name,
                                  fields[static_cast<std::size_t>(field)]}));
        }
        owner = static_cast<int>(column);
    }
    return assignment;
}

} // namespace velmo
