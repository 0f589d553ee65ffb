/*
 * Runs importRawFiles end to end through ImportStation: delimited files with different separators,
 * stamp forms and a byte order mark, TOA5 logger files with column mapping, the duplicate modes,
 * rejection of bad input with the table left unchanged, gap reports, dry runs and mapping errors.
 * Each test builds a fresh station, imports, and reads the table back through SQLite as "|"-joined
 * text in which REAL values print with ".0" and NULL as an empty field.
 */
#include "common/failure.h"
#include "db/table.h"
#include "import_station.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::ImportStation;

// Four records of both channels, semicolon-separated with decimal commas and a separate date
// and time column; the second record's missing readings in all forms the loggers write.
const std::string kSemicolonFile =
    "Datum;Uhrzeit;t2m___Min;t2m___Med;t2m___Max;t2m___Anz;rf____Med\r\n"
    "05.03.2023;14:10;1,5;2,25;3;10;80,5\r\n"
    "05.03.2023;14:20;;#NV;NaN;0;NAN\r\n"
    "05.03.2023;14:30;-1,5;-0,5;0,5;10;81\r\n"
    "05.03.2023;14:40;1;2;3;10;82\r\n";

TEST(RawImport, SemicolonFileWithDecimalCommasAndSeparateDateAndTime) {
    ImportStation station;
    const auto summary = station.import({station.file("werte.csv", kSemicolonFile)});
    EXPECT_TRUE(summary.tableCreated);
    EXPECT_EQ(summary.read, 4);
    EXPECT_EQ(summary.added, 4);
    EXPECT_EQ(summary.first, makeDateTime(2023, 3, 5, 14, 10));
    EXPECT_EQ(summary.last, makeDateTime(2023, 3, 5, 14, 40));
    // Zeit, t2m Min Med Max Anz, rf Min Med Max Anz; rf's other fields are not in the file.
    EXPECT_EQ(station.rows(), (std::vector<std::string>{
                                  "2023-03-05 14:10:00|1.5|2.25|3.0|10||80.5||",
                                  "2023-03-05 14:20:00|-999.0|-999.0|-999.0|0||-999.0||",
                                  "2023-03-05 14:30:00|-1.5|-0.5|0.5|10||81.0||",
                                  "2023-03-05 14:40:00|1.0|2.0|3.0|10||82.0||",
                              }));
    EXPECT_TRUE(summary.ignoredColumns.empty());
}

// Each case uses a fresh station. Tab, comma and semicolon are found from the header; the key
// column may be named Zeit, TIMESTAMP or anything else in first place, field names match
// regardless of case, and a UTF-8 byte order mark and an empty last column are accepted.
TEST(RawImport, SeparatorsAndStampFormsOfDelimitedFiles) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"tab.txt", "Zeit\tt2m___Med\n05.03.2023 14:10\t2,5\n"},
        {"comma.csv", "Zeit,t2m___Med\n2023-03-05 14:10:00,2.5\n"},
        {"iso.csv", "TIMESTAMP;t2m___Med\n2023-03-05T14:10;2.5\n"},
        {"first.csv", "Stempel;T2M___MED\n05.03.2023 14:10:00;2,5\n"},
        {"bom.csv", "\xEF\xBB\xBFZeit;t2m___Med;\n05.03.2023 14:10;2,5;\n"},
    };
    for (const Case& c : cases) {
        ImportStation station;
        station.import({station.file(c.name, c.text)});
        EXPECT_EQ(station.column("Zeit"), std::vector<std::string>{"2023-03-05 14:10:00"})
            << c.name;
        EXPECT_EQ(station.column("t2m___Med"), std::vector<std::string>{"2.5"}) << c.name;
    }
}

// A TOA5 file as the logger writes it: quoted header and time stamps, "NAN" for a failed
// sensor, the aggregates named by the logger program.
const std::string kToa5File =
    "\"TOA5\",\"Station7\",\"CR1000\",\"1234\",\"CR1000.Std.32\",\"CPU:mess.CR1\",\"1\","
    "\"Tab10\"\r\n"
    "\"TIMESTAMP\",\"RECORD\",\"AirT_Min\",\"AirT_Avg\",\"AirT_Max\",\"RH_Avg\",\"BattV\"\r\n"
    "\"TS\",\"RN\",\"Deg C\",\"Deg C\",\"Deg C\",\"%\",\"V\"\r\n"
    "\"\",\"\",\"Min\",\"Avg\",\"Max\",\"Avg\",\"Smp\"\r\n"
    "\"2023-03-05 14:10:00\",1,1.5,2.25,3,80.5,12.9\r\n"
    "\"2023-03-05 14:20:00\",2,\"NAN\",\"NAN\",\"NAN\",81,12.8\r\n"
    "\"2023-03-05 14:30:00\",3,-1.5,-0.5,0.5,NAN,12.8\r\n";

