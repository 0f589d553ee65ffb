/*
 * Exercises EditingService on raw and averaged tables: building the form contents for the current
 * record, writing an accepted edit and recording it in the change list, undo, and the handling of
 * failed writes and vanished records. The Station fixture holds the tables and the program's
 * change lists. editRaw positions the raw table with findKey before it builds the form, because
 * formContents and applyEdit act on the current record. Undo takes an index into the change list,
 * looks up that entry's record by its time stamp, writes back the old value and drops the entry.
 */
#include "averaging/auswertung.h"
#include "averaging/averaging_fixture.h"
#include "common/failure.h"
#include "common/messages.h"
#include "db/field_value.h"
#include "db/navigation.h"
#include "editing/editing_service.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::may;
using testing::mayDate;
using testing::Reading;
using testing::ScriptedInteraction;
using testing::stampsEvery;
using testing::Station;

// Two days of 10-minute records, 01.05. 00:00 to 03.05. 00:00; Med = record index (+ 0.25 for
// rf). Ranges: t2m -40 to 50, rf 0 to 100.
Station twoDays() {
    // Records come every 10 minutes, so 01.05. 14:30 is index 14*6+3 = 87 and 02.05. 00:00 is
    // index 144; each Reading holds Min, Med and Max as v-1, v and v+1.
    return Station({"t2m  ", "rf   "}, 10, stampsEvery(may(1), may(3), 10),
                   [](std::size_t r, std::size_t c) {
                       const double v = static_cast<double>(r) + (c == 0 ? 0.0 : 0.25);
                       return Reading{v - 1, v, v + 1};
                   });
}

// Attribute 0 is t2m and attribute 1 is rf, in the order given to the Station.
void setRanges(Station& station) {
    station.program.attributes[0].second.rangeMin = -40;
    station.program.attributes[0].second.rangeMax = 50;
    station.program.attributes[1].second.rangeMin = 0;
    station.program.attributes[1].second.rangeMax = 100;
}

// The edit of one field of the raw record stamped `at`, as the dialog would accept it.
void editRaw(EditingService& service, Station& station, DateTime at, const std::string& field,
             const std::string& entry) {
    // An ASSERT inside a void helper only leaves the helper, so the calling test goes on even when
    // the record is missing.
    ASSERT_TRUE(station.raw.findKey(at));
    const int index = station.raw.fieldIndex(field);
    // formContents reads the current record, so the findKey above must come first.
    EditForm form(service.formContents(index, station.program.attributes[0].second));
    form.setEntry(entry);
    service.applyEdit(index, form);
}

double rawValue(Station& station, DateTime at, const std::string& field) {
    EXPECT_TRUE(station.raw.findKey(at));
    return station.raw.asReal(field);
}

TEST(EditingService, FormContentsOfARawRecord) {
    Station station = twoDays();
    setRanges(station);
    EditingService service(station.raw, station.program.rawChanges, ChangeTable::Raw);
    struct Case {
        DateTime at;
        std::string recordOf;
        std::string oldValue;
    };
    // A time stamp at midnight is shown as the date alone.
    for (const Case& c :
         {Case{may(1, 14, 30), "01.05.2001 14:30:00", "87"}, Case{may(2), "02.05.2001", "144"}}) {
        ASSERT_TRUE(station.raw.findKey(c.at));
        const EditFormContents contents = service.formContents(
            station.raw.fieldIndex("rf____Med"), station.program.attributes[1].second);
        EXPECT_EQ(contents.source, (station.dir / "db0005.db").string());
        EXPECT_EQ(contents.recordOf, c.recordOf);
        EXPECT_EQ(contents.fieldName, "rf____Med");
        EXPECT_EQ(contents.minimum, "0");
        EXPECT_EQ(contents.maximum, "100");
        // rf carries the extra 0.25, so record 87 shows "87,25", with the decimal comma the form
        // expects.
        EXPECT_EQ(contents.oldValue, c.oldValue + ",25");
    }
}

