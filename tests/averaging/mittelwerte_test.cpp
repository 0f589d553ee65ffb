#include "averaging/mittelwerte.h"
#include "averaging_fixture.h"
#include "common/failure.h"
#include "db/field_naming.h"
#include "db/navigation.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::may;
using testing::mayDate;
using testing::Reading;
using testing::stampsEvery;
using testing::Station;

// One day of 10-minute records stamped at the end of their interval: 01.05. 00:10 .. 02.05.
// 00:00 (144 records), then the first records of the next day.
std::vector<DateTime> oneDay() {
    return stampsEvery(may(1, 0, 10), may(2, 1, 0), 10);
}

// Averages channel 0 over records 1..144 (01.05.) and answers the four values written.
struct Written {
    double min, med, max, anz;
};
Written averageFirstDay(Station& station, std::size_t channel = 0) {
    Mittelwerte(station.raw, station.averages, station.program, 1, 144, channel);
    const std::string& code = station.program.attributes[channel].second.code;
    return {*station.average(mayDate(1), fieldName(code, "Min")),
            *station.average(mayDate(1), fieldName(code, "Med")),
            *station.average(mayDate(1), fieldName(code, "Max")),
            *station.average(mayDate(1), fieldName(code, "Anz"))};
}

TEST(Mittelwerte, MeanIsRoundedHalfToEvenAndExtremesAreWrittenUnrounded) {
    // Means 2.0 and 2.5 alternate: the exact mean 2.25 is written as 2.2.
    Station station({"t2m  "}, 10, oneDay(), [](std::size_t r, std::size_t) {
        return Reading{r == 7 ? -3.14159 : 1.0, r % 2 ? 2.5 : 2.0, r == 9 ? 27.777 : 3.0};
    });
    const Written w = averageFirstDay(station);
    EXPECT_EQ(w.min, -3.14159);
    EXPECT_DOUBLE_EQ(w.med, 2.2);
    EXPECT_EQ(w.max, 27.777);
    EXPECT_EQ(w.anz, 144);
    // The raw table is left after record q, the averages table on the written record.
    EXPECT_EQ(station.raw.recordNumber(), 145);
    EXPECT_EQ(station.averages.currentKey(), may(1));
}

TEST(Mittelwerte, PrecipitationIsTheRoundedSumOfTheIntervalMeans) {
    // 12.34 mm in one interval, nothing in the others.
    Station station({"t2m  ", "nied "}, 10, oneDay(), [](std::size_t r, std::size_t) {
        return r == 50 ? Reading{0.5, 12.34, 12.345} : Reading{0.0, 0.0, 0.0};
    });
    const Written rain = averageFirstDay(station, 1);
    EXPECT_EQ(rain.min, 0.0);
    EXPECT_DOUBLE_EQ(rain.med, 12.3);
    EXPECT_EQ(rain.max, 12.345);
    EXPECT_EQ(rain.anz, 144);
    // The other channel's fields of the record stay empty.
    station.averages.findKey(may(1));
    EXPECT_TRUE(isNull(station.averages.value(station.averages.fieldIndex("t2m___Med"))));
}

TEST(Mittelwerte, NeedsMoreThanThreeQuartersOfTheExpectedReadings) {
    // The first `missing` records of the window have no usable mean; the rest have 4.0.
    struct Case {
        int intervalMinutes;
        int records; // in the window
        int missing;
        bool complete;
    };
    const Case cases[] = {
        {10, 144, 36, false}, // 108 usable of N = 144
        {10, 144, 35, true},  // 109
        {64, 20, 4, false},   // 16 of N = 22 (22.5 rounded to even)
        {64, 20, 3, true},    // 17
        {7, 210, 56, false},  // 154 of N = 206
        {7, 210, 55, true},   // 155
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.intervalMinutes) + " min, " +
                     std::to_string(c.records - c.missing) + " usable");
        // Stamps one minute apart keep every window on one day, whatever the interval.
        Station station({"t2m  "}, c.intervalMinutes, stampsEvery(may(1, 0, 1), may(1, 23, 0), 1),
                        [&](std::size_t r, std::size_t) {
                            return static_cast<int>(r) < c.missing ? Reading{-999, -999, -999}
                                                                   : Reading{1.0, 4.0, 8.0};
                        });
        Mittelwerte(station.raw, station.averages, station.program, 1, c.records, 0);
        EXPECT_EQ(*station.average(mayDate(1), "t2m___Anz"), c.records - c.missing);
        const double marker = -999.9;
        EXPECT_EQ(*station.average(mayDate(1), "t2m___Min"), c.complete ? 1.0 : marker);
        EXPECT_EQ(*station.average(mayDate(1), "t2m___Med"), c.complete ? 4.0 : marker);
        EXPECT_EQ(*station.average(mayDate(1), "t2m___Max"), c.complete ? 8.0 : marker);
    }
}

