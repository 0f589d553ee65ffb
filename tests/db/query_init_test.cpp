/*
 * Tests for setting up the view query over the raw table (InitQueryRoh) and over the averages
 * table (InitQueryMittel). Each returns Opened, NoRecords, or EndProgram after a single OK
 * warning. The query covers the whole period of the table through its Start and ende parameters.
 * Parameter names are matched without regard to letter case.
 */
#include "db/query_init.h"
#include "db_fixture.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::ScriptedInteraction;
using testing::TempDir;

DateTime may(int day, int hour = 0, int minute = 0) {
    return makeDateTime(2001, 5, day, hour, minute);
}

// The cursor is put on record 100 first, to show that InitQueryRoh moves it back to record 1.
// Start and ende are set to the first and last keys.
TEST(InitQueryRoh, QueriesEveryFieldOverTheWholePeriod) {
    TempDir dir;
    testing::makeRawTable(dir / "db0005.db", {"t2m  ", "nied "},
                          testing::stampsEvery(may(1, 0, 10), may(3), 10));
    Table raw;
    raw.open(dir / "db0005.db");
    raw.setRecordNumber(100);
    ViewQuery query;
    ScriptedInteraction ui;
    ASSERT_EQ(InitQueryRoh(raw, query, ui), QueryStart::Opened);
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_EQ(raw.recordNumber(), 1);
    EXPECT_EQ(query.param("START"), may(1, 0, 10));
    EXPECT_EQ(query.param("ende"), may(3));
    EXPECT_EQ(query.lines(),
              (std::vector<std::string>{
                  "select distinct d.Zeit,d.t2m___Min,d.t2m___Med,d.t2m___Max,"
                  "d.t2m___Anz,d.nied__Min,d.nied__Med,d.nied__Max,d.nied__Anz",
                  "from \"db0005\" d", "where", "(Zeit>=:Start) and (Zeit<=:ende) order by Zeit"}));
    // Row k matches raw record k. Its Med is k - 1, because record i (0-based) holds Med = i.
    // fieldIndex ignores letter case. There are 9 fields: Zeit plus four for each of the two
    // channels.
    long long rows = 0;
    while (query.next()) {
        ++rows;
        ASSERT_EQ(query.asDateTime(0), raw.keyAt(rows));
        ASSERT_EQ(query.asReal(query.fieldIndex("NIED__med")), static_cast<double>(rows - 1));
    }
    EXPECT_EQ(rows, 288);
    EXPECT_EQ(query.fieldCount(), 9);
    // Read to its end, the query reads its period again after a rewind (its parameters stay).
    query.rewind();
    rows = 0;
    while (query.next()) {
        ++rows;
    }
    EXPECT_EQ(rows, 288);
}

// An empty raw table gives no period to query: the program ends after one warning, and the query
// stays closed.
TEST(InitQueryRoh, AnEmptyRawTableEndsTheProgramWithAWarning) {
    TempDir dir;
    testing::makeRawTable(dir / "db0005.db", {"t2m  "}, {});
    Table raw;
    raw.open(dir / "db0005.db");
    ViewQuery query;
    ScriptedInteraction ui;
    EXPECT_EQ(InitQueryRoh(raw, query, ui), QueryStart::EndProgram);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text,
              "Die Datenbank für die Rohdaten enthält keine verwertbaren Informationen!\n"
              "Die Datenbank wurde möglicherweise beschädigt oder zerstört!\n"
              "Programmausführung gestoppt!");
    EXPECT_EQ(ui.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ui.shown()[0].buttons, ButtonOk);
    EXPECT_FALSE(query.isOpen());
}

// With one record, Start and ende are the same stamp, and the query returns exactly that row. It
// is displayed as day.month.year hour:minute.
TEST(InitQueryRoh, ARawTableOfOneRecordHasBothParametersOnIt) {
    TempDir dir;
    testing::makeRawTable(dir / "db0005.db", {"t2m  "}, {may(7, 10, 20)});
    Table raw;
    raw.open(dir / "db0005.db");
    ViewQuery query;
    ScriptedInteraction ui;
    ASSERT_EQ(InitQueryRoh(raw, query, ui), QueryStart::Opened);
    EXPECT_EQ(query.param("start"), may(7, 10, 20));
    EXPECT_EQ(query.param("ende"), may(7, 10, 20));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.displayText(0), "07.05.2001 10:20");
    EXPECT_FALSE(query.next());
}

// SetUp creates the averages file but leaves averages closed. file is built from dir, which is
// declared earlier and so is initialised first.
class InitQueryMittelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Table::create(file, {{"Datum", FieldType::Date}, {"t2m___Med", FieldType::Real}},
                      {"Datum"});
    }
    TempDir dir;
    std::filesystem::path file = dir / "db0005AUS.db";
    Table averages;
    ViewQuery query;
    ScriptedInteraction ui;
};

// A path with no file behind it ends the program with the averages wording of the warning.
TEST_F(InitQueryMittelTest, AMissingAveragesFileEndsTheProgramWithAWarning) {
    EXPECT_EQ(InitQueryMittel(averages, dir / "db0006AUS.db", query, ui), QueryStart::EndProgram);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text,
              "Die Datenbank für die Mittelwerte enthält keine verwertbaren Informationen!\n"
              "Die Datenbank wurde möglicherweise beschädigt oder zerstört!\n"
              "Programmausführung gestoppt!");
}

// An averages table without records is left open with no query and no message. The caller can then
// go on, unlike after EndProgram.
TEST_F(InitQueryMittelTest, AnAveragesTableWithoutRecordsGetsNoQuery) {
    EXPECT_EQ(InitQueryMittel(averages, file, query, ui), QueryStart::NoRecords);
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_TRUE(averages.isOpen());
    EXPECT_FALSE(query.isOpen());
}

// Dates are stored without a time, so a period from the 10th to the 12th returns the rows of all
// three days, both end days included. Setting new parameters and calling open() reruns the query.
TEST_F(InitQueryMittelTest, DatesAreComparedAsTheKeyStoresThem) {
    averages.open(file);
    for (int day = 1; day <= 31; ++day) {
        averages.append();
        averages.setDateTime(0, may(day));
        averages.setReal(1, day);
        averages.post();
    }
    ASSERT_EQ(InitQueryMittel(averages, file, query, ui), QueryStart::Opened);
    EXPECT_EQ(averages.recordNumber(), 1);
    int rows = 0;
    while (query.next()) {
        ++rows;
    }
    EXPECT_EQ(rows, 31);
    // A period of whole days includes both end days.
    query.setParam("Start", may(10));
    query.setParam("ende", may(12));
    query.open();
    std::vector<double> days;
    while (query.next()) {
        days.push_back(query.asReal(1));
    }
    EXPECT_EQ(days, (std::vector<double>{10, 11, 12}));
}

} // namespace
} // namespace velmo