TEST(EditingService, AnAcceptedEditIsRecordedAndWritten) {
    Station station = twoDays();
    EditingService service(station.raw, station.program.rawChanges, ChangeTable::Raw);
    editRaw(service, station, may(1, 14, 30), "t2m___Med", "12,5");
    // An unchanged value is still written and recorded, with equal old and new value.
    editRaw(service, station, may(2), "t2m___Med", "144");

    const ChangeList& changes = station.program.rawChanges;
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].first, "t2m___Med");
    EXPECT_EQ(changes[0].second.timeStamp, "01.05.2001 14:30:00");
    EXPECT_EQ(changes[0].second.fieldName, "t2m___Med");
    // The old value is the record index 87, since the Med of each record equals its index.
    EXPECT_EQ(changes[0].second.oldValue, "87");
    EXPECT_EQ(changes[0].second.newValue, "12,5");
    EXPECT_EQ(changes[1].second.timeStamp, "02.05.2001");
    EXPECT_EQ(changes[1].second.oldValue, "144");
    EXPECT_EQ(changes[1].second.newValue, "144");
    EXPECT_EQ(rawValue(station, may(1, 14, 30), "t2m___Med"), 12.5);
    EXPECT_EQ(rawValue(station, may(2), "t2m___Med"), 144.0);
    // The other records and fields are untouched.
    EXPECT_EQ(rawValue(station, may(1, 14, 20), "t2m___Med"), 86.0);
    EXPECT_EQ(rawValue(station, may(1, 14, 30), "t2m___Min"), 86.0);
}

TEST(EditingService, ALongFieldNameIsCutInTheEntryButUndoFindsTheField) {
    Station station = twoDays();
    const std::string name = "t2m___Med_korrigiert1"; // 21 characters
    // The added column starts with no value in any record; that null is what undo has to restore.
    station.raw.addColumn({name, FieldType::Real});
    EditingService service(station.raw, station.program.rawChanges, ChangeTable::Raw);
    editRaw(service, station, may(1, 1, 0), name, "7");
    ASSERT_EQ(station.program.rawChanges.size(), 1u);
    // The name stored in the change entry is cut to its first 20 characters, yet undo still writes
    // the full 21-character field.
    EXPECT_EQ(station.program.rawChanges[0].second.fieldName, "t2m___Med_korrigiert");
    EXPECT_EQ(rawValue(station, may(1, 1, 0), name), 7.0);

    ScriptedInteraction interaction;
    ASSERT_TRUE(service.undo(0, interaction));
    EXPECT_TRUE(isNull(station.raw.value(station.raw.fieldIndex(name))));
    EXPECT_TRUE(station.program.rawChanges.empty());
}

TEST(EditingService, UndoOfAnAveragesEditAfterMovingToAnotherDay) {
    Station station({"t2m  "}, 10,
                    stampsEvery(makeDateTime(2001, 3, 1, 0, 10), makeDateTime(2001, 3, 10), 10),
                    [](std::size_t r, std::size_t) {
                        // Med cycles through r % 7, which gives the days different averages, so an
                        // undo that wrote the wrong day would show.
                        return Reading{1, static_cast<double>(r % 7), 9};
                    });
    ScriptedInteraction interaction;
    Auswertung(station.raw, station.averages, station.program, makeDate(2001, 3, 1),
               makeDate(2001, 3, 9), interaction);
    auto valueOn = [&](unsigned day) {
        EXPECT_GE(gotoset(station.averages, makeDateTime(2001, 3, day)), 1);
        return station.averages.asText(station.averages.fieldIndex("t2m___Med"));
    };
    const std::string before5 = valueOn(5);
    const std::string before6 = valueOn(6);

    EditingService service(station.averages, station.program.averageChanges, ChangeTable::Averages);
    gotoset(station.averages, makeDateTime(2001, 3, 5));
    const int field = station.averages.fieldIndex("t2m___Med");
    EditForm form(service.formContents(field, station.program.attributes[0].second));
    EXPECT_EQ(form.contents().recordOf, "05.03.2001");
    form.setEntry("-999");
    service.applyEdit(field, form);
    ASSERT_EQ(station.program.averageChanges.size(), 1u);
    EXPECT_EQ(station.program.averageChanges[0].second.timeStamp, "05.03.2001");
    EXPECT_EQ(valueOn(5), "-999");

    gotoset(station.averages, makeDateTime(2001, 3, 6));
    // Undo is called while the table sits on the next day; it finds the record by the entry's date
    // and returns the position it wrote to, which is what gotoset gives for that day.
    const auto written = service.undo(0, interaction);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, gotoset(station.averages, makeDateTime(2001, 3, 5)));
    EXPECT_EQ(valueOn(5), before5);
    EXPECT_EQ(valueOn(6), before6);
    EXPECT_TRUE(station.program.averageChanges.empty());
    EXPECT_TRUE(interaction.shown().empty());
}

