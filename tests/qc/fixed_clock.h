#pragma once

#include "qc/local_clock.h"

namespace velmo::testing {

// A clock that starts at a fixed moment and moves on by a fixed number of milliseconds with
// every reading, so that written time stamps are known in advance.
inline Clock steppingClock(LocalTimestamp start, int stepMilliseconds) {
    return [now = start, stepMilliseconds]() mutable {
        const LocalTimestamp reading = now;
        now.millisecond += stepMilliseconds;
        now.second += now.millisecond / 1000;
        now.millisecond %= 1000;
        now.minute += now.second / 60;
        now.second %= 60;
        return reading;
    };
}

} // namespace velmo::testing
