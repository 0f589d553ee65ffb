/*
 * Tests the text exports and their helpers against the example station. The fixture writes the
 * station files into a temporary directory and opens the raw and averages tables. `applyView` then
 * builds an `Ansicht` over chosen columns and a period and fills `query`, which every export
 * function reads. The file tests compare the output with golden files or exact bytes, and check
 * that a failed export leaves the earlier file in place. The free tests cover the one-decimal
 * value text, the daily radiation sum, and the export settings kept in sessions.ini.
 */
#include "common/failure.h"
#include "common/number_text.h"
#include "export/ansicht.h"
#include "export/export_run.h"
#include "export/export_settings.h"
#include "export/radiation_sum.h"
#include "export/value_text.h"
#include "export_fixture.h"
#include "support/golden_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>

namespace velmo {
namespace {

using testing::matchesGolden;
using testing::readBytes;
using testing::TempDir;

// The example station opened as the main window holds it.
class ExportFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::writeExampleStation(dir.path());
        // Both tables come from the files `writeExampleStation` has just written.
        raw.open(dir / "db0005.db");
        averages.open(dir / "db0005AUS.db");
    }

    // Applies a view over the named columns and the period (both ends included).
    void applyView(ViewTable kind, const std::vector<std::string>& columns, Date from, Date to) {
        // A raw view filters the raw table and an averages view the averages table; both write
        // their result into `query`.
        Table& table = kind == ViewTable::Raw ? raw : averages;
        Ansicht view(kind, table, {});
        // Only the named columns are ticked; with none ticked the view holds just the key.
        view.tickOnly(columns);
        view.setStart(from);
        view.setEnd(to);
        view.apply(table, query);
    }

    // Members are destroyed in reverse order, so the tables close before the temporary directory
    // holding their files is removed.
    TempDir dir;
    Table raw;
    Table averages;
    ViewQuery query;
};

TEST_F(ExportFilesTest, RawExportInBothLayouts) {
    const struct {
        DatumZeitLayout layout;
        const char* golden;
    } cases[] = {{DatumZeitLayout::EineSpalte, "export/data/raw_one_column.txt"},
                 {DatumZeitLayout::Getrennt, "export/data/raw_separate.txt"}};
    // Each layout rebuilds the view and overwrites the same output file before comparing it with
    // its own golden file.
    for (const auto& c : cases) {
        // 05. to 06.03.: the raw view ends at 07.03.2001 00:00; the hourly days stay out.
        applyView(ViewTable::Raw, {"temp1_Med", "rf____Med"}, makeDate(2001, 3, 5),
                  makeDate(2001, 3, 6));
        exportRawFile(query, c.layout, dir / "raw.ASC");
        EXPECT_TRUE(matchesGolden(dir / "raw.ASC", c.golden)) << c.golden;
    }
}

TEST_F(ExportFilesTest, RawExportOfTheKeyAlone) {
    // With no column ticked only the key is exported. Of 05.03. that is the 14:10 record and the
    // 06.03. 00:00 record, which closes the day. The separated layout gives tab-separated date and
    // time columns; the one-column layout joins them with a blank. Lines end in CRLF.
    applyView(ViewTable::Raw, {}, makeDate(2001, 3, 5), makeDate(2001, 3, 5));
    exportRawFile(query, DatumZeitLayout::Getrennt, dir / "keys.ASC");
    EXPECT_EQ(readBytes(dir / "keys.ASC"),
              "Datum\tZeit\r\n05.03.2001\t14:10\r\n06.03.2001\t00:00\r\n");
    exportRawFile(query, DatumZeitLayout::EineSpalte, dir / "keys.ASC");
    EXPECT_EQ(readBytes(dir / "keys.ASC"), "Zeit\r\n05.03.2001 14:10\r\n06.03.2001 00:00\r\n");
}

