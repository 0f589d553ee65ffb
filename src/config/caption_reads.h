#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmo {

// Single-key reads of the window caption and the status bar. An empty section means the
// active program (Aktiv of Allgemein). Each call opens and closes sessions.ini.

// Bezeichnung, default "<keine Bezeichnung>".
std::string readProgramTitle(const std::filesystem::path& programDirectory,
                             std::string_view section = {});
// StatNr, default 0.
int readStationNumber(const std::filesystem::path& programDirectory, std::string_view section = {});
// Statname, default "<kein Stationsname>".
std::string readStationName(const std::filesystem::path& programDirectory,
                            std::string_view section = {});

} // namespace velmo
