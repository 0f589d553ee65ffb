/*
 * Tests Table against a raw table with the channels t2m and nied, holding 144 ten-minute records
 * from 1 May 00:10 to 2 May 00:00. Record r holds r-1 as t2m___Med and r-0.5 as nied__Max. The
 * tests cover the field list read at opening, cursor moves and their bof/eof flags, exact key
 * search, edit/post/cancel, appends sorting into key order, missing readings, key texts, added
 * columns and removal. A last group builds files with Table::create or raw SQL and checks that the
 * walk follows key time rather than text or write order. Misuse is expected to throw Failure.
 */
#include "common/failure.h"
#include "db/table.h"
#include "db_fixture.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::TempDir;

// Every fixture stamp falls in May 2001, so only day, hour and minute vary.
DateTime at(int day, int hour, int minute) {
    return makeDateTime(2001, 5, day, hour, minute);
}

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = dir / "db0005.db";
        // From 00:10 to 00:00 next day every 10 minutes gives 144 stamps; record 72 is 00:10 plus
        // 710 minutes, which is 12:00.
        testing::makeRawTable(file, {"t2m  ", "nied "},
                              testing::stampsEvery(at(1, 0, 10), at(2, 0, 0), 10));
        table.open(file);
    }
    TempDir dir;
    std::filesystem::path file;
    Table table;
};

TEST_F(TableTest, OpensTheTableNamedAfterTheFileWithItsFields) {
    EXPECT_TRUE(table.isOpen());
    EXPECT_EQ(table.tableName(), "db0005");
    EXPECT_EQ(table.currentIndex(), "Zeit");
    // Nine fields means the key plus four per channel, so the nied fields start at index 5.
    EXPECT_EQ(table.fieldCount(), 9);
    EXPECT_EQ(table.fieldName(0), "Zeit");
    EXPECT_EQ(table.fieldName(5), "nied__Min");
    // Lookup ignores case ("T2M___med" finds 2), but an unknown name such as "t2m___Mean" throws.
    EXPECT_EQ(table.fieldIndex("T2M___med"), 2);
    EXPECT_EQ(table.fieldType(4), FieldType::Integer);
    EXPECT_EQ(table.recordCount(), 144);
    EXPECT_EQ(table.recordNumber(), 1);
    EXPECT_THROW(table.fieldIndex("t2m___Mean"), Failure);
    // Only the key field can be the current index, and its name also matches in any case.
    EXPECT_NO_THROW(table.setCurrentIndex("zeit"));
    EXPECT_THROW(table.setCurrentIndex("t2m___Med"), Failure);
}

TEST_F(TableTest, MovesByRecordNumberInKeyOrder) {
    table.last();
    EXPECT_EQ(table.recordNumber(), 144);
    EXPECT_EQ(table.currentKey(), at(2, 0, 0));
    // last() sets eof at once, while reaching record 144 by next() does not (see the next test).
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.asReal("t2m___Med"), 143.0);
    table.setRecordNumber(72);
    EXPECT_EQ(table.currentKey(), at(1, 12, 0));
    EXPECT_EQ(table.asReal(2), 71.0);
    // From 72 this gives 62; prior() then gives 61, whose median is 60.
    table.moveBy(-10);
    EXPECT_EQ(table.recordNumber(), 62);
    table.prior();
    EXPECT_EQ(table.asReal(2), 60.0);
    table.first();
    EXPECT_TRUE(table.bof());
    EXPECT_EQ(table.asReal(2), 0.0);
    // prior() on the first record keeps record 1 and bof.
    table.prior();
    EXPECT_TRUE(table.bof());
    EXPECT_EQ(table.recordNumber(), 1);
}

TEST_F(TableTest, NextAtTheLastRecordReportsTheEndAndStays) {
    table.setRecordNumber(143);
    table.next();
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(table.recordNumber(), 144);
    table.next();
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.recordNumber(), 144);
    // Moving past the end keeps the cursor on record 144 with its values.
    table.moveBy(5);
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.asReal(2), 143.0);
}

