#pragma once

#include "common/interaction.h"

#include <filesystem>

namespace velmo::batch {

struct DemoStationOptions {
    int firstYear = 2023;
    int years = 1;
};

// Writes a demo station into a folder: sessions.ini with one measurement program (eleven
// channels, station properties, record interval 10 minutes, quality-control limits for every
// parameter) and its raw table db0005.db with 10-minute records stamped at the end of their
// interval, from 1 January of the first year 00:10 to 1 January after the last year 00:00.
// The data hold a whole-day gap and shorter ones, missing readings (-999 and "#NV") and
// spikes and out-of-range values for the quality control. Deterministic.
void makeDemoStation(const std::filesystem::path& directory, const DemoStationOptions& options,
                     Interaction& interaction);

} // namespace velmo::batch