TEST_F(ExportFilesTest, AveragesTextLayout) {
    applyView(ViewTable::Averages, {"t2m___Min", "t2m___Max", "nied__Med", "SA", "PE_V"},
              makeDate(2001, 3, 1), makeDate(2001, 3, 31));
    exportAveragesFile(query, MittelFormat::Text, raw, dir.path(), dir / "mittel.ASC");
    EXPECT_TRUE(matchesGolden(dir / "mittel.ASC", "export/data/averages_text.txt"));
}

TEST_F(ExportFilesTest, WeatherFileLeavesIncompleteDaysOut) {
    applyView(ViewTable::Averages, {"t2m___Min", "t2m___Max", "nied__Med"}, makeDate(2001, 3, 5),
              makeDate(2001, 3, 14));
    exportAveragesFile(query, MittelFormat::LdeWetterdatei, raw, dir.path(), dir / "lde.txt");
    EXPECT_TRUE(matchesGolden(dir / "lde.txt", "export/data/weather_example.txt"));
}

TEST_F(ExportFilesTest, WeatherFileWithRadiationSum) {
    // The raw table is moved to record 7 beforehand to show that the radiation sum, which reads
    // the raw table, puts it back.
    raw.setRecordNumber(7);
    applyView(ViewTable::Averages, {"tbn___Min", "gs____Med", "gs____Max", "PE_V"},
              makeDate(2001, 3, 5), makeDate(2001, 3, 14));
    exportAveragesFile(query, MittelFormat::LdeWetterdatei, raw, dir.path(), dir / "lde.txt");
    EXPECT_TRUE(matchesGolden(dir / "lde.txt", "export/data/weather_radiation.txt"));
    // The raw grid's record is where it was.
    EXPECT_EQ(raw.recordNumber(), 7);
}

