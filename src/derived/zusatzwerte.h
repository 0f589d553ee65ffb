#pragma once

#include "common/interaction.h"
#include "db/table.h"

#include <filesystem>
#include <functional>

namespace velmo::derived {

enum class DerivedRunEnd {
    Completed,  // message 64948
    NoAverages, // message 64972: the averages table has no records
    Stopped,    // a station key is absent (64945 to 64947 before, 64973 to 64975 during the run)
};

// The derived-values run of "Zusatzwerte berechnen": for every averages day in the years of the
// raw table's first and last records, sunrise, sunset and day length from the year's
// sun-position file in the program directory (created when missing), the sunshine duration
// after Angström, the potential evaporation over vegetation and water and the crop evaporation
// after Haude, as far as the raw fields and the station keys allow. Missing result columns are
// added; values are written only where they differ, the crop column on every run.
//
// The raw table is walked forward day by day; the writes of the run go into one transaction,
// which keeps everything posted before a stop or a failure. Afterwards both tables stand on
// their first records. `resumeGrids` (may be empty) is called once the run has finished with
// the tables, before its closing message; the caller's grids hold still until then. A run that
// ends before it works on the tables (64972, 64945 to 64947) does not call it. Messages and
// progress go through the Interaction; a failure (a sun-position file that cannot be written or
// read, a coordinate or coefficient that is not a number) is thrown as Failure after the same
// clean-up, without the closing message.
DerivedRunEnd Zusatzwerteberechnung(Table& raw, Table& averages,
                                    const std::filesystem::path& programDirectory,
                                    Interaction& interaction,
                                    const std::function<void()>& resumeGrids = {});

} // namespace velmo::derived
