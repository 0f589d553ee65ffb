#include "averaging/auswertung.h"
#include "averaging/mittelwerte.h"
#include "averaging_fixture.h"
#include "common/failure.h"
#include "db/field_naming.h"
#include "db/navigation.h"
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

const std::vector<std::string> kCodes = {"t2m  ", "nied ", "rf   "};

// Readings that differ per record and channel, with a missing one now and then.
Reading varied(std::size_t r, std::size_t c) {
    if ((r * 7 + c) % 23 == 0) {
        return {-999, -999, -999};
    }
    const double base = static_cast<double>((r * 37 + c * 11) % 101) / 10.0;
    return {base - 0.35, base, base + 0.55};
}

// 01.05. 00:10 .. 04.05. 00:00, stamped at the end of the interval.
std::vector<DateTime> threeDays() {
    return stampsEvery(may(1, 0, 10), may(4), 10);
}

// Every averages record as text, in key order: a picture of the whole table.
std::vector<std::string> contents(Table& averages) {
    std::vector<std::string> rows;
    for (averages.first(); !averages.eof(); averages.next()) {
        std::string row;
        for (int f = 0; f < averages.fieldCount(); ++f) {
            row += averages.editText(f) + ";";
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(AveragingRange, StartAndEndRecords) {
    // 01.05. 00:00 .. 03.05. 23:50, but no record at 03.05. 00:00.
    auto stamps = stampsEvery(may(1), may(3, 23, 50), 10);
    std::erase(stamps, may(3));
    Station station({"t2m  "}, 10, stamps, varied);
    struct Case {
        int von, bis;
        long long start, end;
    };
    for (const Case& c : {
             Case{1, 3, 1, static_cast<long long>(stamps.size())}, // bis is the last raw date
             Case{2, 1, 145, 145},                                 // 02.05. 00:00 is record 145
             Case{3, 2, 1, 1},                                     // no 03.05. 00:00: both 1
             Case{5, 4, 1, 1},                                     // beyond the table
         }) {
        const AveragingRange range = averagingRange(station.raw, mayDate(c.von), mayDate(c.bis));
        EXPECT_EQ(range.start, c.start) << c.von << ".." << c.bis;
        EXPECT_EQ(range.end, c.end) << c.von << ".." << c.bis;
    }
}

TEST(Auswertung, DayWindowsCountsAndProgress) {
    Station station(kCodes, 10, threeDays(), [](std::size_t, std::size_t) {
        return Reading{1, 2, 3};
    });
    ScriptedInteraction interaction;
    Auswertung(station.raw, station.averages, station.program, mayDate(1), mayDate(3), interaction);
    // No midnight record on 01.05.: the run starts at record 1; 03.05. is not the last raw
    // date, so it ends at 04.05. 00:00, the last record, which is never in a window.
    EXPECT_EQ(station.averages.recordCount(), 3);
    EXPECT_EQ(*station.average(mayDate(1), "t2m___Anz"), 144);
    EXPECT_EQ(*station.average(mayDate(2), "t2m___Anz"), 144);
    EXPECT_EQ(*station.average(mayDate(3), "t2m___Anz"), 143);
    EXPECT_EQ(*station.average(mayDate(3), "nied__Med"), 286.0);
    EXPECT_EQ(*station.average(mayDate(3), "rf____Med"), 2.0);

    ASSERT_EQ(interaction.progress().size(), 1u);
    const auto& progress = interaction.progress().front();
    EXPECT_EQ(progress.caption, "Berechnung läuft...");
    EXPECT_EQ(progress.maximum, 432);
    EXPECT_EQ(progress.positions, (std::vector<long long>{143, 286, 428}));
    EXPECT_TRUE(progress.ended);
}

TEST(Auswertung, FirstWindowFromMidnightHoldsBothMidnights) {
    // 01.05. 00:00 .. 03.05. 00:00; 03.05. is the last raw date, so e is the record count.
    Station station({"t2m  "}, 10, stampsEvery(may(1), may(3), 10), [](std::size_t, std::size_t) {
        return Reading{1, 2, 3};
    });
    ScriptedInteraction interaction;
    Auswertung(station.raw, station.averages, station.program, mayDate(1), mayDate(3), interaction);
    EXPECT_EQ(*station.average(mayDate(1), "t2m___Anz"), 145); // 01.05. 00:00 .. 02.05. 00:00
    EXPECT_EQ(*station.average(mayDate(2), "t2m___Anz"), 143); // 03.05. 00:00 left out
    EXPECT_EQ(station.averages.recordCount(), 2);
}

TEST(Auswertung, IsChannelAfterChannelAveragingOfEveryWindow) {
    // The run reads each window once for all channels; its records must equal those of
    // averaging each channel on its own, window after window.
    Station run(kCodes, 10, threeDays(), varied);
    run.setRawText(may(2, 12, 0), "rf____Med", "#NV");
    ScriptedInteraction interaction;
    Auswertung(run.raw, run.averages, run.program, mayDate(1), mayDate(4), interaction);

    Station single(kCodes, 10, threeDays(), varied);
    single.setRawText(may(2, 12, 0), "rf____Med", "#NV");
    for (long long p = 1; p < single.raw.recordCount();) {
        const long long q = tagsuche(single.raw, p);
        for (std::size_t i = 0; i < kCodes.size(); ++i) {
            Mittelwerte(single.raw, single.averages, single.program, p, q, i);
        }
        p = q + 1;
    }
    EXPECT_EQ(contents(run.averages), contents(single.averages));
    EXPECT_EQ(run.averages.recordCount(), 3);
}

TEST(Auswertung, MissingMidnightsAndReversedPeriods) {
    // Five days from 01.05. 00:10; 03.05. 00:00 and 05.05. 00:00 are missing.
    auto stamps = stampsEvery(may(1, 0, 10), may(6), 10);
    std::erase(stamps, may(3));
    std::erase(stamps, may(5));
    struct Case {
        const char* what;
        int von, bis;
        std::vector<int> days; // written
    };
    const Case cases[] = {
        {"von without midnight starts at record 1", 3, 3, {1, 2, 3}},
        {"day after bis without midnight: only the first window", 2, 4, {2}},
        {"both without midnight: the first window from record 1", 5, 2, {1}},
        {"bis before von: one window from the start record", 4, 2, {4}},
        {"the whole table", 1, 6, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        Station station({"t2m  "}, 10, stamps, varied);
        ScriptedInteraction interaction;
        Auswertung(station.raw, station.averages, station.program, mayDate(c.von), mayDate(c.bis),
                   interaction);
        std::vector<int> days;
        for (int day = 1; day <= 6; ++day) {
            if (station.average(mayDate(day), "t2m___Anz")) {
                days.push_back(day);
            }
        }
        EXPECT_EQ(days, c.days) << c.what;
    }
}

TEST(Auswertung, ReRunOverwritesOnlyTheDaysOfItsPeriod) {
    Station station(kCodes, 10, threeDays(), varied);
    ScriptedInteraction interaction;
    Auswertung(station.raw, station.averages, station.program, mayDate(1), mayDate(4), interaction);
    const auto before = contents(station.averages);
    ASSERT_EQ(before.size(), 3u);
    const double countBefore = *station.average(mayDate(2), "t2m___Anz");

    // Mark every value of 01.05. and 02.05., then average 02.05. alone.
    for (int day : {1, 2}) {
        gotoset(station.averages, may(day));
        station.averages.edit();
        for (int f = 1; f < station.averages.fieldCount(); ++f) {
            station.averages.setReal(f, 55.5);
        }
        station.averages.post();
    }
    const auto marked = contents(station.averages);
    Auswertung(station.raw, station.averages, station.program, mayDate(2), mayDate(2), interaction);
    const auto after = contents(station.averages);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], marked[0]);
    EXPECT_EQ(after[2], before[2]);
    // 02.05. is computed anew; its window starts at its midnight record, so it holds both
    // midnights and counts one reading more than in the run over the whole period.
    EXPECT_EQ(*station.average(mayDate(2), "t2m___Anz"), countBefore + 1);
    for (const char* field : {"t2m___Min", "nied__Med", "rf____Max"}) {
        EXPECT_NE(*station.average(mayDate(2), field), 55.5) << field;
    }
}

TEST(Auswertung, WithoutRecordIntervalNothingIsWritten) {
    Station station(kCodes, 0, threeDays(), varied);
    ScriptedInteraction interaction;
    try {
        Auswertung(station.raw, station.averages, station.program, mayDate(1), mayDate(4),
                   interaction);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        const std::string text = failure.what();
        EXPECT_NE(text.find("\"Mittelwertzeit\""), std::string::npos) << text;
        EXPECT_NE(text.find("sessions.ini"), std::string::npos) << text;
    }
    EXPECT_EQ(station.averages.recordCount(), 0);
}

TEST(Auswertung, AChannelWithoutItsFieldsStopsTheRunBeforeTheFirstWrite) {
    struct Case {
        const char* what;
        bool dropFromRaw; // otherwise the averages table lacks the field
        const char* field;
        const char* mention;
    };
    for (const Case& c : {Case{"raw", true, "rf____Max", "Rohdatentabelle"},
                          Case{"averages", false, "rf____Anz", "\"Mittelwerttabelle neu\""}}) {
        Station station(kCodes, 10, threeDays(), varied);
        ScriptedInteraction interaction;
        // A day computed before stays as it is; 02.05. and later are not written.
        Auswertung(station.raw, station.averages, station.program, mayDate(1), mayDate(1),
                   interaction);
        station.dropColumn(c.dropFromRaw ? station.raw : station.averages, c.field);
        const auto before = contents(station.averages);
        ASSERT_EQ(before.size(), 1u);

        try {
            Auswertung(station.raw, station.averages, station.program, mayDate(1), mayDate(4),
                       interaction);
            FAIL() << c.what;
        } catch (const Failure& failure) {
            const std::string text = failure.what();
            EXPECT_NE(text.find(c.field), std::string::npos) << text;
            EXPECT_NE(text.find(c.mention), std::string::npos) << text;
        }
        EXPECT_EQ(contents(station.averages), before) << c.what;
    }
}

TEST(Auswertung, AFailureKeepsWhatWasPostedBeforeIt) {
    Station station(kCodes, 10, threeDays(), varied);
    // A text that is no number in the precipitation field of 02.05. 12:00.
    station.setRawText(may(2, 12, 0), "nied__Med", "abc");
    ScriptedInteraction interaction;
    EXPECT_THROW(Auswertung(station.raw, station.averages, station.program, mayDate(1), mayDate(4),
                            interaction),
                 Failure);
    EXPECT_TRUE(interaction.progress().front().ended);

    // Seen by another program: 01.05. whole, 02.05. up to the channel before the failure.
    const auto file = station.averages.path();
    station.averages.close();
    Table reopened;
    reopened.open(file);
    EXPECT_EQ(reopened.recordCount(), 2);
    ASSERT_TRUE(reopened.findKey(may(1)));
    for (const char* field : {"t2m___Anz", "nied__Anz", "rf____Anz"}) {
        EXPECT_FALSE(isNull(reopened.value(reopened.fieldIndex(field)))) << field;
    }
    ASSERT_TRUE(reopened.findKey(may(2)));
    EXPECT_FALSE(isNull(reopened.value(reopened.fieldIndex("t2m___Anz"))));
    EXPECT_TRUE(isNull(reopened.value(reopened.fieldIndex("nied__Anz"))));
    EXPECT_TRUE(isNull(reopened.value(reopened.fieldIndex("rf____Anz"))));
}

} // namespace
} // namespace velmo
