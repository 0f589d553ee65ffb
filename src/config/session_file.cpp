/*
 * Finds sessions.ini in the program directory, preferring the exact name and otherwise scanning
 * for a match that ignores letter case, and reads the active program section from a loaded
 * document.
 */
#include "config/session_file.h"

#include <algorithm>
#include <cctype>

namespace velmo {

namespace {

constexpr std::string_view kFileName = "sessions.ini";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::filesystem::path sessionFilePath(const std::filesystem::path& programDirectory) {
    const auto exact = programDirectory / kFileName;
    std::error_code error;
    // File system errors are not thrown; they fall through to the exact path, which a new file
    // would take.
    if (std::filesystem::exists(exact, error)) {
        return exact;
    }
    for (std::filesystem::directory_iterator it(programDirectory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Only a regular file matches, so a folder named SESSIONS.INI is skipped.
        if (equalsIgnoringCase(name, kFileName) && it->is_regular_file(error)) {
            return it->path();
        }
    }
    return exact;
}

IniFile sessionFile(const std::filesystem::path& programDirectory) {
    return IniFile(sessionFilePath(programDirectory));
}

std::string activeSection(const IniDocument& document) {
    return document.text(key::kGeneralSection, key::kActive, "");
}

} // namespace velmo