// The session section maps the AirT columns into t2m and RH_Avg into t2m___Anz; the option,
// written in lower case, maps RH_Avg to rf____Med instead, so mapping keys ignore case. Data
// starts after four header lines; quoted and bare NAN both become -999.0, and t2m___Anz stays
// empty.
TEST(RawImport, Toa5WithMappingOptionAndSessionSection) {
    ImportStation station("\r\n[Station.Import]\r\nAirT_Min=t2m___Min\r\nAirT_Avg=t2m___Med\r\n"
                          "AirT_Max=t2m___Max\r\nRH_Avg=t2m___Anz\r\n");
    ImportOptions options;
    // The option comes before the section: RH_Avg goes to the humidity, not to the count.
    options.mapping = {{"rh_avg", "rf____Med"}};
    const auto summary = station.import({station.file("tab10.dat", kToa5File)}, options);
    EXPECT_EQ(summary.read, 3);
    EXPECT_EQ(station.rows(), (std::vector<std::string>{
                                  "2023-03-05 14:10:00|1.5|2.25|3.0|||80.5||",
                                  "2023-03-05 14:20:00|-999.0|-999.0|-999.0|||81.0||",
                                  "2023-03-05 14:30:00|-1.5|-0.5|0.5|||-999.0||",
                              }));
    // RECORD belongs to the format; the battery voltage maps to nothing and is named once.
    EXPECT_EQ(summary.ignoredColumns, std::vector<std::string>{"BattV"});
    // summaryText lists the ignored column too.
    EXPECT_NE(summaryText(summary).find("BattV"), std::string::npos);
}

TEST(RawImport, Toa5RefusesAFileWithoutTimestampColumnOrMarker) {
    ImportStation station;
    ImportOptions toa5;
    toa5.format = ImportFormat::Toa5;
    const auto noMarker = station.file("a.dat", "Zeit;t2m___Med\n05.03.2023 14:10;1\n");
    EXPECT_THROW(station.import({noMarker}, toa5), Failure);
    const auto noStamp = station.file("b.dat", "\"TOA5\"\n\"Zeit\",\"t2m___Med\"\n\"\"\n\"\"\n");
    try {
        station.import({noStamp});
        FAIL() << "no TIMESTAMP column accepted";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("b.dat, Zeile 2"), std::string::npos)
            << failure.what();
    }
    EXPECT_FALSE(std::filesystem::exists(station.rawFile()));
}

// The table as a first import leaves it: three records of 14:10 to 14:30.
void importBase(ImportStation& station) {
    // Three stamps with t2m___Med 1, 2, 3 and rf____Med 50 each.
    station.import({station.file("base.csv", "Zeit;t2m___Med;rf____Med\n"
                                             "05.03.2023 14:10;1;50\n"
                                             "05.03.2023 14:20;2;50\n"
                                             "05.03.2023 14:30;3;50\n")});
}

TEST(RawImport, DuplicatesAreSkippedReplacedOrFailTheImport) {
    // The second file repeats 14:20 and 14:30 with other temperatures and adds 14:40; it
    // carries no humidity, so replacing keeps the stored one.
    const std::string second = "Zeit;t2m___Med\n05.03.2023 14:20;20\n05.03.2023 14:30;30\n"
                               "05.03.2023 14:40;40\n";
    struct Case {
        DuplicateMode mode;
        std::vector<std::string> temperatures;
        long long added, replaced, skipped;
    };
    // Skip keeps 2 and 3 and adds only 14:40; Replace writes 20 and 30 over them. Both modes count
    // the same two duplicates.
    const Case cases[] = {
        {DuplicateMode::Skip, {"1.0", "2.0", "3.0", "40.0"}, 1, 0, 2},
        {DuplicateMode::Replace, {"1.0", "20.0", "30.0", "40.0"}, 1, 2, 0},
    };
    for (const Case& c : cases) {
        ImportStation station;
        importBase(station);
        ImportOptions options;
        options.duplicates = c.mode;
        const auto summary = station.import({station.file("second.csv", second)}, options);
        EXPECT_EQ(station.column("t2m___Med"), c.temperatures);
        // 14:40 is new and the second file carries no humidity, so its rf____Med is NULL.
        EXPECT_EQ(station.column("rf____Med"),
                  (std::vector<std::string>{"50.0", "50.0", "50.0", ""}));
        EXPECT_EQ(summary.added, c.added);
        EXPECT_EQ(summary.replaced, c.replaced);
        EXPECT_EQ(summary.skipped, c.skipped);
        EXPECT_EQ(summary.duplicates, 2);
    }

    ImportStation station;
    importBase(station);
    const auto before = station.rows();
    ImportOptions fail;
    fail.duplicates = DuplicateMode::Fail;
    try {
        station.import({station.file("second.csv", second)}, fail);
        FAIL() << "a duplicate in mode fail was imported";
    } catch (const Failure& failure) {
        const std::string text = failure.what();
        EXPECT_NE(text.find("second.csv, Zeile 2"), std::string::npos) << text;
        EXPECT_NE(text.find("05.03.2023 14:20:00"), std::string::npos) << text;
        EXPECT_NE(text.find("Es wurde nichts importiert."), std::string::npos) << text;
    }
    EXPECT_EQ(station.rows(), before);
}

