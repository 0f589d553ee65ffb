#pragma once

#include <functional>

namespace velmo {

// A moment of the local clock, to the millisecond, as the protocol log stamps its lines.
struct LocalTimestamp {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Where a writer takes the current time from; tests pin it.
using Clock = std::function<LocalTimestamp()>;

// The current local date and time.
LocalTimestamp localNow();

} // namespace velmo
