/*
 * Turns a DBPfad text into a table path and derives the averages table beside it, working on the
 * text alone without touching the file system.
 */
#include "config/raw_table_path.h"

#include <cctype>
#include <string>

namespace velmo {

std::filesystem::path resolveRawTablePath(const std::filesystem::path& programDirectory,
                                          std::string_view dbPfad) {
    std::string text(dbPfad);
    for (char& c : text) {
        if (c == '\\') {
            c = '/';
        }
    }
    // The drive letter is tested on the text because std::filesystem does not treat "C:/x" as
    // absolute on POSIX, or "C:x" on any system.
    const bool driveLetter =
        text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
    const std::filesystem::path path(text);
    if (driveLetter || path.is_absolute()) {
        return path;
    }
    return (programDirectory / path).lexically_normal();
}

std::filesystem::path averagesTablePath(const std::filesystem::path& rawTable) {
    std::string name = rawTable.filename().string();
    const auto dot = name.find('.');
    // Without a dot, npos puts "AUS" at the end of the name.
    name.insert(dot == std::string::npos ? name.size() : dot, "AUS");
    return rawTable.parent_path() / name;
}

} // namespace velmo