TEST_F(TableTest, SequentialWalkReadsEveryRecordInOrder) {
    // Mixing the walk with jumps back and short skips must give the values of the record at
    // each position, whether read through the stream or one by one.
    double expected = 0;
    table.first();
    while (!table.eof()) {
        ASSERT_EQ(table.asReal(2), expected) << table.recordNumber();
        ASSERT_EQ(table.asReal("nied__Max"), expected + 0.5);
        // At record 50 the cursor jumps back to 20 and then 30, so each of these reads must give
        // that record's own value.
        if (table.recordNumber() == 50) {
            table.setRecordNumber(20); // back: read directly, then streamed again
            expected = 19;
            table.setRecordNumber(30);
            expected = 29;
            ASSERT_EQ(table.asReal(2), expected);
        }
        // The step is 3 from multiples of 7, for example 7 to 10, which skips records 8 and 9.
        table.moveBy(table.recordNumber() % 7 == 0 ? 3 : 1);
        expected = static_cast<double>(table.recordNumber() - 1);
        // A step that lands on 144 without eof leaves one more pass to check record 144 before
        // next() reports the end.
        if (table.recordNumber() == 144 && table.eof()) {
            break;
        }
    }
    EXPECT_EQ(table.asReal(2), 143.0);
}

TEST_F(TableTest, FindsExactKeys) {
    EXPECT_TRUE(table.findKey(at(1, 12, 0)));
    EXPECT_EQ(table.recordNumber(), 72);
    // A failed search leaves the cursor where it was.
    EXPECT_FALSE(table.findKey(at(1, 12, 5)));
    EXPECT_EQ(table.recordNumber(), 72);
    // 1 May 00:00 precedes the first key, 00:10.
    EXPECT_FALSE(table.findKey(at(1, 0, 0)));
}

TEST_F(TableTest, EditedValuesArePostedAndSurviveReopening) {
    table.setRecordNumber(10);
    table.edit();
    table.setReal(table.fieldIndex("t2m___Med"), 12.5);
    // setText takes a decimal comma: "3,25" is stored as 3.25, and editText gives it back as
    // "3,25".
    table.setText(table.fieldIndex("t2m___Min"), "3,25");
    EXPECT_EQ(table.asReal(2), 12.5); // the edit buffer
    table.post();
    table.close();
    table.open(file);
    table.setRecordNumber(10);
    EXPECT_EQ(table.asReal("t2m___Med"), 12.5);
    EXPECT_EQ(table.asReal("t2m___Min"), 3.25);
    EXPECT_EQ(table.editText(table.fieldIndex("t2m___Min")), "3,25");
    // Fields that were not edited keep their generated values; t2m___Max of record 10 is 9.5.
    EXPECT_EQ(table.asReal("t2m___Max"), 9.5);
}

TEST_F(TableTest, SettingAValueOutsideEditModeIsRefused) {
    // A setter before edit() throws; in edit mode, text that is not a number also throws.
    EXPECT_THROW(table.setReal(2, 1.0), Failure);
    table.edit();
    EXPECT_THROW(table.setText(2, "zwölf"), Failure);
    table.cancel();
    EXPECT_EQ(table.asReal(2), 0.0);
}

TEST_F(TableTest, AppendedRecordsTakeTheirPlaceInKeyOrder) {
    table.append();
    // A key before every other key makes the appended record record 1, which shifts the old
    // records up by one.
    table.setDateTime(0, at(1, 0, 0)); // before the first record
    table.setReal(2, -5.0);
    table.post();
    EXPECT_EQ(table.recordNumber(), 1);
    EXPECT_EQ(table.recordCount(), 145);
    table.append();
    // The key can be given as text in day.month.year form; 2 May 00:10 sorts last, so it becomes
    // record 146.
    table.setText(0, "02.05.2001 00:10");
    table.post();
    EXPECT_EQ(table.recordNumber(), 146);
    // A field never set has an empty edit text and reads as -999.
    EXPECT_EQ(table.editText(2), ""); // no value
    EXPECT_EQ(table.asReal(2), -999.0);
    table.setRecordNumber(2);
    EXPECT_EQ(table.currentKey(), at(1, 0, 10));
    EXPECT_EQ(table.asReal(2), 0.0);
    table.first();
    EXPECT_EQ(table.asReal(2), -5.0);
    // A duplicate key is refused by the primary index and changes nothing.
    table.append();
    table.setDateTime(0, at(1, 0, 0));
    // A duplicate key throws on post, and the count stays at 146, also after reopening.
    EXPECT_THROW(table.post(), Failure);
    table.cancel();
    EXPECT_EQ(table.recordCount(), 146);
    table.close();
    table.open(file);
    EXPECT_EQ(table.recordCount(), 146);
}

