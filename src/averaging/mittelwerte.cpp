/*
 * Averages one channel over one day window by planning that channel alone and handing the plan to
 * averageWindow.
 */
#include "averaging/mittelwerte.h"

#include "averaging/averaging_plan.h"
#include "averaging/window_averages.h"

namespace velmo {

void Mittelwerte(Table& raw, Table& averages, const ActiveProgram& program, long long p,
                 long long q, std::size_t i) {
    averageWindow(raw, averages, planOneChannel(raw, averages, program, i), p, q);
}

} // namespace velmo
