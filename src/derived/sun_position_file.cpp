/*
 * Builds, names and writes the yearly sun-position file of a station. sunPositionFileContent
 * evaluates sunDay once per day and sunHour for each of 24 clock hours, joining their lines with
 * CR LF after a converted title and legend. writeSunPositionFile puts that content into a .tmp
 * file and moves it into place. ensureSunPositionFile does so only when no file of that name
 * exists yet.
 */
#include "derived/sun_position_file.h"

#include "common/cp1252.h"
#include "common/failure.h"
#include "common/messages.h"
#include "common/replace_file.h"

#include <cstdio>
#include <fstream>

namespace velmo::derived {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string fourDigitYear(int year) {
    char buffer[16];
    // %04d pads to four digits, so year 987 gives "0987"; 16 bytes hold any int with its sign.
    std::snprintf(buffer, sizeof buffer, "%04d", year);
    return buffer;
}

} // namespace

std::filesystem::path sunPositionFilePath(const std::filesystem::path& programDirectory,
                                          std::string_view stationNumberText, int year) {
    return programDirectory / (std::string(stationNumberText) + "-" + fourDigitYear(year) + ".dat");
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInYear(int year) {
    return isLeapYear(year) ? 366 : 365;
}

int dayOfYear(Date date) {
    const std::chrono::year_month_day ymd{date};
    const Date newYear = std::chrono::sys_days{ymd.year() / std::chrono::January / 1};
    // Days since 1 January, plus 1: 1 February gives 31 + 1 = 32.
    return static_cast<int>((date - newYear).count()) + 1;
}

std::string sunPositionFileContent(int year, std::string_view stationNumberText,
                                   const SunSite& site) {
    std::string content;
    // About 150 bytes per line are reserved, so the string seldom grows while lines are appended.
    content.reserve(static_cast<std::size_t>(daysInYear(year)) * 24 * 150);
    // Title and legend are converted from UTF-8 to Windows-1252; the data lines are appended as
    // they come.
    content += utf8ToCp1252(std::string(msg::kSunFileTitle) + fourDigitYear(year) +
                            std::string(msg::kSunFileStation) + std::string(stationNumberText));
    content += kLineEnd;
    content += utf8ToCp1252(msg::kSunFileLegend);
    content += kLineEnd;
    const Date newYear = makeDate(year, 1, 1);
    for (int n = 1; n <= daysInYear(year); ++n) {
        const SunDay day = sunDay(n, site);
        // The date follows day number n, so n = 60 is 29 February in a leap year and 1 March
        // otherwise.
        const Date date = newYear + std::chrono::days(n - 1);
        for (int hour = 1; hour <= 24; ++hour) {
            content += sunPositionLine(day, date, sunHour(day, hour, site));
            content += kLineEnd;
        }
    }
    return content;
}

void writeSunPositionFile(const std::filesystem::path& file, int year,
                          std::string_view stationNumberText, const SunSite& site) {
    const std::string content = sunPositionFileContent(year, stationNumberText, site);
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            // The failed temporary is removed before the Failure, so no partial .tmp stays beside
            // the file.
            discardTemporary(temporary);
            throw Failure(fillIn(msg::kSunFileCannotWrite, {file.string()}));
        }
    }
    // A true answer from replaceByTemporary is taken as failure, and the target file, not the
    // temporary, is named.
    if (replaceByTemporary(temporary, file)) {
        throw Failure(fillIn(msg::kSunFileCannotWrite, {file.string()}));
    }
}

std::filesystem::path ensureSunPositionFile(const std::filesystem::path& programDirectory, int year,
                                            std::string_view stationNumberText,
                                            const SunSite& site) {
    const auto file = sunPositionFilePath(programDirectory, stationNumberText, year);
    // Only existence is checked: a file written earlier with other site values is reused as it
    // stands.
    if (!std::filesystem::exists(file)) {
        writeSunPositionFile(file, year, stationNumberText, site);
    }
    return file;
}

} // namespace velmo::derived