// The stored key is rewritten without seconds; the import still finds 14:20 as a duplicate and
// replaces that record instead of adding a second one, so matching compares times, not key texts.
TEST(RawImport, DuplicatesFoundWhateverTextFormTheStoredKeyHas) {
    ImportStation station;
    importBase(station);
    station.sql("UPDATE roh SET Zeit = '2023-03-05 14:20' WHERE Zeit = '2023-03-05 14:20:00'");
    ImportOptions options;
    options.duplicates = DuplicateMode::Replace;
    const auto summary =
        station.import({station.file("x.csv", "Zeit;t2m___Med\n05.03.2023 14:20;9\n")}, options);
    EXPECT_EQ(summary.replaced, 1);
    EXPECT_EQ(station.column("t2m___Med"), (std::vector<std::string>{"1.0", "9.0", "3.0"}));
}

// Bad input rejects the whole import: the file, the line and the reason are named and the
// table stays as it was, also when earlier lines or an earlier file were fine.
TEST(RawImport, BadInputRejectsTheWholeImport) {
    struct Case {
        const char* problem;
        std::string text;
        std::string expected;
    };
    const std::string header = "Zeit;t2m___Med;rf____Med\n05.03.2023 15:00;1;2\n";
    const Case cases[] = {
        {"stamp", header + "05.03.2023 15:10;1;2\n2023/03/05 15:20;1;2\n",
         "bad.csv, Zeile 4: Der Zeitstempel \"2023/03/05 15:20\" hat kein bekanntes Format"},
        {"number", header + "05.03.2023 15:10;1;zwei\n",
         "bad.csv, Zeile 3: Der Wert \"zwei\" in der Spalte rf____Med ist keine Zahl."},
        {"too few", header + "05.03.2023 15:10;1\n",
         "bad.csv, Zeile 3: Die Zeile hat 2 Felder, die Kopfzeile nennt 3 Spalten."},
        {"too many", header + "05.03.2023 15:10;1;2;3\n",
         "bad.csv, Zeile 3: Die Zeile hat 4 Felder, die Kopfzeile nennt 3 Spalten."},
        {"twice", header + "05.03.2023 15:10;1;2\n05.03.2023 15:00;1;2\n",
         "bad.csv, Zeile 4: Der Zeitstempel 05.03.2023 15:00:00 kommt in diesem Import "
         "mehrmals vor."},
    };
    // good.csv comes first and is valid, yet every failure in bad.csv leaves the stored rows as
    // they were. In the twice case the stamp is named in day-first form with seconds.
    for (const Case& c : cases) {
        ImportStation station;
        importBase(station);
        const auto before = station.rows();
        const auto good = station.file("good.csv", "Zeit;t2m___Med\n05.03.2023 16:00;7\n");
        try {
            station.import({good, station.file("bad.csv", c.text)});
            ADD_FAILURE() << c.problem << ": imported";
        } catch (const Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.expected), std::string::npos)
                << c.problem << ": " << failure.what();
        }
        EXPECT_EQ(station.rows(), before) << c.problem;
    }
}

TEST(RawImport, StampTwiceAcrossTwoFilesAndFailedFirstImportLeavesNoTable) {
    ImportStation station;
    const auto a = station.file("a.csv", "Zeit;t2m___Med\n05.03.2023 14:10;1\n");
    const auto b =
        station.file("b.csv", "Zeit;t2m___Med\n05.03.2023 14:20;1\n05.03.2023 14:10;2\n");
    try {
        station.import({a, b});
        FAIL() << "a stamp twice within the import was accepted";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("b.csv, Zeile 3"), std::string::npos)
            << failure.what();
    }
    // The table that this import created is gone again.
    EXPECT_FALSE(std::filesystem::exists(station.rawFile()));
}

