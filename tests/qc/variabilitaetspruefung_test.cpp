/*
 * Checks the variability test against a raw table written for each case and a list of entries
 * given to QcStation, in which kT2m is the third entry, the one the tests call entry 3. runTest
 * fills the measured-value list from the table's fields and the station attributes, then runs
 * Variabilitaetspruefung over a range of records. It then reads back the error lines of the latest
 * run from the station folder. The cases show that each record is checked against the entry's
 * limits and compared with the next record, with the last record compared with itself. The kind is
 * 1 for a change error alone and 2 as soon as a limit fails.
 */
#include "common/failure.h"
#include "config/comma_text.h"
#include "fixed_clock.h"
#include "qc/variabilitaetspruefung.h"
#include "qc_station.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace velmo {
namespace {

using testing::Cell;
using testing::QcStation;
using testing::qkEntry;

// In the error lines these three numbers are the lower limit, the upper limit and the largest
// allowed change between neighbouring records, the L, U and V of the case names.
const std::string kT2m = qkEntry("t2m  ", -37, 43, 10);

// Runs the test over records start..end with the given items checked (all when empty) and
// answers the error lines of the run as "field,record,value,kind".
struct TestRun {
    std::vector<std::string> lines;
    PruefErgebnis result;
};

TestRun runTest(QcStation& station, long long start, long long end,
                const std::vector<std::string>& checked = {}) {
    Table raw;
    raw.open(station.rawFile());
    AttributeList attributes = station.attributes();
    MesswertListe liste;
    liste.FuelleMesswerte(raw.fieldNames(), attributes);
    if (!checked.empty()) {
        EXPECT_TRUE(liste.checkOnly(checked));
    }
    TLogFile protocol(station.home() / "velmoclc.log", true, 1000,
                      testing::steppingClock({2023, 6, 1, 8, 0, 0, 0}, 1));
    PruefAuftrag auftrag;
    auftrag.programDirectory = station.home();
    auftrag.startRecord = start;
    auftrag.endRecord = end;
    // auftrag keeps a pointer into liste, so liste has to outlive the call; here both are locals
    // of this function.
    auftrag.items = &liste.items();
    TestRun run;
    run.result = Variabilitaetspruefung(raw, auftrag, protocol);
    // Only entries of exactly seven items are joined, and entries of any other size are left out.
    // The seven items are the field, the record, the value, the entry's three numbers and the
    // kind. A value with a decimal comma such as 12,5 is a single item, so its joined line shows
    // one comma more.
    for (const auto& items : readLatestRun(station.home(), 1000)) {
        if (items.size() == 7) {
            run.lines.push_back(items[0] + "," + items[1] + "," + items[2] + "," + items[3] + "," +
                                items[4] + "," + items[5] + "," + items[6]);
        }
    }
    return run;
}

struct ColumnCase {
    const char* what;
    std::vector<Cell> med;
    std::vector<std::string> expected; // error lines of t2m___Med
};

TEST(Variabilitaetspruefung, LimitsAreStrictAndPlausibilityComesBeforeVariability) {
    // Each case writes t2m___Med alone and checks every record. For 20, 30.5, 30.5 the change from
    // record 1 to record 2 is 10.5, above 10, so record 1 fails with kind 1. For -999, 50, 50 the
    // first value is tested as 50, so record 1 fails the upper limit even though its line shows
    // -999.
    const ColumnCase cases[] = {
        {"change equal to V passes", {20.0, 30.0, 30.0}, {}},
        {"change above V fails on the first record",
         {20.0, 30.5, 30.5},
         {"t2m___Med,1,20,-37,43,10,1"}},
        {"-999 passes the lower limit", {0.0, -999.0, 0.0}, {}},
        {"below L fails, the last record compared with itself",
         {-40.0, -40.0},
         {"t2m___Med,1,-40,-37,43,10,2", "t2m___Med,2,-40,-37,43,10,2"}},
        {"U itself passes", {43.0, 43.0}, {}},
        {"above U fails",
         {43.1, 43.1},
         {"t2m___Med,1,43,1,-37,43,10,2", "t2m___Med,2,43,1,-37,43,10,2"}},
        {"both errors give kind 2", {50.0, 0.0, 0.0}, {"t2m___Med,1,50,-37,43,10,2"}},
        {"a missing neighbour never gives a variability error",
         {20.0, -999.0, 35.0, std::string("#NV"), 20.0},
         {}},
        {"first record's missing value replaced by the second's",
         {-999.0, 50.0, 50.0},
         {"t2m___Med,1,-999,-37,43,10,2", "t2m___Med,2,50,-37,43,10,2",
          "t2m___Med,3,50,-37,43,10,2"}},
        {"first record replaced: compared with itself",
         {std::string("#NV"), 20.0, 35.0},
         {"t2m___Med,2,20,-37,43,10,1"}},
        {"12.5 is written with the decimal comma", {12.5, 25.0}, {"t2m___Med,1,12,5,-37,43,10,1"}},
    };
    for (const auto& c : cases) {
        QcStation station({"", "", kT2m});
        station.writeRaw({{"t2m___Med", c.med}}, static_cast<long long>(c.med.size()));
        const TestRun run = runTest(station, 1, static_cast<long long>(c.med.size()));
        const std::vector<std::string>& expected = c.expected;
        EXPECT_EQ(run.lines, expected) << c.what;
        // errorCount equals the number of lines written, and errorsFound is true exactly when
        // there is at least one.
        EXPECT_EQ(run.result.errorCount, static_cast<int>(expected.size())) << c.what;
        EXPECT_EQ(run.result.errorsFound, !expected.empty()) << c.what;
    }
}

TEST(Variabilitaetspruefung, MissingValueOutsideTheFirstRecordIsUsedUnchanged) {
    QcStation station({"", "", kT2m});
    station.writeRaw({{"t2m___Med", {20.0, 20.0, -999.0, 20.0}}}, 4);
    // Record 3's -999 is tested as it stands: it passes the lower limit, and neither comparison
    // with it gives a change error.
    EXPECT_TRUE(runTest(station, 1, 4).lines.empty());
}

TEST(Variabilitaetspruefung, CountFieldIsLeftOutAndOneCheckedItemTestsTheWholeChannel) {
    QcStation station({"", "", kT2m});
    // t2m___Anz lies above the upper limit yet gets no line, so that field is not tested. For Min,
    // 50 fails the limit (kind 2); for Max, 0 to 50 is a change error (kind 1) and the 50 then
    // fails the limit.
    station.writeRaw(
        {{"t2m___Min", {50.0, 0.0}}, {"t2m___Max", {0.0, 50.0}}, {"t2m___Anz", {1000.0, 1000.0}}},
        2);
    const std::vector<std::string> expected = {
        "t2m___Min,1,50,-37,43,10,2", "t2m___Max,1,0,-37,43,10,1", "t2m___Max,2,50,-37,43,10,2"};
    EXPECT_EQ(runTest(station, 1, 2).lines, expected);
    // Ticking only t2m___Med, a field the table does not even hold, still tests every field of the
    // channel.
    EXPECT_EQ(runTest(station, 1, 2, {"t2m___Med"}).lines, expected);
}

TEST(Variabilitaetspruefung, NoCheckedItemOfTheChannelTestsNothing) {
    QcStation station({"", "", kT2m});
    station.writeRaw({{"t2m___Med", {50.0, 50.0}}}, 2);
    Table raw;
    raw.open(station.rawFile());
    AttributeList attributes = station.attributes();
    MesswertListe liste;
    liste.FuelleMesswerte(raw.fieldNames(), attributes);
    // After LoeschenButton1Click no item of the channel is checked, so nothing is tested.
    liste.LoeschenButton1Click();
    TLogFile protocol(station.home() / "velmoclc.log", true, 1000);
    PruefAuftrag auftrag{station.home(), 1, 2, &liste.items(), {}};
    EXPECT_FALSE(Variabilitaetspruefung(raw, auftrag, protocol).errorsFound);
}

TEST(Variabilitaetspruefung, TwoEntriesWithTheSameCodeTestTwiceInEntryOrder) {
    QcStation station({"", "", kT2m, qkEntry("t2m  ", 0, 20, 5)});
    station.writeRaw({{"t2m___Med", {10.0, 30.0}}, {"t2m___Max", {-5.0, -5.0}}}, 2);
    // Under entry 4's narrower numbers (0, 20, 5), record 1's change of 20 fails again, and both
    // 30 and -5 fail its limits. All lines of entry 3 come before those of entry 4.
    const std::vector<std::string> expected = {
        "t2m___Med,1,10,-37,43,10,1",                         // entry 3
        "t2m___Med,1,10,0,20,5,1", "t2m___Med,2,30,0,20,5,2", // entry 4, field order
        "t2m___Max,1,-5,0,20,5,2", "t2m___Max,2,-5,0,20,5,2"};
    EXPECT_EQ(runTest(station, 1, 2).lines, expected);
}

TEST(Variabilitaetspruefung, SameLineTwiceInARowIsWrittenOnceAndCountedOnce) {
    QcStation station({"", "", kT2m, kT2m});
    station.writeRaw({{"t2m___Max", {0.0, 50.0}}}, 2);
    // Both entries produce the same line for record 2, whose 50 fails the limit; it is written
    // once and counted once.
    const TestRun run = runTest(station, 2, 2);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"t2m___Max,2,50,-37,43,10,2"}));
    EXPECT_EQ(run.result.errorCount, 1);
    EXPECT_TRUE(run.result.errorsFound);
}