TEST(Mittelwerte, MissingReadingsAsNumbersTextsAndEmptyFields) {
    // Min all missing keeps 10000; Max never above -998 keeps -998 (-998.5 is no maximum).
    Station station({"t2m  "}, 10, oneDay(), [](std::size_t r, std::size_t) {
        return Reading{r % 2 ? -999.0 : -1234.5, 5.0, r % 2 ? -998.5 : -999.0};
    });
    // "#NV" and an empty field read as missing: 140 usable means are still complete.
    station.setRawText(may(1, 0, 10), "t2m___Med", "#NV");
    station.setRawText(may(1, 0, 20), "t2m___Med", "");
    station.setRawText(may(1, 0, 30), "t2m___Med", "-999");
    station.setRawText(may(1, 0, 40), "t2m___Med", "-999.01");
    station.setRawText(may(1, 0, 50), "t2m___Min", "#NV");
    station.setRawText(may(1, 1, 0), "t2m___Max", "");
    const Written w = averageFirstDay(station);
    EXPECT_EQ(w.min, 10000.0);
    EXPECT_EQ(w.med, 5.0);
    EXPECT_EQ(w.max, -998.0);
    EXPECT_EQ(w.anz, 140);
}

TEST(Mittelwerte, WritesOnlyItsChannelIntoAnExistingRecord) {
    Station station({"t2m  ", "rf   "}, 10, oneDay(), [](std::size_t, std::size_t c) {
        return c == 0 ? Reading{1, 2, 3} : Reading{40, 50, 60};
    });
    station.averages.addColumn({"SD", FieldType::Real});
    station.averages.append();
    station.averages.setDateTime(0, may(1));
    station.averages.setReal(station.averages.fieldIndex("rf____Med"), 77.7);
    station.averages.setReal(station.averages.fieldIndex("SD"), 6.5);
    station.averages.post();

    const Written w = averageFirstDay(station, 0);
    EXPECT_EQ(w.med, 2.0);
    EXPECT_EQ(station.averages.recordCount(), 1);
    EXPECT_EQ(*station.average(mayDate(1), "rf____Med"), 77.7);
    EXPECT_EQ(*station.average(mayDate(1), "SD"), 6.5);
    EXPECT_TRUE(isNull(station.averages.value(station.averages.fieldIndex("rf____Min"))));
}

TEST(Mittelwerte, AnEmptyWindowWritesAnIncompleteDayOfItsStartRecord) {
    Station station({"t2m  "}, 10, oneDay(), [](std::size_t, std::size_t) {
        return Reading{1, 2, 3};
    });
    Mittelwerte(station.raw, station.averages, station.program, 150, 149, 0);
    EXPECT_EQ(*station.average(mayDate(2), "t2m___Med"), -999.9);
    EXPECT_EQ(*station.average(mayDate(2), "t2m___Anz"), 0);
}

TEST(Mittelwerte, ChecksIntervalAndFieldsBeforeWriting) {
    Station station({"t2m  "}, 0, oneDay(), [](std::size_t, std::size_t) {
        return Reading{1, 2, 3};
    });
    try {
        Mittelwerte(station.raw, station.averages, station.program, 1, 144, 0);
        FAIL() << "no failure without a record interval";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("\"Mittelwertzeit\""), std::string::npos);
    }
    EXPECT_EQ(station.averages.recordCount(), 0);

    station.program.recordIntervalMinutes = 10;
    TMerkmal added;
    added.code = "gs   ";
    station.program.attributes.emplace_back("gs   ", added);
    EXPECT_THROW(Mittelwerte(station.raw, station.averages, station.program, 1, 144, 1), Failure);
    EXPECT_EQ(station.averages.recordCount(), 0);
}

} // namespace
} // namespace velmo
