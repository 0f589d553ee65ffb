#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace velmo::derived {

// What the derived-values run takes from the sun-position file for one day: the declination
// and the texts of sunrise, sunset and day length.
struct SunDayTimes {
    int dayOfYear = 0;
    double declinationDegrees = 0.0;
    std::string sunriseText;
    std::string sunsetText;
    std::string dayLengthText;
};

// Reads a sun-position file forward, line by line, after its two header lines.
class SunPositionFileReader {
public:
    // Opens the file and skips the header; throws Failure when it cannot be read.
    explicit SunPositionFileReader(const std::filesystem::path& file);

    // Reads on to the next line whose day number equals the given one and answers its values;
    // the lines before it are passed over. None when the file ends first. Throws Failure on a
    // line that is not a data line.
    std::optional<SunDayTimes> findDay(int dayOfYear);

    bool atEnd() const { return exhausted_; }

private:
    std::filesystem::path file_;
    std::ifstream in_;
    long lineNumber_ = 0;
    bool exhausted_ = false;

    bool nextLine(std::string& line);
    [[noreturn]] void invalidLine() const;
};

} // namespace velmo::derived
