/*
 * Checks the yearly sun-position file and its reader. The file's name comes from the program
 * directory, station number and year. Its content is compared with stored expected files line by
 * line, and its header is checked as Windows-1252 bytes. It must hold 24 lines per day and be
 * written once, then kept. sunPositionFileContent builds the text, ensureSunPositionFile writes it
 * only when the file is absent, and SunPositionFileReader walks forward through the days with
 * findDay, so a day before its position is no longer found.
 */
#include "common/failure.h"
#include "derived/sun_position.h"
#include "derived/sun_position_file.h"
#include "derived/sun_position_file_reader.h"
#include "support/temp_dir.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmo::derived {
namespace {

using velmo::testing::readBytes;
using velmo::testing::TempDir;
using velmo::testing::testData;
using velmo::testing::writeBytes;

// Latitude 50, longitude 10 and zone meridian 15 degrees, the site whose values the expected files
// hold.
const SunSite kSite{50.0, 10.0, 15.0};

// The lines of a text, each with its CR LF; a last line without one stays as it is.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find("\r\n", start);
        // Each line keeps its CR LF so comparisons also check line endings; with no CR LF left,
        // the rest of the text becomes the last line.
        const auto next = end == std::string::npos ? bytes.size() : end + 2;
        lines.push_back(bytes.substr(start, next - start));
        start = next;
    }
    return lines;
}

// Compares the expected file with the lines of the content starting at firstLine (1-based),
// naming the first differing line.
void expectLinesMatchGolden(const std::string& content, std::size_t firstLine,
                            const std::string& goldenFile) {
    // An empty expected file would make the loop pass without comparing anything, so emptiness is
    // asserted first.
    const auto expected = linesOf(readBytes(testData("derived/data/" + goldenFile)));
    ASSERT_FALSE(expected.empty()) << goldenFile;
    const auto actual = linesOf(content);
    ASSERT_GE(actual.size(), firstLine - 1 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // ASSERT stops at the first difference, so one shift reports a single line instead of
        // every following one.
        ASSERT_EQ(actual[firstLine - 1 + i], expected[i])
            << goldenFile << ", line " << i + 1 << " (line " << firstLine + i
            << " of the sun-position file)";
    }
}

// First line of day n (hour 1) in the file: two header lines, 24 lines per day.
std::size_t firstLineOfDay(int n) {
    // For day 172: 2 + 24 x 171 + 1 = 4107.
    return 2 + 24 * static_cast<std::size_t>(n - 1) + 1;
}

TEST(SunPositionFile, NameIsStationNumberAndYear) {
    EXPECT_EQ(sunPositionFilePath("/prog", "005", 2024),
              std::filesystem::path("/prog/005-2024.dat"));
    // An empty station number is kept as is, so the name starts with the hyphen.
    EXPECT_EQ(sunPositionFilePath("/prog", "", 2003), std::filesystem::path("/prog/-2003.dat"));
}

TEST(SunPositionFile, FirstDaysOfALeapYearMatchTheExpectedFile) {
    const std::string content = sunPositionFileContent(2024, "005", kSite);
    expectLinesMatchGolden(content, 1, "sun_005_2024_days_1_2.dat");
}

TEST(SunPositionFile, MidsummerDayMatchesTheExpectedFile) {
    const std::string content = sunPositionFileContent(2023, "005", kSite);
    expectLinesMatchGolden(content, firstLineOfDay(172), "sun_005_2023_day_172.dat");
}

// Longitude -5 against meridian 15 is 20 degrees west, 80 minutes behind, so hour 1 of day 1 lies
// before true midnight.
TEST(SunPositionFile, StationWestOfItsZoneMeridianMatchesTheExpectedFile) {
    const std::string content = sunPositionFileContent(2023, "007", {48.5, -5.0, 15.0});
    expectLinesMatchGolden(content, firstLineOfDay(1), "sun_007_2023_day_1_west.dat");
}

// The header is single-byte Windows-1252, so umlauts and the degree sign are written as hex
// escapes rather than UTF-8.
TEST(SunPositionFile, HeaderIsWindows1252) {
    const auto lines = linesOf(sunPositionFileContent(2023, "005", kSite));
    EXPECT_EQ(lines[0], "Dies ist die Datei f\xFCr die Sonnenstandsberechungen des Jahres 2023 "
                        "f\xFCr die Station mit der Nummer 005\r\n");
    EXPECT_NE(lines[1].find("Deklination [\xB0] / "), std::string::npos);
    EXPECT_NE(lines[1].find("/ H\xF6henwinkel [\xB0] /"), std::string::npos);
    EXPECT_NE(lines[1].find("/ Tagesl\xE4nge [h:m:s] /"), std::string::npos);
    // The literal is split after the escape because a hex escape swallows every following hex
    // digit, and c and e would join the escape.
    const std::string end = "Einfallswinkel auf geneigte Fl\xE4"
                            "che [\xB0]\r\n";
    EXPECT_TRUE(lines[1].ends_with(" / " + end)) << lines[1];
}

// 1900 is not a leap year and 2000 is, so both century rules are covered: 8760 or 8784 data lines
// after the two header lines.
TEST(SunPositionFile, HasTwentyFourLinesForEveryDayOfTheYear) {
    const struct {
        int year;
        std::size_t lines;
        const char* lastDate;
    } cases[] = {
        {2023, 2 + 8760, "31.12.2023"},
        {2024, 2 + 8784, "31.12.2024"},
        {1900, 2 + 8760, "31.12.1900"},
        {2000, 2 + 8784, "31.12.2000"},
    };
    for (const auto& c : cases) {
        const std::string content = sunPositionFileContent(c.year, "005", kSite);
        const auto lines = linesOf(content);
        ASSERT_EQ(lines.size(), c.lines) << c.year;
        EXPECT_EQ(content.substr(content.size() - 2), "\r\n");
        const std::string& last = lines.back();
        // The last line is hour 24 of the last day: its day number, then that day's date with the
        // clock shown as 00:00:00.
        EXPECT_EQ(last.substr(0, 4), std::to_string(daysInYear(c.year)) + ";") << c.year;
        EXPECT_EQ(last.substr(4, 20), std::string(c.lastDate) + ";00:00:00;") << c.year;
    }
}