TEST(Variabilitaetspruefung, PeriodEndsAtTheEndRecordWhichIsComparedWithTheNextRecord) {
    QcStation station({"", "", kT2m});
    station.writeRaw({{"t2m___Med", {0.0, 0.0, 0.0, 50.0, 50.0}}}, 5);
    // Range 1..2 compares record 2 with record 3 (0 to 0) and finds nothing. Range 1..3 compares
    // record 3 with record 4, which lies outside the range, and fails it. In range 5..5, record 5
    // has no next record, so only its limit fails.
    EXPECT_EQ(runTest(station, 1, 2).lines, std::vector<std::string>{});
    EXPECT_EQ(runTest(station, 1, 3).lines,
              (std::vector<std::string>{"t2m___Med,3,0,-37,43,10,1"}));
    EXPECT_EQ(runTest(station, 5, 5).lines,
              (std::vector<std::string>{"t2m___Med,5,50,-37,43,10,2"}));
}

TEST(Variabilitaetspruefung, MalformedEntryEndsTheTestAfterTheEntriesBeforeIt) {
    // The first string has text where a number stands; the second has fewer items. Both follow the
    // good entry 3.
    for (const std::string& bad : {std::string("\"\"t2m  \",\"x\",\"43\",\"10\",\"0\"\""),
                                   std::string("\"\"t2m  \",\"-37\",\"43\"\"")}) {
        QcStation station({"", "", kT2m, bad});
        station.writeRaw({{"t2m___Med", {50.0, 50.0}}}, 2);
        EXPECT_THROW(runTest(station, 1, 2), Failure) << bad;
        const auto lines = readLatestRun(station.home(), 10);
        EXPECT_EQ(lines.size(), 2u) << bad; // entry 3's two errors, and no end line
        const std::string bytes = testing::readBytes(station.home() / "Error.log");
        EXPECT_EQ(bytes.find("Ende"), std::string::npos) << bad;
    }
}

TEST(Variabilitaetspruefung, ValueThatIsNoNumberIsAFailureNamingIt) {
    QcStation station({"", "", kT2m});
    station.writeRaw({{"t2m___Med", {1.0, 2.0}}}, 2);
    // Another program wrote a text into the number field.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(station.rawFile().c_str(), &db), SQLITE_OK);
    // Writes the text straight into row 2 of table roh through sqlite, which stores it as given.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE roh SET t2m___Med='kaputt' WHERE rowid=2", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    try {
        runTest(station, 1, 2);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("kaputt"), std::string::npos);
        EXPECT_NE(std::string(failure.what()).find("t2m___Med"), std::string::npos);
    }
}

} // namespace
} // namespace velmo