TEST_F(TableTest, MissingReadingsReadAsMinus999) {
    // '#NV' and NULL both read as -999 but keep different edit texts; '7.5' parses, while 'kaputt'
    // makes asReal throw.
    testing::execSql(file,
                     "UPDATE db0005 SET t2m___Med='#NV' WHERE Zeit='2001-05-01 00:20:00';"
                     "UPDATE db0005 SET t2m___Med=NULL WHERE Zeit='2001-05-01 00:30:00';"
                     "UPDATE db0005 SET t2m___Med='7.5' WHERE Zeit='2001-05-01 00:40:00';"
                     "UPDATE db0005 SET t2m___Med='kaputt' WHERE Zeit='2001-05-01 00:50:00';");
    // The table is reopened so that it reads the rows changed behind it by SQL.
    table.close();
    table.open(file);
    table.setRecordNumber(2);
    EXPECT_EQ(table.asReal(2), -999.0);
    EXPECT_EQ(table.editText(2), "#NV");
    table.next();
    EXPECT_EQ(table.asReal(2), -999.0);
    EXPECT_EQ(table.editText(2), "");
    table.next();
    EXPECT_EQ(table.asReal(2), 7.5);
    table.next();
    EXPECT_THROW(table.asReal(2), Failure);
}

TEST_F(TableTest, KeyTextsAndDisplayFormats) {
    table.setRecordNumber(6);
    // The edit text shows seconds, the display text drops them, and asText gives the stored ISO
    // form.
    EXPECT_EQ(table.editText(0), "01.05.2001 01:00:00");
    EXPECT_EQ(table.displayText(0), "01.05.2001 01:00");
    EXPECT_EQ(table.asText(0), "2001-05-01 01:00:00");
    EXPECT_EQ(table.asDateTime(0), at(1, 1, 0));
    table.last();
    // At midnight the edit text is the date alone.
    EXPECT_EQ(table.editText(0), "02.05.2001"); // midnight: the date alone
    table.setDisplayFormat(KeyDisplayFormat::DateOnly);
    EXPECT_EQ(table.displayText(0), "02.05.2001");
}

TEST_F(TableTest, AddsAColumn) {
    // The new column is empty in existing records, is found by name in any case, and keeps the old
    // values beside it.
    table.addColumn({"SD", FieldType::Real});
    EXPECT_EQ(table.fieldCount(), 10);
    table.setRecordNumber(3);
    EXPECT_EQ(table.editText(table.fieldIndex("sd")), "");
    table.edit();
    table.setReal(table.fieldIndex("SD"), 4.25);
    table.post();
    table.close();
    table.open(file);
    table.setRecordNumber(3);
    EXPECT_EQ(table.asReal("SD"), 4.25);
    EXPECT_EQ(table.asReal(2), 2.0);
}

TEST_F(TableTest, DeletingAnOpenTableIsRefused) {
    // remove() refuses an open table; after close() it deletes the file, so a later open() throws.
    EXPECT_THROW(Table::remove(file), Failure);
    table.close();
    Table::remove(file);
    EXPECT_FALSE(Table::exists(file));
    EXPECT_THROW(table.open(file), Failure);
}

// A file whose only table has another name opens that table; a second table in the file makes
// open() throw.
TEST(TableFile, AFileWithOneTableOfAnotherNameOpensThatTable) {
    TempDir dir;
    testing::makeRawTable(dir / "station.db", {"t2m  "}, {makeDateTime(2001, 5, 1, 0, 10)});
    std::filesystem::rename(dir / "station.db", dir / "db0005.db");
    Table table;
    table.open(dir / "db0005.db");
    EXPECT_EQ(table.tableName(), "station");
    EXPECT_EQ(table.recordCount(), 1);
    table.close();
    testing::execSql(dir / "db0005.db", "CREATE TABLE other (Zeit TIMESTAMP)");
    EXPECT_THROW(table.open(dir / "db0005.db"), Failure);
}

TEST(TableFile, AnEmptyTableHasNoRecordAndEmptyEditTexts) {
    TempDir dir;
    // Creating a table over an existing file throws.
    Table::create(dir / "db0005AUS.db",
                  {{"Datum", FieldType::Date}, {"t2m___Min", FieldType::Real}}, {"Datum"});
    EXPECT_THROW(Table::create(dir / "db0005AUS.db", {{"Datum", FieldType::Date}}, {"Datum"}),
                 Failure);
    Table table;
    table.open(dir / "db0005AUS.db");
    EXPECT_TRUE(table.isEmpty());
    // An empty table sits at record 0 with eof, has empty edit texts, and asReal throws.
    EXPECT_EQ(table.recordNumber(), 0);
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.editText(0), "");
    EXPECT_THROW(table.asReal(1), Failure);
    table.append();
    // A Date key drops the time 14:30, so the key is found again at midnight; the display format
    // then defaults to DateOnly.
    table.setDateTime(0, makeDateTime(2001, 5, 3, 14, 30)); // a date field keeps the date
    table.post();
    EXPECT_EQ(table.asText(0), "2001-05-03");
    EXPECT_EQ(table.editText(0), "03.05.2001");
    EXPECT_EQ(table.displayFormat(), KeyDisplayFormat::DateOnly);
    EXPECT_TRUE(table.findKey(makeDateTime(2001, 5, 3)));
}

