/*
 * Reads the sun-position file forward for days asked for in rising order. The constructor opens
 * the file and consumes its two header lines. findDay then pulls lines through nextLine, which
 * counts them for error messages and marks the reader exhausted once input ends, so later calls
 * answer none at once. Each line is split at ';' and must hold exactly thirteen fields.
 */
#include "derived/sun_position_file_reader.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/number_text.h"

#include <string_view>
#include <vector>

namespace velmo::derived {

namespace {

constexpr std::size_t kFieldCount = 13;

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const auto end = line.find(';', start);
        // Without a further ';' end is npos and substr takes the rest; an empty line gives one
        // empty field, a trailing ';' an empty last field.
        fields.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

} // namespace

SunPositionFileReader::SunPositionFileReader(const std::filesystem::path& file)
    : file_(file), in_(file, std::ios::binary) {
    std::string header;
    // Both header lines go into the same string and are dropped; a file with fewer than two lines
    // fails here.
    if (!in_ || !nextLine(header) || !nextLine(header)) {
        throw Failure(fillIn(msg::kSunFileCannotRead, {file.string()}));
    }
}

bool SunPositionFileReader::nextLine(std::string& line) {
    if (exhausted_ || !std::getline(in_, line)) {
        exhausted_ = true;
        return false;
    }
    // The file is written with CR LF and read in binary mode, so getline leaves the CR at the end
    // of each line.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    // The header lines are counted too, so the first data line is number 3, its place in the file.
    ++lineNumber_;
    return true;
}

void SunPositionFileReader::invalidLine() const {
    throw Failure(fillIn(msg::kSunFileInvalidLine, {file_.string(), std::to_string(lineNumber_)}));
}

std::optional<SunDayTimes> SunPositionFileReader::findDay(int dayOfYear) {
    std::string line;
    while (nextLine(line)) {
        const auto fields = splitFields(line);
        if (fields.size() != kFieldCount) {
            invalidLine();
        }
        const auto day = parseInteger(fields[0]);
        if (!day) {
            invalidLine();
        }
        // Every line of another day is passed over; since reading only moves forward, a day
        // already passed is not found again and the search runs to the end.
        if (*day != dayOfYear) {
            continue;
        }
        const auto declination = parseReal(fields[3]);
        if (!declination) {
            invalidLine();
        }
        // Field 3 is the declination, fields 9 to 11 the sunrise, sunset and day length texts, in
        // the order sunPositionLine writes them.
        return SunDayTimes{*day, *declination, std::string(fields[9]), std::string(fields[10]),
                           std::string(fields[11])};
    }
    return std::nullopt;
}

} // namespace velmo::derived
