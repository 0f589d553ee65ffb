#pragma once

#include "config/messprog.h"

#include <filesystem>

namespace velmo {

// The start-up read: the run-wide state of the active program of the program directory's
// sessions.ini (title, station number, raw table path as stored, record interval, attribute
// list in channel-line order; empty change lists). Read once per run. Throws Failure for a
// malformed channel line.
ActiveProgram readActiveProgram(const std::filesystem::path& programDirectory);

} // namespace velmo