TEST(TableFile, KeysInMixedTextFormsAreOrderedByTime) {
    TempDir dir;
    const auto file = dir / "db0005.db";
    Table::create(file, {{"Zeit", FieldType::DateTime}, {"t2m___Med", FieldType::Real}}, {"Zeit"});
    // Text order differs from time order: "2001-05-01 9:..." sorts after "2001-05-01 10:...".
    testing::execSql(file, "INSERT INTO db0005 VALUES ('2001-05-01 10:00:00', 10);"
                           "INSERT INTO db0005 VALUES ('2001-05-01 9:00', 9);"
                           "INSERT INTO db0005 VALUES ('2001-05-01 11:00:00', 11);"
                           "INSERT INTO db0005 VALUES ('2001-05-01T08:00:00', 8);");
    Table table;
    table.open(file);
    std::vector<double> walked;
    for (table.first(); !table.eof(); table.next()) {
        walked.push_back(table.asReal(1));
    }
    EXPECT_EQ(walked, (std::vector<double>{8, 9, 10, 11}));
    EXPECT_TRUE(table.findKey(makeDateTime(2001, 5, 1, 9)));
    EXPECT_EQ(table.asReal(1), 9.0);
}

} // namespace
} // namespace velmo

namespace velmo {
namespace {

// Walks the whole table and checks that each record's value belongs to its key.
void expectWalkMatchesKeys(Table& table, long long expectedCount) {
    // Values were written as 10*i on keys 10*i minutes after midnight, so each value equals the
    // key's minutes, and 00:05 carries 5.
    long long count = 0;
    for (table.first(); !table.eof(); table.next()) {
        ++count;
        const auto minutes = (table.currentKey() - makeDateTime(2001, 5, 1)).count() / 60;
        ASSERT_EQ(table.asReal(1), static_cast<double>(minutes)) << table.recordNumber();
        ASSERT_EQ(table.asDateTime(0), table.currentKey());
    }
    EXPECT_EQ(count, expectedCount);
}

TEST(TableWalk, FollowsTheKeysWhateverOrderTheRecordsWereWrittenIn) {
    const struct {
        // With stride 7 the order is 0, 7, …, 294, then 1, 8, …, giving all 300 indices once.
        const char* name;
        int stride; // the order of writing: every stride-th record first, then the next offset
        bool reverse;
    } cases[] = {{"ascending", 1, false}, {"descending", 1, true}, {"interleaved", 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const auto file = dir / "db0005.db";
        Table::create(file, {{"Zeit", FieldType::DateTime}, {"t2m___Med", FieldType::Real}},
                      {"Zeit"});
        std::vector<int> order;
        for (int offset = 0; offset < c.stride; ++offset) {
            for (int i = offset; i < 300; i += c.stride) {
                order.push_back(i);
            }
        }
        if (c.reverse) {
            std::reverse(order.begin(), order.end());
        }
        Table table;
        table.open(file);
        {
            // All 300 appends share one transaction, and the walk is checked both in the same
            // session and after reopening.
            auto transaction = table.transaction();
            for (int i : order) {
                table.append();
                table.setDateTime(0, makeDateTime(2001, 5, 1) + std::chrono::minutes(10 * i));
                table.setReal(1, 10 * i);
                table.post();
            }
            transaction.commit();
        }
        expectWalkMatchesKeys(table, 300);
        table.close();
        table.open(file);
        expectWalkMatchesKeys(table, 300);
        // A record written later with an early key: the walk still follows the keys.
        table.append();
        // 00:05 sorts between the first two keys although it was written last.
        table.setDateTime(0, makeDateTime(2001, 5, 1, 0, 5));
        table.setReal(1, 5);
        table.post();
        expectWalkMatchesKeys(table, 301);
    }
}

} // namespace
} // namespace velmo