// With the station's 10-minute interval, 14:20 to 15:00 misses 14:30, 14:40 and 14:50 (3), and
// 15:00 to 16:00 misses 15:10 to 15:50 (5). first and last are the smallest and largest stamps,
// not the first and last lines.
TEST(RawImport, RecordsOutOfTimeOrderAreKeptInKeyOrderAndGapsReported) {
    ImportStation station;
    const auto summary = station.import({station.file(
        "x.csv", "Zeit;t2m___Med\n05.03.2023 15:00;5\n05.03.2023 14:10;1\n05.03.2023 14:20;2\n"
                 "05.03.2023 16:00;6\n")});
    EXPECT_EQ(summary.first, makeDateTime(2023, 3, 5, 14, 10));
    EXPECT_EQ(summary.last, makeDateTime(2023, 3, 5, 16, 0));
    ASSERT_EQ(summary.gaps.size(), 2u);
    EXPECT_EQ(summary.gaps[0].before, makeDateTime(2023, 3, 5, 14, 20));
    EXPECT_EQ(summary.gaps[0].after, makeDateTime(2023, 3, 5, 15, 0));
    EXPECT_EQ(summary.gaps[0].missingRecords, 3);
    EXPECT_EQ(summary.gaps[1].missingRecords, 5);
    EXPECT_NE(summaryText(summary).find("  nach 05.03.2023 14:20 bis 05.03.2023 15:00 "
                                        "(3 Datensätze fehlen)"),
              std::string::npos)
        << summaryText(summary);

    Table table;
    table.open(station.rawFile());
    // Record numbers start at 1 and follow key order: 15:00, the file's first line, is record 3
    // and holds its value 5.
    ASSERT_EQ(table.recordCount(), 4);
    EXPECT_EQ(table.keyAt(1), makeDateTime(2023, 3, 5, 14, 10));
    EXPECT_EQ(table.keyAt(3), makeDateTime(2023, 3, 5, 15, 0));
    table.setRecordNumber(3);
    EXPECT_EQ(table.asReal("t2m___Med"), 5.0);
}

TEST(RawImport, GapsCountTheStoredRecordsOfTheImportedPeriod) {
    ImportStation station;
    importBase(station); // 14:10, 14:20, 14:30
    // Gaps are counted over the stored and imported records together, within the imported period
    // from 14:00 to 14:50.
    const auto summary = station.import(
        {station.file("x.csv", "Zeit;t2m___Med\n05.03.2023 14:00;0\n05.03.2023 14:50;5\n")});
    // 14:00 .. 14:30 has no gap; 14:30 to 14:50 misses 14:40.
    ASSERT_EQ(summary.gaps.size(), 1u);
    EXPECT_EQ(summary.gaps[0].before, makeDateTime(2023, 3, 5, 14, 30));
    EXPECT_EQ(summary.gaps[0].missingRecords, 1);
}

TEST(RawImport, DryRunCountsAndWritesNothing) {
    ImportStation station;
    ImportOptions dry;
    dry.dryRun = true;
    const auto file = station.file("x.csv", "Zeit;t2m___Med\n05.03.2023 14:20;9\n"
                                            "05.03.2023 14:40;9\n");
    // Over a missing table: nothing is created.
    auto summary = station.import({file}, dry);
    // Both stamps count as new because no table exists yet.
    EXPECT_EQ(summary.added, 2);
    EXPECT_FALSE(std::filesystem::exists(station.rawFile()));

    importBase(station);
    const auto before = station.rows();
    // After importBase, 14:20 is a duplicate and 14:40 is new: read 2, added 1.
    summary = station.import({file}, dry);
    EXPECT_EQ(summary.read, 2);
    EXPECT_EQ(summary.added, 1);
    EXPECT_EQ(summary.duplicates, 1);
    EXPECT_EQ(station.rows(), before);
    // The summary text marks the dry run and gives the counts and the first stamp.
    const std::string text = summaryText(summary);
    EXPECT_NE(text.find("Probelauf"), std::string::npos);
    EXPECT_NE(text.find("Neu: 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Erster Zeitstempel: 05.03.2023 14:20"), std::string::npos) << text;
    // Mode fail: the dry run fails as the import would.
    dry.duplicates = DuplicateMode::Fail;
    EXPECT_THROW(station.import({file}, dry), Failure);
}

TEST(RawImport, MappingMistakesAreRefused) {
    ImportStation station;
    // The data line itself parses, so only the column names decide each outcome below.
    const auto file = station.file("x.csv", "Zeit;a;b\n05.03.2023 14:20;1;2\n");
    ImportOptions options;
    // A file whose columns map to nothing.
    EXPECT_THROW(station.import({file}, options), Failure);
    // A mapping to a field the table does not have.
    options.mapping = {{"a", "t2m___Mid"}};
    EXPECT_THROW(station.import({file}, options), Failure);
    // Two columns for one field.
    options.mapping = {{"a", "t2m___Med"}, {"b", "T2M___MED"}};
    // The two target names differ only in case and still count as one field.
    EXPECT_THROW(station.import({file}, options), Failure);
    // None of the refused imports created the table.
    EXPECT_FALSE(std::filesystem::exists(station.rawFile()));
}

} // namespace
} // namespace velmo
