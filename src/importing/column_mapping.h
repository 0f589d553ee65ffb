#pragma once

#include "config/ini_document.h"
#include "importing/import_options.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// "SRC=FIELD,SRC=FIELD,..." as the batch tool's --map takes it; blanks around names dropped.
// An item without "=" or with an empty side is a Failure.
ColumnMapping parseColumnMapping(std::string_view text);

// The mapping section of a measurement program in sessions.ini: the section named after the
// program's section with ".Import" appended, one line per logger column ("AirT_Avg=t2m___Med").
ColumnMapping readMappingSection(const IniDocument& sessions, std::string_view programSection);

// Every field that the mapping names must be one of the fields; otherwise a Failure.
void checkMappingTargets(const ColumnMapping& mapping, const std::vector<std::string>& fields);

// Which raw field each column of a logger file fills: the first mapping entry for the column's
// name, else the field of the same name; both without regard to letter case. -1 for a column
// that maps to nothing; those are listed in unmapped. Two columns for one field are a Failure.
struct ColumnAssignment {
    std::vector<int> fieldOfColumn;
    std::vector<std::string> unmapped;
};
ColumnAssignment assignColumns(const std::filesystem::path& file,
                               const std::vector<std::string>& columns,
                               const std::vector<std::string>& fields,
                               const ColumnMapping& mapping);

} // namespace velmo
