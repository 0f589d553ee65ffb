/*
 * Parameterised tests fix how a station's DBPfad entry becomes a raw table path, and how the
 * averages table path is derived from that path. Each case holds a name, an input and the expected
 * path. The name becomes the gtest case name through the lambda passed to the instantiation.
 * Expectations are compared as generic strings, so every result uses forward slashes whatever
 * separator the input had.
 */
#include "config/raw_table_path.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// One resolution case: dbPfad is resolved against the fixed station folder "/stations/hof".
struct PathCase {
    const char* name;
    const char* dbPfad;
    const char* expected;
};

class RawTablePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(RawTablePathTest, Resolves) {
    // generic_string() turns separators into '/', so the same expectations hold on every platform.
    EXPECT_EQ(resolveRawTablePath("/stations/hof", GetParam().dbPfad).generic_string(),
              GetParam().expected);
}

// Relative entries are joined onto the station folder, with backslashes treated as separators.
// ".." is folded away: "..\gemeinsam\db.db" from /stations/hof gives /stations/gemeinsam/db.db. A
// leading slash, a leading backslash or a drive letter keeps the path absolute, and the folder is
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, RawTablePathTest,
    ::testing::Values(
        PathCase{"relativeFileName", "db0005.db", "/stations/hof/db0005.db"},
        PathCase{"relativeWithBackslashes", "daten\\db0005.db", "/stations/hof/daten/db0005.db"},
        PathCase{"relativeWithSlashes", "daten/db0005.db", "/stations/hof/daten/db0005.db"},
        PathCase{"relativeUpwards", "..\\gemeinsam\\db.db", "/stations/gemeinsam/db.db"},
        PathCase{"absoluteSlash", "/var/data/db0005.db", "/var/data/db0005.db"},
        PathCase{"absoluteBackslash", "\\var\\data\\db0005.db", "/var/data/db0005.db"},
        PathCase{"driveLetterStaysAbsolute", "C:\\data\\db0005.db", "C:/data/db0005.db"}),
    [](const auto& info) { return std::string(info.param.name); });

// One averages case: the raw table path and the averages path expected for it.
struct AveragesCase {
    const char* name;
    const char* rawTable;
    const char* expected;
};

class AveragesTablePathTest : public ::testing::TestWithParam<AveragesCase> {};

// Only the file name part is searched for a dot, so "AUS" lands before the first dot of the name.
// "db0005.2024.db" becomes "db0005AUS.2024.db", and a name without a dot just gets "AUS" appended.
TEST_P(AveragesTablePathTest, InsertsAusBeforeTheFirstDotOfTheFileName) {
    EXPECT_EQ(averagesTablePath(GetParam().rawTable).generic_string(), GetParam().expected);
}

// The last two cases put a dot in a folder name; that folder dot must be skipped whether or not
// the file name has a dot of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, AveragesTablePathTest,
    ::testing::Values(AveragesCase{"withExtension", "/data/db0005.db", "/data/db0005AUS.db"},
                      AveragesCase{"withoutDot", "/data/db0005", "/data/db0005AUS"},
                      AveragesCase{"twoDots", "/data/db0005.2024.db", "/data/db0005AUS.2024.db"},
                      AveragesCase{"dotInFolderIsNotTouched", "/home/u/mess.daten/db0005.db",
                                   "/home/u/mess.daten/db0005AUS.db"},
                      AveragesCase{"dotInFolderFileWithoutDot", "/tmp/tmp.x/db0005",
                                   "/tmp/tmp.x/db0005AUS"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmo
