/*
 * Tests the Error.log writer and reader. Each test begins runs in a temporary directory, appends
 * lines, ends the runs, and compares the bytes with golden files or exact strings. A protocol log
 * goes with each run; its clock steps one millisecond per reading. begin may replace an oversized
 * file, and it reports a failed deletion through the protocol log. append skips a line equal to
 * the one before it. readLatestRun returns the split fields of the last run's lines, capped by a
 * count.
 */
#include "common/messages.h"
#include "fixed_clock.h"
#include "qc/error_log.h"
#include "support/golden_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

class ErrorLogFile : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = errorLogPath(dir.path());
    // The clock's first reading is 14:07:09.045, so the one protocol line written in the
    // oversized-file test has a known stamp.
    TLogFile protocol{dir / "velmoclc.log", true, 1000,
                      testing::steppingClock({2001, 3, 5, 14, 7, 9, 45}, 1)};

    // Wraps ErrorLogRun::begin with the fixture's directory and protocol log, and records a test
    // failure when no run is returned.
    ErrorLogRun begin() {
        auto run = ErrorLogRun::begin(dir.path(), protocol);
        EXPECT_TRUE(run.has_value());
        return std::move(*run);
    }
};

// Minimum "-37", maximum "43" and variability 10 are fixed, so tests vary only field, record,
// value and kind, given in the order formatErrorLine writes them.
ErrorLine line(std::string field, long long record, std::string value, int kind) {
    return {std::move(field), record, std::move(value), "-37", "43", 10, kind};
}

// Every member is quoted, including the numbers. Values such as "12,5" and " 3" keep their comma
// and leading space, and fields are joined by bare commas.
TEST(ErrorLineFormat, SevenQuotedFieldsWithTheDecimalComma) {
    EXPECT_EQ(formatErrorLine({"t2m___Max", 17, "12,5", "-37", "43", 10, 1}),
              "\"t2m___Max\",\"17\",\"12,5\",\"-37\",\"43\",\"10\",\"1\"");
    EXPECT_EQ(formatErrorLine({"rf____Med", 1, "#NV", " 3", "100", 50, 2}),
              "\"rf____Med\",\"1\",\"#NV\",\" 3\",\"100\",\"50\",\"2\"");
}

TEST_F(ErrorLogFile, TwoRunsMatchGoldenFile) {
    auto first = begin();
    EXPECT_TRUE(first.append(line("t2m___Min", 5, "12,5", 1)));
    EXPECT_TRUE(first.append(line("t2m___Min", 6, "-40", 2)));
    // The same line twice in a row is written once.
    EXPECT_FALSE(first.append(line("t2m___Min", 6, "-40", 2)));
    // A different field on the same record and value is not a repeat, so the repeat check compares
    // the whole line.
    EXPECT_TRUE(first.append(line("t2m___Med", 6, "-40", 2)));
    first.end();
    // Two empty runs follow, so the golden file holds three start and end pairs.
    begin().end();
    begin().end();
    EXPECT_TRUE(testing::matchesGolden(file, "qc/data/error_two_runs.log"));
}

TEST_F(ErrorLogFile, RunThatIsNotEndedHasNoEndLine) {
    {
        // The run leaves scope without end(), and the file keeps the start line and the appended
        // line but no end line.
        auto run = begin();
        run.append(line("t2m___Min", 5, "50", 2));
    }
    EXPECT_EQ(readBytes(file),
              "*** Start der Variabili\xE4tspr\xFC"
              "fung ***\r\n\"t2m___Min\",\"5\",\"50\",\"-37\",\"43\",\"10\",\"2\"\r\n");
}

TEST_F(ErrorLogFile, StartLineIsThirtySevenCharacters) {
    begin();
    // 37 characters of start line plus CR LF; the run is never ended, so there is no end line.
    EXPECT_EQ(readBytes(file).size(), 37u + 2u);
}

// The limit is inclusive. A file of exactly kMaxBytes gets kMaxBytes + 77 bytes: 39 for the start
// line and 38 for the end line. A file one byte larger is replaced and holds just those 77 bytes.
TEST_F(ErrorLogFile, FileOfTenThousandBytesGrowsOneOfTenThousandAndOneStartsAfresh) {
    for (const std::uintmax_t size : {ErrorLogRun::kMaxBytes, ErrorLogRun::kMaxBytes + 1}) {
        writeBytes(file, std::string(size, 'x'));
        begin().end();
        const std::string bytes = readBytes(file);
        const bool kept = size == ErrorLogRun::kMaxBytes;
        EXPECT_EQ(bytes.size(), (kept ? size : 0) + 37 + 2 + 36 + 2) << size;
        EXPECT_EQ(bytes.substr(0, 1) == "x", kept) << size;
    }
}

TEST_F(ErrorLogFile, OversizedFileThatCannotBeDeletedAbandonsTheRun) {
    const std::string old(ErrorLogRun::kMaxBytes + 1, 'x');
    writeBytes(file, old);
    // The injected deleter reports failure. begin then gives no run, leaves the old bytes as they
    // were, and writes one stamped line to the protocol log.
    const auto run = ErrorLogRun::begin(dir.path(), protocol,
                                        [](const std::filesystem::path&) { return false; });
    EXPECT_FALSE(run.has_value());
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(readBytes(dir / "velmoclc.log"),
              "05.03.2001 14:07:09.045 - Error.log konnte nicht geloescht werden!\r\n");
}

TEST_F(ErrorLogFile, LatestRunIsReadBackAsCommaText) {
    auto first = begin();
    first.append(line("wg____Max", 3, "70", 2));
    first.end();
    auto second = begin();
    second.append(line("t2m___Min", 5, "12,5", 1));
    second.append(line("t2m___Max", 9, "-999", 1));
    second.end();

    // Only the second run's lines come back. Each is split into seven unquoted texts, and the
    // comma inside "12,5" stays within one item.
    const auto lines = readLatestRun(dir.path(), 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              (std::vector<std::string>{"t2m___Min", "5", "12,5", "-37", "43", "10", "1"}));
    EXPECT_EQ(lines[1][0], "t2m___Max");
    EXPECT_EQ(lines[1][2], "-999");

    // The count caps the number of lines returned, and 0 returns none.
    EXPECT_EQ(readLatestRun(dir.path(), 1).size(), 1u);
    EXPECT_TRUE(readLatestRun(dir.path(), 0).empty());
}

TEST_F(ErrorLogFile, MissingFileHasNoRun) {
    EXPECT_TRUE(readLatestRun(dir.path(), 3).empty());
}

} // namespace
} // namespace velmo