TEST(SunPositionFile, DayOfYear) {
    EXPECT_EQ(dayOfYear(makeDate(2023, 1, 1)), 1);
    EXPECT_EQ(dayOfYear(makeDate(2023, 6, 21)), 172);
    // 29 February shifts 21 June from day 172 in 2023 to day 173 in 2024.
    EXPECT_EQ(dayOfYear(makeDate(2024, 6, 21)), 173);
    EXPECT_EQ(dayOfYear(makeDate(2023, 12, 31)), 365);
    EXPECT_EQ(dayOfYear(makeDate(2024, 12, 31)), 366);
}

TEST(SunPositionFile, WrittenOnceAndKeptAfterwards) {
    TempDir dir;
    const auto file = ensureSunPositionFile(dir.path(), 2023, "005", kSite);
    EXPECT_EQ(file, dir / "005-2023.dat");
    EXPECT_EQ(readBytes(file), sunPositionFileContent(2023, "005", kSite));
    // No temporary .tmp file may remain beside the written file.
    EXPECT_FALSE(std::filesystem::exists(dir / "005-2023.dat.tmp"));

    // A later run with another location reads the existing file unchanged.
    writeBytes(file, "kept\r\n");
    // Another site would give different content, yet the existing file is read as it is and not
    // rewritten.
    ensureSunPositionFile(dir.path(), 2023, "005", {10.0, 0.0, 0.0});
    EXPECT_EQ(readBytes(file), "kept\r\n");
}

TEST(SunPositionFile, UnwritableDirectoryFails) {
    TempDir dir;
    // The parent directory does not exist, so the write fails with Failure.
    EXPECT_THROW(writeSunPositionFile(dir / "missing" / "005-2023.dat", 2023, "005", kSite),
                 Failure);
}

TEST(SunPositionFileReader, GivesEachDaysDeclinationAndSunTimes) {
    TempDir dir;
    const auto file = ensureSunPositionFile(dir.path(), 2023, "005", kSite);
    SunPositionFileReader reader(file);

    const auto first = reader.findDay(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->dayOfYear, 1);
    EXPECT_NEAR(first->declinationDegrees, declinationDegrees(1), 1e-12);

    // Days the averages table lacks are passed over.
    const auto midsummer = reader.findDay(172);
    ASSERT_TRUE(midsummer);
    // The tight tolerance requires the file to keep the declination with enough digits.
    EXPECT_NEAR(midsummer->declinationDegrees, 23.4382314547793, 1e-13);
    EXPECT_EQ(midsummer->sunriseText, "03:55:33");
    EXPECT_EQ(midsummer->sunsetText, "20:04:26");
    EXPECT_EQ(midsummer->dayLengthText, "16:08:52");

    const auto next = reader.findDay(173);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->dayOfYear, 173);

    // A day past the year reads the file to its end; after that even day 1 is not found, as the
    // reader only moves forward.
    EXPECT_FALSE(reader.findDay(400));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.findDay(1));
}

// LF-only lines and a last line without any break are accepted; the declination -23,5 uses a
// decimal comma.
TEST(SunPositionFileReader, AcceptsLinesWithoutCarriageReturn) {
    TempDir dir;
    writeBytes(dir / "f.dat", "title\nlegend\n1;01.01.2023;01:00:00;-23,5;-00:02:54;00:37:05;"
                              "-170,7;-62,1;-18,4;08:01:39;15:58:20;07:56:40;152,1");
    SunPositionFileReader reader(dir / "f.dat");
    const auto day = reader.findDay(1);
    ASSERT_TRUE(day);
    EXPECT_DOUBLE_EQ(day->declinationDegrees, -23.5);
    EXPECT_EQ(day->dayLengthText, "07:56:40");
}

// A missing file, or one with fewer than the two header lines, fails in the constructor. Broken
// data lines fail only when findDay reaches them.
TEST(SunPositionFileReader, FailsOnMissingFileAndOnBrokenLines) {
    TempDir dir;
    EXPECT_THROW(SunPositionFileReader(dir / "none.dat"), Failure);
    writeBytes(dir / "short.dat", "only one line\r\n");
    EXPECT_THROW(SunPositionFileReader(dir / "short.dat"), Failure);

    const std::string header = "title\r\nlegend\r\n";
    const char* broken[] = {
        "1;01.01.2023;01:00:00\r\n",
        "x;01.01.2023;01:00:00;-23,5;-00:02:54;00:37:05;-170,7;-62,1;-18,4;08:01:39;15:58:20;"
        "07:56:40;152,1\r\n",
        "1;01.01.2023;01:00:00;-23.5x;-00:02:54;00:37:05;-170,7;-62,1;-18,4;08:01:39;15:58:20;"
        "07:56:40;152,1\r\n",
    };
    for (const char* line : broken) {
        writeBytes(dir / "broken.dat", header + line);
        SunPositionFileReader reader(dir / "broken.dat");
        try {
            reader.findDay(1);
            ADD_FAILURE() << "no failure for " << line;
        } catch (const Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find("Zeile 3 "), std::string::npos)
                << failure.what();
        }
    }
}

} // namespace
} // namespace velmo::derived
