#pragma once

#include <filesystem>

namespace velmo {

// The keys of sessions.ini that the exports read and write, in the section of the active
// measurement program (key `Aktiv` of `Allgemein`), each read at its use.

// Where the save dialog starts: `ExportDir` when the key exists, else the directory of the
// averages table.
std::filesystem::path exportStartDirectory(const std::filesystem::path& programDirectory,
                                           const std::filesystem::path& averagesTable);

// Writes `ExportDir`: the directory of the chosen file with its trailing separator.
void rememberExportDirectory(const std::filesystem::path& programDirectory,
                             const std::filesystem::path& exportFile);

// The raw record interval `Mittelwertzeit` in minutes, 60 when the key is missing.
int exportRecordIntervalMinutes(const std::filesystem::path& programDirectory);

// A file name typed without extension gets the save dialog's default extension ".ASC".
std::filesystem::path withDefaultExtension(std::filesystem::path file);

} // namespace velmo