TEST(EditingService, UndoOfTheOlderOfTwoEditsOfOneCellWritesItsOldValue) {
    Station station = twoDays();
    EditingService service(station.raw, station.program.rawChanges, ChangeTable::Raw);
    // Both edits hit the record at 10:00, index 60, so the older entry's old value is 60.
    editRaw(service, station, may(1, 10), "t2m___Med", "1");
    editRaw(service, station, may(1, 10), "t2m___Med", "2");
    ScriptedInteraction interaction;
    // Undo of entry 0 writes that entry's own old value, 60, rather than the value the later edit
    // replaced, and leaves the later entry in the list.
    ASSERT_TRUE(service.undo(0, interaction));
    EXPECT_EQ(rawValue(station, may(1, 10), "t2m___Med"), 60.0);
    ASSERT_EQ(station.program.rawChanges.size(), 1u);
    EXPECT_EQ(station.program.rawChanges[0].second.newValue, "2");
}

TEST(EditingService, AnEntryWhoseRecordIsGoneIsSkippedAndNamed) {
    // Raw: GotoDateTime answers record 1 for a missing stamp; averages: gotoset answers -1.
    for (ChangeTable kind : {ChangeTable::Raw, ChangeTable::Averages}) {
        SCOPED_TRACE(kind == ChangeTable::Raw ? "raw" : "averages");
        Station station = twoDays();
        ScriptedInteraction interaction;
        Auswertung(station.raw, station.averages, station.program, mayDate(1), mayDate(2),
                   interaction);
        Table& table = kind == ChangeTable::Raw ? station.raw : station.averages;
        ChangeList& changes =
            kind == ChangeTable::Raw ? station.program.rawChanges : station.program.averageChanges;
        const std::string stamp = kind == ChangeTable::Raw ? "07.07.2007 10:00:00" : "07.07.2007";
        // A change entry whose time stamp matches no record in either table.
        changes.push_back({"t2m___Med", {stamp, "t2m___Med", "5", "6"}});
        table.first();
        const std::string firstBefore = table.asText(table.fieldIndex("t2m___Med"));

        EditingService service(table, changes, kind);
        // Undo refuses the entry, names its stamp, field and both values in the message, keeps it
        // in the list and leaves the first record as it was.
        EXPECT_FALSE(service.undo(0, interaction));
        ASSERT_EQ(interaction.shown().size(), 1u);
        EXPECT_EQ(interaction.shown()[0].text,
                  fillIn(msg::kUndoRecordMissing, {stamp, "t2m___Med", "5", "6"}));
        EXPECT_EQ(changes.size(), 1u);
        table.first();
        EXPECT_EQ(table.asText(table.fieldIndex("t2m___Med")), firstBefore);
    }
}

TEST(EditingService, AFailedWriteKeepsTheEntryAndLeavesEditMode) {
    Station station = twoDays();
    EditingService service(station.raw, station.program.rawChanges, ChangeTable::Raw);
    ASSERT_TRUE(station.raw.findKey(may(1, 1)));
    const int field = station.raw.fieldIndex("t2m___Med");
    EditForm form(service.formContents(field, station.program.attributes[0].second));
    // "kein Wert" is no number, so the write throws.
    form.setEntry("kein Wert");
    EXPECT_THROW(service.applyEdit(field, form), Failure);
    // The change entry stays in the list after the failed write, while the table is back in browse
    // mode and still holds 6, the Med of record 6 at 01:00.
    EXPECT_EQ(station.program.rawChanges.size(), 1u);
    EXPECT_EQ(station.raw.state(), Table::State::Browse);
    EXPECT_EQ(rawValue(station, may(1, 1), "t2m___Med"), 6.0);
}

} // namespace
} // namespace velmo
