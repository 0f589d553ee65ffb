#pragma once

#include <filesystem>
#include <string_view>

namespace velmo {

// The raw table file that DBPfad names: an absolute path as it is, a relative one taken
// relative to the program directory. "/" and "\" both separate folders; a drive letter
// ("C:\...") or a leading separator makes the path absolute.
std::filesystem::path resolveRawTablePath(const std::filesystem::path& programDirectory,
                                          std::string_view dbPfad);

} // namespace velmo
