/*
 * Reads a day window of raw records once for all planned channels, keeps one DayAggregate per
 * channel, and posts each finished day into the averages record of the window's first date.
 * finishDay turns an aggregate into values, and postDayAverages finds or appends the dated record
 * and writes four fields.
 */
#include "averaging/window_averages.h"

#include "db/navigation.h"

#include <exception>
#include <vector>

namespace velmo {

void averageWindow(Table& raw, Table& averages, const AveragingPlan& plan, long long p,
                   long long q) {
    raw.setRecordNumber(p);
    // The date is taken from record p before the walk moves the raw table; every channel posts
    // under it.
    const DateTime day = raw.currentKey();

    std::vector<DayAggregate> days(plan.channels.size());
    // Channels [0, active) are still read; a failing channel cuts the list at itself.
    std::size_t active = plan.channels.size();
    std::exception_ptr failure;
    // With p > q no record is read, yet every channel is still posted from its starting aggregate,
    // which finishDay marks as an incomplete day.
    for (long long record = p; record <= q && active > 0; ++record) {
        for (std::size_t c = 0; c < active; ++c) {
            const ChannelFields& fields = plan.channels[c];
            try {
                const double med = raw.asReal(fields.rawMed);
                const double min = raw.asReal(fields.rawMin);
                const double max = raw.asReal(fields.rawMax);
                days[c].add(med, min, max);
            } catch (...) {
                failure = std::current_exception();
                // Example: with three channels, channel 1 fails on record p+5. Channel 0 is read
                // through q, channel 2 is not read from p+5 on, only channel 0 is posted, and then
                // the failure is raised.
                active = c;
            }
        }
        raw.next();
    }

    for (std::size_t c = 0; c < active; ++c) {
        const ChannelFields& fields = plan.channels[c];
        postDayAverages(averages, day, fields,
                        finishDay(days[c], fields.precipitation, plan.expectedReadings));
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void postDayAverages(Table& averages, DateTime day, const ChannelFields& fields,
                     const DayAverages& values) {
    // A negative result means no record carries the date yet; the appended record gets it as its
    // key.
    if (gotoset(averages, day) < 0) {
        averages.append();
        averages.setDateTime(averages.keyField(), day);
    } else {
        averages.edit();
    }
    averages.setReal(fields.min, values.min);
    averages.setReal(fields.med, values.med);
    averages.setReal(fields.max, values.max);
    averages.setInteger(fields.anz, values.count);
    averages.post();
}

} // namespace velmo
