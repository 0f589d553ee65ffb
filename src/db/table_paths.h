#pragma once

#include <string>
#include <string_view>

namespace velmo {

// The table a file holds: its file name up to the first "." ("db0005AUS.db" -> "db0005AUS").
std::string tableNameOfPath(std::string_view path);

} // namespace velmo
