#include "averaging/averaging_plan.h"

#include "averaging/day_aggregate.h"
#include "common/failure.h"
#include "common/messages.h"

#include <string>

namespace velmo {

namespace {

// The expected readings per day of the program. Without a positive record interval there is
// no day to judge complete, so nothing may be written.
int checkedExpectedReadings(const ActiveProgram& program) {
    if (program.recordIntervalMinutes <= 0) {
        throw Failure(fillIn(msg::kAveragingNoRecordInterval,
                             {std::to_string(program.recordIntervalMinutes)}));
    }
    return expectedReadingsPerDay(program.recordIntervalMinutes);
}

} // namespace

AveragingPlan planAllChannels(const Table& raw, const Table& averages,
                              const ActiveProgram& program) {
    AveragingPlan plan;
    plan.expectedReadings = checkedExpectedReadings(program);
    plan.channels = resolveAllChannelFields(raw, averages, program.attributes);
    return plan;
}

AveragingPlan planOneChannel(const Table& raw, const Table& averages, const ActiveProgram& program,
                             std::size_t i) {
    AveragingPlan plan;
    plan.expectedReadings = checkedExpectedReadings(program);
    plan.channels.push_back(resolveChannelFields(raw, averages, program.attributes, i));
    return plan;
}

} // namespace velmo
