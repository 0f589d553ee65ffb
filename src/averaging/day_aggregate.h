#pragma once

#include <cstdint>

namespace velmo {

// The working values of one channel over one day window. The starting values are the ones the
// station software has always used: a minimum of 10000 and a maximum of -998 survive a day
// without a usable reading and are written as they are.
struct DayAggregate {
    double lowestMinimum = 10000.0;
    double highestMaximum = -998.0;
    double sum = 0.0;       // of the usable interval means
    std::int32_t count = 0; // of the usable interval means

    // One raw record: its interval mean, minimum and maximum. A reading at or below -999 is not
    // used as a minimum or a mean; a maximum counts when it exceeds the highest so far.
    void add(double med, double min, double max);
};

// What one channel's day writes into the averages record.
struct DayAverages {
    double min = 0.0;
    double med = 0.0; // rounded to one decimal
    double max = 0.0;
    std::int32_t count = 0;
};

// Expected readings per day: 1440 minutes / record interval, rounded half to even
// (10 min -> 144, 64 min -> 22.5 -> 22, 7 min -> 205.7 -> 206). The interval must be positive.
int expectedReadingsPerDay(int recordIntervalMinutes);

// A day is complete when it has more usable means than 0.75 x the expected readings.
bool isCompleteDay(std::int32_t count, int expectedReadings);

// The day's values: the mean of the usable means (for precipitation their sum), rounded to one
// decimal half to even, with the unrounded extremes; an incomplete day gets the marker -999.9
// in Min, Med and Max and keeps its count.
DayAverages finishDay(const DayAggregate& day, bool precipitation, int expectedReadings);

} // namespace velmo
