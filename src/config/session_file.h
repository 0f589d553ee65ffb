#pragma once

#include "config/ini_document.h"
#include "config/ini_file.h"

#include <filesystem>
#include <string>

namespace velmo {

// Sections and keys of sessions.ini.
namespace key {
inline constexpr std::string_view kGeneralSection = "Allgemein";
inline constexpr std::string_view kActive = "Aktiv";
inline constexpr std::string_view kTitle = "Bezeichnung";
inline constexpr std::string_view kStationNumber = "StatNr";
inline constexpr std::string_view kStationName = "StatName";
inline constexpr std::string_view kStationNameCaption = "Statname"; // as the caption reads it
inline constexpr std::string_view kSiteName = "Standortname";
inline constexpr std::string_view kLongitude = "Laenge";
inline constexpr std::string_view kLatitude = "Breite";
inline constexpr std::string_view kTimeZone = "Zeitzone";
inline constexpr std::string_view kHeight = "Hoehe";
inline constexpr std::string_view kHaudeCrop = "Haude";
inline constexpr std::string_view kRemark = "Bemerkung";
inline constexpr std::string_view kRawTablePath = "DBPfad";
inline constexpr std::string_view kRecordInterval = "Mittelwertzeit";
inline constexpr std::string_view kExportDir = "ExportDir";
inline constexpr std::string_view kChannelPrefix = "MW"; // MW1, MW2, ...
} // namespace key

// Defaults of the keys that have one.
inline constexpr std::string_view kDefaultRawTablePath = "C:\\";
inline constexpr std::string_view kDefaultLongitude = "00,00 Ost";
inline constexpr std::string_view kDefaultLatitude = "00,00 Nord";

// sessions.ini in the program directory. The name is matched without regard to letter case,
// so an existing "Sessions.ini" is found; without any, the path of a new "sessions.ini".
std::filesystem::path sessionFilePath(const std::filesystem::path& programDirectory);

// The store over the session file of the program directory.
IniFile sessionFile(const std::filesystem::path& programDirectory);

// The section of the active measurement program: key Aktiv of section Allgemein, or empty.
std::string activeSection(const IniDocument& document);

} // namespace velmo
