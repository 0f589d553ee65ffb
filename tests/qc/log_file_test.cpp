/*
 * Tests TLogFile, the protocol log, where each AddLine writes the message stamped by protocolLine
 * with the clock's reading, then CR LF. The constructor's flag chooses between appending to the
 * file and emptying it. With a line limit, each new line past the limit drops the oldest line, and
 * a limit of 0 keeps every line. An appending log whose file cannot be created fails at
 * construction. A non-appending one is left not ready instead, and then every AddLine throws a
 * Failure naming the path.
 */
#include "common/failure.h"
#include "common/messages.h"
#include "fixed_clock.h"
#include "qc/log_file.h"
#include "support/golden_file.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace velmo {
namespace {

using testing::readBytes;
using testing::steppingClock;
using testing::TempDir;
using testing::writeBytes;

struct StampCase {
    LocalTimestamp time;
    std::string message;
    std::string expected;
};

TEST(ProtocolLine, StampsDayMonthYearTimeAndThreeDigitMilliseconds) {
    // Day, month, year, time and milliseconds are zero-padded, so 7 ms becomes 007, then " - " and
    // the message follow.
    const StampCase cases[] = {
        {{2001, 3, 5, 14, 7, 9, 45},
         "*** Protokolldatei geoeffnet ***",
         "05.03.2001 14:07:09.045 - *** Protokolldatei geoeffnet ***"},
        {{2023, 12, 31, 9, 5, 3, 7},
         "Variabilitaetstest gestartet",
         "31.12.2023 09:05:03.007 - Variabilitaetstest gestartet"},
        {{1999, 1, 1, 0, 0, 0, 999}, "x", "01.01.1999 00:00:00.999 - x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(protocolLine(c.time, c.message), c.expected);
    }
}

// A file of n lines "Zeile 1" ... "Zeile n", CR LF after each.
std::string numberedLines(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i) {
        bytes += "Zeile " + std::to_string(i) + "\r\n";
    }
    return bytes;
}

// Splits at CR LF and expects every line, including the last, to end with one.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class ProtocolLog : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "velmoclc.log";
    // Successive lines are stamped .045, .046 and so on.
    Clock clock = steppingClock({2001, 3, 5, 14, 7, 9, 45}, 1);
};

TEST_F(ProtocolLog, RunOfLinesMatchesGoldenFile) {
    TLogFile log(file, true, 1000, clock);
    log.AddLine(msg::kProtocolOpened);
    log.AddLine(msg::kProtocolTestStarted);
    log.AddLine(fillIn(msg::kProtocolErrorsFound, {"3"}));
    log.AddLine(msg::kProtocolTestEnded);
    log.AddLine(msg::kProtocolClosed);
    EXPECT_TRUE(testing::matchesGolden(file, "qc/data/protocol_with_errors.log"));
}

TEST_F(ProtocolLog, AppendKeepsEarlierLinesAndNoAppendEmptiesTheFile) {
    writeBytes(file, "alt\r\n");
    // A temporary log appends after the existing bytes.
    TLogFile(file, true, 1000, clock).AddLine("neu");
    EXPECT_EQ(readBytes(file), "alt\r\n05.03.2001 14:07:09.045 - neu\r\n");
    // Without the append flag, the file is emptied at construction, before any line is added.
    TLogFile fresh(file, false, 1000, clock);
    EXPECT_TRUE(fresh.ready());
    EXPECT_EQ(readBytes(file), "");
}

TEST_F(ProtocolLog, ReachesTheLimitAndThenDropsOneLinePerCall) {
    writeBytes(file, numberedLines(999));
    TLogFile log(file, true, 1000, clock);

    // 999 lines plus one reach the limit of 1000 without dropping anything.
    log.AddLine("a");
    auto lines = linesOf(readBytes(file));
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.front(), "Zeile 1");
    EXPECT_EQ(lines.back(), "05.03.2001 14:07:09.045 - a");

    // The next line drops "Zeile 1" and the count stays at 1000.
    log.AddLine("b");
    lines = linesOf(readBytes(file));
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.front(), "Zeile 2");
    EXPECT_EQ(lines[998], "05.03.2001 14:07:09.045 - a");
    EXPECT_EQ(lines.back(), "05.03.2001 14:07:09.046 - b");
}

TEST_F(ProtocolLog, LongerFileKeepsItsLength) {
    // A file already over the limit loses only one line per call, so it stays at 1500 lines rather
    // than being cut to 1000.
    writeBytes(file, numberedLines(1500));
    TLogFile log(file, true, 1000, clock);
    log.AddLine("a");
    const auto lines = linesOf(readBytes(file));
    ASSERT_EQ(lines.size(), 1500u);
    EXPECT_EQ(lines.front(), "Zeile 2");
    EXPECT_EQ(lines[1498], "Zeile 1500");
    EXPECT_EQ(lines.back(), "05.03.2001 14:07:09.045 - a");
}

TEST_F(ProtocolLog, NoLimitKeepsEveryLine) {
    writeBytes(file, numberedLines(1500));
    TLogFile(file, true, 0, clock).AddLine("a");
    EXPECT_EQ(linesOf(readBytes(file)).size(), 1501u);
}

TEST_F(ProtocolLog, MissingFileIsCreated) {
    // A missing file is created empty at construction.
    TLogFile log(file, true, 1000, clock);
    EXPECT_TRUE(log.ready());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(readBytes(file), "");
}

TEST_F(ProtocolLog, FileThatCannotBeCreatedFailsAtOnce) {
    // With the append flag, a path in a missing directory throws at once.
    EXPECT_THROW(TLogFile(dir / "fehlt" / "velmoclc.log", true, 1000, clock), Failure);
}

TEST_F(ProtocolLog, FileThatCouldNotBeOpenedFailsEveryLineWithItsName) {
    const auto missing = dir / "fehlt" / "velmoclc.log";
    // Without the append flag the constructor does not throw. It only leaves the log not ready,
    // and the failure comes with the first line.
    TLogFile log(missing, false, 1000, clock);
    EXPECT_FALSE(log.ready());
    try {
        log.AddLine("x");
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(std::string(failure.what()), "Error Writing Log-File " + missing.string());
    }
}

TEST(ProtocolLogPath, IsTheDesktopProgramsNameWithLog) {
    // The path is the given directory joined with the log's file name.
    EXPECT_EQ(protocolLogPath("/opt/station"), std::filesystem::path("/opt/station/velmoclc.log"));
}

} // namespace
} // namespace velmo