TEST_F(ExportFilesTest, FailedExportKeepsTheEarlierFile) {
    testing::writeBytes(dir / "raw.ASC", "earlier export\r\n");
    // A text in a number field stops the export in the middle of the rows.
    sqlite3* db = nullptr;
    // The table file is changed directly so that the stored value is text, which the table itself
    // would not accept in a number field.
    ASSERT_EQ(sqlite3_open((dir / "db0005.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "update db0005 set rf____Med = 'kaputt' "
                           "where Zeit = '2001-03-06 00:10:00'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    applyView(ViewTable::Raw, {"rf____Med"}, makeDate(2001, 3, 5), makeDate(2001, 3, 6));
    EXPECT_THROW(exportRawFile(query, DatumZeitLayout::EineSpalte, dir / "raw.ASC"), Failure);
    EXPECT_EQ(readBytes(dir / "raw.ASC"), "earlier export\r\n");
    // The export writes to a neighbouring temporary file first; on failure that file is removed
    // and the earlier export stays untouched.
    EXPECT_FALSE(std::filesystem::exists(dir / "raw.ASC.~tmp"));

    // A directory that does not exist: a Failure naming the file, nothing written.
    EXPECT_THROW(exportRawFile(query, DatumZeitLayout::EineSpalte, dir / "nirgends" / "x.ASC"),
                 Failure);
}

// Each value is written with exactly one decimal and a comma. An empty value gives "0,0", "#NV"
// gives "-999,0", and integers gain ",0". Rounding can carry into the units, as 0.96 to "1,0", and
// -0.05 becomes "-0,1". Text that is not a number throws `Failure`.
TEST(RawValueText, OneDecimalWithComma) {
    const struct {
        FieldValue value;
        const char* text;
    } cases[] = {
        {12.34, "12,3"},
        {87.0, "87,0"},
        {-999.0, "-999,0"},
        {0.05, "0,1"},
        {-0.05, "-0,1"},
        {FieldValue{}, "0,0"},
        {std::string("#NV"), "-999,0"},
        {std::int64_t{144}, "144,0"},
        {0.96, "1,0"},
        {-1234567.89, "-1234567,9"},
    };
    for (const auto& c : cases) {
        std::string text;
        appendRawValue(text, c.value, "f");
        EXPECT_EQ(text, c.text) << editTextOf(c.value);
    }
    std::string text;
    EXPECT_THROW(appendRawValue(text, std::string("abc"), "f"), Failure);
}

TEST(RawValueText, FastFormAgreesWithTheLibrary) {
    // The fixed seed makes the 400000 random values the same on every run.
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> wide(-2000.0, 2000.0);
    std::vector<double> values = {0.25,  0.75, 2.25, -2.25, 1e9,         1e12 + 0.05,
                                  -0.04, 0.0,  -0.0, 1e-20, 123456789.25};
    for (int i = 0; i < 200000; ++i) {
        values.push_back(wide(random));
        // Values on the hundredths, as loggers write them, lie next to the halves.
        values.push_back(std::round(wide(random) * 100.0) / 100.0);
    }
    for (const double value : values) {
        std::string fast;
        appendFixed1(fast, value);
        // `ASSERT_EQ` stops at the first disagreement, so one bad value does not flood the output.
        ASSERT_EQ(fast, formatFixed(value, 1)) << value;
    }
}

// A day is summed while at most a quarter of its readings are missing: 6 of 24 (25 %) still gives
// a sum, 7 of 24 does not. With 10-minute means each reading counts a sixth of an hour, so 2400
// becomes 400. Sums round to one decimal (812.45 to 812.5), and a negative sum gives 0.
TEST(RadiationSum, ShareOfMissingAndScaling) {
    const struct {
        RadiationReadings readings;
        int intervalMinutes;
        std::optional<double> sum;
    } cases[] = {
        {{2400.0, 0, 24}, 60, 2400.0},
        {{1800.0, 6, 24}, 60, 1800.0},       // 25 %: still summed
        {{1700.0, 7, 24}, 60, std::nullopt}, // 29 %
        {{0.0, 0, 0}, 60, std::nullopt},     // no record of the day
        {{2400.0, 0, 24}, 10, 400.0},        // 10-minute means: a sixth of an hour each
        {{812.449, 0, 24}, 60, 812.4},
        {{812.45, 0, 24}, 60, 812.5},
        {{-3.0, 0, 24}, 60, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dailyRadiationSumWh(c.readings, c.intervalMinutes), c.sum)
            << c.readings.sumWm2 << " " << c.readings.missing;
    }
}

TEST(ExportSettings, StartDirectoryAndExportDir) {
    TempDir dir;
    // The active station's section has no export directory and no Mittelwertzeit entry.
    testing::writeBytes(dir / "sessions.ini",
                        "[Allgemein]\r\nAktiv=Station1\r\n\r\n[Station1]\r\nDBPfad=db.db\r\n");
    // Before an export directory is remembered, the start directory is the folder of the given
    // database path.
    EXPECT_EQ(exportStartDirectory(dir.path(), "/daten/db0005AUS.db"), "/daten");
    EXPECT_EQ(exportRecordIntervalMinutes(dir.path()), 60);

    // The remembered directory is the exported file's folder with a trailing slash, appended to
    // the active station's section with CRLF kept.
    rememberExportDirectory(dir.path(), dir / "ausgabe" / "roh.ASC");
    const std::string expected = (dir / "ausgabe").string() + "/";
    EXPECT_EQ(exportStartDirectory(dir.path(), "/daten/db0005AUS.db").string(), expected);
    EXPECT_EQ(readBytes(dir / "sessions.ini"), "[Allgemein]\r\nAktiv=Station1\r\n\r\n[Station1]\r\n"
                                               "DBPfad=db.db\r\nExportDir=" +
                                                   expected + "\r\n");
}

TEST(ExportSettings, DefaultExtension) {
    // The extension is added only when the file name has none; a dot in a folder name does not
    // count.
    EXPECT_EQ(withDefaultExtension("/a/roh"), "/a/roh.ASC");
    EXPECT_EQ(withDefaultExtension("/a/roh.txt"), "/a/roh.txt");
    EXPECT_EQ(withDefaultExtension("/a.b/roh"), "/a.b/roh.ASC");
}

} // namespace
} // namespace velmo
