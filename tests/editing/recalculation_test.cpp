/*
 * Tests the recalculation of daily averages after edits to the raw table. Each test builds a
 * two-channel station, records edits through EditingService into `program.rawChanges`, and then
 * calls `referenceThenStale`. That helper runs the full averaging pass to get reference values and
 * overwrites every average with `kStale`. `Datenneuberechnen` then works through the change list,
 * and `expectRecomputed` checks that only the expected (day, channel) fields got their reference
 * values back. The order matters: edits come first so the reference reflects the edited raw data,
 * and staling comes just before recalculation so any field it leaves alone still shows the marker.
 */
#include "averaging/auswertung.h"
#include "averaging/averaging_fixture.h"
#include "common/messages.h"
#include "db/field_naming.h"
#include "db/navigation.h"
#include "editing/editing_service.h"
#include "editing/recalculation.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace velmo {
namespace {

using testing::may;
using testing::mayDate;
using testing::Reading;
using testing::ScriptedInteraction;
using testing::stampsEvery;
using testing::Station;

// Marker written into every average before a recalculation, so a field still holding it afterwards
// was not rewritten.
constexpr double kStale = 555.0;

Station stationOf(const std::vector<DateTime>& stamps) {
    // Builds the station with two blank-padded channel codes. Record r, column c reads v = r mod
    // 50, plus 0.5 for the second channel, as {v - 1, v, v + 1}. For example, r = 53 and c = 1
    // give v = 3.5 and the reading {2.5, 3.5, 4.5}. The mod 50 gives neighbouring days different
    // values.
    return Station({"t2m  ", "rf   "}, 10, stamps, [](std::size_t r, std::size_t c) {
        const double v = static_cast<double>(r % 50) + (c == 0 ? 0.0 : 0.5);
        return Reading{v - 1, v, v + 1};
    });
}

// Records stamped at the end of their interval: 01.05. 00:10 to 04.05. 00:00.
std::vector<DateTime> threeDays() {
    // Ten-minute stamps over three whole days, with the 24:00 record of each day stamped as the
    // next day's 00:00.
    return stampsEvery(may(1, 0, 10), may(4), 10);
}

void editRaw(Station& station, DateTime at, const std::string& field, const std::string& entry) {
    // The service edits the raw table and appends each applied edit to the station's raw change
    // list, which `Datenneuberechnen` later consumes.
    EditingService service(station.raw, station.program.rawChanges, ChangeTable::Raw);
    // Positions the raw table on the record, so the form below reads and writes that row.
    ASSERT_TRUE(station.raw.findKey(at));
    const int index = station.raw.fieldIndex(field);
    // The form is filled from the field's current contents and the first channel's attribute.
    EditForm form(service.formContents(index, station.program.attributes[0].second));
    form.setEntry(entry);
    service.applyEdit(index, form);
}

using DayField = std::pair<int, std::string>; // day of May, field

// The averages the averaging run computes from the raw table as it now stands, for the days
// of May given; afterwards every field of those records is set stale.
std::map<DayField, double> referenceThenStale(Station& station, int firstDay, int lastDay) {
    // A full averaging pass over the whole period gives the values a correct recalculation must
    // reproduce.
    ScriptedInteraction interaction;
    Auswertung(station.raw, station.averages, station.program, mayDate(firstDay), mayDate(lastDay),
               interaction);
    std::map<DayField, double> reference;
    for (int day = firstDay; day <= lastDay; ++day) {
        // A day without an averages record has nothing to compare, so it adds no reference
        // entries.
        if (gotoset(station.averages, may(day)) < 0) {
            continue;
        }
        // The record must be in edit mode before `setReal`, and `post` below stores all the stale
        // values of the day at once.
        station.averages.edit();
        for (const auto& [code, merkmal] : station.program.attributes) {
            // Every suffix of every channel is recorded and staled, so a recalculation that
            // touched too much is caught as well.
            for (const char* suffix : kSuffixes) {
                const std::string field = fieldName(code, suffix);
                reference[{day, field}] = station.averages.asReal(field);
                station.averages.setReal(station.averages.fieldIndex(field), kStale);
            }
        }
        station.averages.post();
    }
    return reference;
}

// Every (day, channel code) recomputed holds the reference, every other field stays stale.
void expectRecomputed(Station& station, const std::map<DayField, double>& reference,
                      const std::set<std::pair<int, std::string>>& recomputed) {
    for (const auto& [key, value] : reference) {
        const auto& [day, field] = key;
        // The channel code is the part before the first underscore: "t2m___Med" gives "t2m" and
        // "rf____Max" gives "rf".
        const std::string code = field.substr(0, field.find('_'));
        SCOPED_TRACE(std::to_string(day) + ".05. " + field);
        // A listed (day, code) pair must hold the reference value; any other field must still hold
        // the marker.
        const double expected = recomputed.count({day, code}) ? value : kStale;
        EXPECT_EQ(*station.average(mayDate(day), field), expected);
    }
}

// Each case positions the raw table on record r and checks the record keys at both ends of the
// window `recalculationWindow` returns. With end-of-interval stamps a day's window runs from its
// 00:10 record to the next day's 00:00. A midnight record that starts the table opens its own
// window.
TEST(RecalculationWindow, TheFirstRecordOfADayClosesTheWindowOfTheDayBefore) {
    struct Case {
        const char* name;
        std::vector<DateTime> stamps;
        DateTime r;
        DateTime start;
        DateTime end;
    };
    const Case cases[] = {
        // End-of-interval stamps 00:10 .. 24:00: both records fall into the window of 01.05.
        {"14:30", threeDays(), may(1, 14, 30), may(1, 0, 10), may(2)},
        {"24:00", threeDays(), may(2), may(1, 0, 10), may(2)},
        {"second day", threeDays(), may(2, 0, 10), may(2, 0, 10), may(3)},
        {"closes 02.05.", threeDays(), may(3), may(2, 0, 10), may(3)},
        // The table starts at midnight: that record opens the first window.
        {"first record", stampsEvery(may(1), may(3), 10), may(1), may(1), may(2)},
        {"after first", stampsEvery(may(1), may(3), 10), may(2), may(1), may(2)},
        {"midday", stampsEvery(may(1), may(3, 12), 10), may(2, 12), may(2, 0, 10), may(3)},
        // A gap of a day: the window runs on to the first record after the gap.
        {"gap",
         [] {
             // Two days of records, then nothing until 04.05., so the window of 02.05. reaches to
             // the 04.05. 00:00 record.
             auto s = stampsEvery(may(1, 0, 10), may(2, 23, 50), 10);
             const auto more = stampsEvery(may(4), may(5), 10);
             s.insert(s.end(), more.begin(), more.end());
             return s;
         }(),
         may(4), may(2, 0, 10), may(4)},
        // The day before holds only its midnight record, which closed the window before it:
        // the averaging run starts the next window at r itself.
        {"lone midnight",
         [] {
             // The data ends at 03.05. 00:00 and resumes at 05.05. 00:00, so 03.05. holds only its
             // midnight record.
             auto s = stampsEvery(may(1, 0, 10), may(3), 10);
             const auto more = stampsEvery(may(5), may(6, 12), 10);
             s.insert(s.end(), more.begin(), more.end());
             return s;
         }(),
         may(5), may(5), may(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Station station = stationOf(c.stamps);
        // The window is computed for the current record, so the cursor must first stand on r.
        station.raw.findKey(c.r);
        const DayWindow window = recalculationWindow(station.raw, station.raw.recordNumber());
        EXPECT_EQ(station.raw.keyAt(window.start), c.start);
        EXPECT_EQ(station.raw.keyAt(window.end), c.end);
    }
}

// Trailing blanks are dropped from each code before matching. "t2m___Med" therefore matches both
// "t2m" and "t2", which occurs inside it. The all-blank code shows up in no result.
TEST(ChannelsOfField, MatchByTheCodeWithoutTrailingBlanksAnywhereInTheName) {
    AttributeList attributes;
    for (const char* code : {"t2m  ", "rf   ", "t2   ", "nied ", "     "}) {
        TMerkmal merkmal;
        merkmal.code = code;
        attributes.emplace_back(code, merkmal);
    }
    using Indices = std::vector<std::size_t>;
    EXPECT_EQ(channelsOfField(attributes, "nied__Med"), Indices({3}));
    EXPECT_EQ(channelsOfField(attributes, "rf____Max"), Indices({1}));
    EXPECT_EQ(channelsOfField(attributes, "t2m___Med"), Indices({0, 2}));
    EXPECT_EQ(channelsOfField(attributes, "xyz"), Indices());
}

// Each case writes -999 at the listed stamps, then takes the reference and stales all fields. A
// single run must restore exactly the listed pairs and empty the change list. It must also show
// one progress dialog counting the change entries, and no message.
TEST(Datenneuberechnen, RecomputesExactlyTheChangedDaysOfTheChangedChannels) {
    struct Case {
        const char* name;
        std::vector<std::pair<DateTime, std::string>> edits;
        std::set<std::pair<int, std::string>> recomputed;
    };
    const Case cases[] = {
        {"two days of one channel",
         {{may(1, 14, 30), "t2m___Med"}, {may(3, 9), "t2m___Med"}},
         {{1, "t2m"}, {3, "t2m"}}},
        // A change of Max recomputes all four fields of the channel.
        {"rf Max", {{may(2, 8), "rf____Max"}}, {{2, "rf"}}},
        // The record stamped 24:00 belongs to the window of the day before.
        {"24:00", {{may(2), "t2m___Min"}}, {{1, "t2m"}}},
        {"two channels one day",
         {{may(2, 1), "t2m___Med"}, {may(2, 2), "rf____Min"}},
         {{2, "t2m"}, {2, "rf"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Station station = stationOf(threeDays());
        for (const auto& [at, field] : c.edits) {
            editRaw(station, at, field, "-999");
        }
        const auto reference = referenceThenStale(station, 1, 3);
        ScriptedInteraction interaction;
        EXPECT_EQ(Datenneuberechnen(station.raw, station.averages, station.program, interaction),
                  RecalculationEnd::Completed);
        EXPECT_TRUE(station.program.rawChanges.empty());
        expectRecomputed(station, reference, c.recomputed);
        ASSERT_EQ(interaction.progress().size(), 1u);
        EXPECT_EQ(interaction.progress()[0].caption, msg::kAnimateCaption);
        // The progress maximum is the number of change entries, not of days or channels. The first
        // case has two entries for two days.
        EXPECT_EQ(interaction.progress()[0].maximum, static_cast<long long>(c.edits.size()));
        EXPECT_TRUE(interaction.progress()[0].ended);
        EXPECT_TRUE(interaction.shown().empty());
    }
}

// After three edits, undo of entry 0 removes the edit of 01.05., so only two entries remain and
// the first is now the one that wrote "2".
TEST(Datenneuberechnen, AfterUndoOfTheFirstOfThreeOnlyTheOtherTwoAreRecomputed) {
    Station station = stationOf(threeDays());
    editRaw(station, may(1, 5), "t2m___Med", "1");
    editRaw(station, may(2, 5), "t2m___Med", "2");
    editRaw(station, may(3, 5), "t2m___Med", "3");
    ScriptedInteraction interaction;
    EditingService service(station.raw, station.program.rawChanges, ChangeTable::Raw);
    ASSERT_TRUE(service.undo(0, interaction));
    ASSERT_EQ(station.program.rawChanges.size(), 2u);
    EXPECT_EQ(station.program.rawChanges[0].second.newValue, "2");

    const auto reference = referenceThenStale(station, 1, 3);
    Datenneuberechnen(station.raw, station.averages, station.program, interaction);
    expectRecomputed(station, reference, {{2, "t2m"}, {3, "t2m"}});
    // Only the two remaining entries are counted.
    EXPECT_EQ(interaction.progress().back().maximum, 2);
}

// The change list is copied before the run so that the cancelled run can be shown to keep each
// entry.
TEST(Datenneuberechnen, CancelStopsBeforeTheNextEntryAndKeepsEveryEntry) {
    Station station = stationOf(threeDays());
    editRaw(station, may(1, 5), "t2m___Med", "1");
    editRaw(station, may(2, 5), "t2m___Med", "2");
    editRaw(station, may(3, 5), "t2m___Med", "3");
    const ChangeList before = station.program.rawChanges;
    const auto reference = referenceThenStale(station, 1, 3);

    ScriptedInteraction interaction;
    // Cancellation takes effect between entries, so the entry already started finishes and day 1
    // is recomputed.
    interaction.cancelAfter(1); // the first entry runs, the second is not started
    EXPECT_EQ(Datenneuberechnen(station.raw, station.averages, station.program, interaction),
              RecalculationEnd::Cancelled);
    expectRecomputed(station, reference, {{1, "t2m"}});
    ASSERT_EQ(station.program.rawChanges.size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
        // The entries are compared by time stamp to show that both their order and their content
        // are kept.
        EXPECT_EQ(station.program.rawChanges[k].second.timeStamp, before[k].second.timeStamp);
    }
    EXPECT_TRUE(interaction.progress().back().ended);

    // A later recalculation repeats them all.
    ScriptedInteraction again;
    // The raw table is unchanged, so the earlier reference still applies and all three days must
    // now match it.
    EXPECT_EQ(Datenneuberechnen(station.raw, station.averages, station.program, again),
              RecalculationEnd::Completed);
    expectRecomputed(station, reference, {{1, "t2m"}, {2, "t2m"}, {3, "t2m"}});
}

// An entry whose stamp has no raw record is put at the front of the list. The run must skip it
// with one message, recompute only the real edit's day, and still clear the whole list.
TEST(Datenneuberechnen, AnEntryWhoseRecordIsGoneIsSkippedAndNamed) {
    Station station = stationOf(threeDays());
    editRaw(station, may(2, 5), "t2m___Med", "2");
    // The first raw record's stamp is what GotoDateTime falls back to: nothing of 01.05. may
    // be recomputed for the missing one.
    station.program.rawChanges.insert(
        station.program.rawChanges.begin(),
        {"t2m___Med", {"07.07.2007 10:00:00", "t2m___Med", "5", "6"}});
    const auto reference = referenceThenStale(station, 1, 3);

    ScriptedInteraction interaction;
    EXPECT_EQ(Datenneuberechnen(station.raw, station.averages, station.program, interaction),
              RecalculationEnd::Completed);
    expectRecomputed(station, reference, {{2, "t2m"}});
    ASSERT_EQ(interaction.shown().size(), 1u);
    EXPECT_EQ(interaction.shown()[0].text,
              fillIn(msg::kRecalculationRecordMissing, {"07.07.2007 10:00:00  t2m___Med"}));
    EXPECT_TRUE(station.program.rawChanges.empty());
}

// With no change entries the run returns before opening progress, and the averages table stays
// empty because no averaging pass ran here.
TEST(Datenneuberechnen, AnEmptyListDoesNothing) {
    Station station = stationOf(threeDays());
    ScriptedInteraction interaction;
    EXPECT_EQ(Datenneuberechnen(station.raw, station.averages, station.program, interaction),
              RecalculationEnd::NothingToDo);
    EXPECT_TRUE(interaction.progress().empty());
    EXPECT_EQ(station.averages.recordCount(), 0);
}

// The edit of 02.05. is listed before the one of 01.05., so the last window processed is that of
// 01.05. It ends at the record stamped 02.05. 00:00.
TEST(Datenneuberechnen, LeavesTheRawTableOnTheEndOfTheLastWindow) {
    Station station = stationOf(threeDays());
    editRaw(station, may(2, 5), "t2m___Med", "2");
    editRaw(station, may(1, 5), "t2m___Med", "1");
    ScriptedInteraction interaction;
    Datenneuberechnen(station.raw, station.averages, station.program, interaction);
    EXPECT_EQ(station.raw.currentKey(), may(2));
}

} // namespace
} // namespace velmo
