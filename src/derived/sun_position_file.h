#pragma once

#include "derived/sun_position_line.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace velmo::derived {

// The sun-position file of a station and year: hourly sun geometry of every day of the year,
// created once in the program directory and read back by every derived-values run.

// Its path: "<StatNr>-<yyyy>.dat" in the program directory.
std::filesystem::path sunPositionFilePath(const std::filesystem::path& programDirectory,
                                          std::string_view stationNumberText, int year);

// True for a year divisible by 4 and not by 100, or divisible by 400.
bool isLeapYear(int year);
int daysInYear(int year);

// Day number of a date in its year, 1 January = 1.
int dayOfYear(Date date);

// The whole file as Windows-1252 bytes with CR LF line ends: the title line, the legend and
// 24 lines for every day of the year.
std::string sunPositionFileContent(int year, std::string_view stationNumberText,
                                   const SunSite& site);

// Writes the file of the year (through a temporary file, so an interrupted write never leaves a
// half file that later runs would trust). Throws Failure when it cannot be written.
void writeSunPositionFile(const std::filesystem::path& file, int year,
                          std::string_view stationNumberText, const SunSite& site);

// Creates the file of the year unless it exists; an existing file is kept unchanged. Answers
// its path.
std::filesystem::path ensureSunPositionFile(const std::filesystem::path& programDirectory, int year,
                                            std::string_view stationNumberText,
                                            const SunSite& site);

} // namespace velmo::derived
