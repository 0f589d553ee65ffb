#pragma once

#include <filesystem>
#include <string_view>

namespace velmo {

// The raw table file that DBPfad names: an absolute path as it is, a relative one taken
// relative to the program directory. "/" and "\" both separate folders; a drive letter
// ("C:\...") or a leading separator makes the path absolute.
std::filesystem::path resolveRawTablePath(const std::filesystem::path& programDirectory,
                                          std::string_view dbPfad);

// The averages table beside a raw table: "AUS" goes before the first "." of the file name
// (db0005.db gives db0005AUS.db, db0005 gives db0005AUS). Only the file name is changed, so a
// folder with a "." in its name (mess.daten) stays the folder the table lives in.
std::filesystem::path averagesTablePath(const std::filesystem::path& rawTable);

} // namespace velmo
