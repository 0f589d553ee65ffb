#pragma once

#include "config/messprog.h"

#include <filesystem>

namespace velmo {

// The full read of a measurement program from the program directory's sessions.ini: every
// field with the defaults of the keys; an empty section name is first replaced by the active
// one. The station name is cut to 16 characters, channel codes to 5 and short texts to 4 (the
// channel list keeps the whole code). Throws Failure for a malformed channel line or table;
// the program is then left unchanged.
void readMessProg(const std::filesystem::path& programDirectory, TMessProg& program);

} // namespace velmo
