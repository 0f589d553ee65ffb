#pragma once

#include "common/date_time.h"
#include "importing/import_gaps.h"

#include <optional>
#include <string>
#include <vector>

namespace velmo {

// What an import did (or, in a dry run, would do).
struct ImportSummary {
    bool dryRun = false;
    bool replaceMode = false;
    bool tableCreated = false;
    std::string tablePath;
    long long read = 0;       // records read from the files
    long long added = 0;      // new records (dry run: that would be added)
    long long replaced = 0;   // stored records overwritten
    long long skipped = 0;    // records whose Zeit the table held and that were passed over
    long long duplicates = 0; // records whose Zeit the table held (replaced + skipped)
    std::optional<DateTime> first;
    std::optional<DateTime> last;
    int intervalMinutes = 0;
    // Gaps in the table over the imported period, once the records are in.
    std::vector<ImportGap> gaps;
    // Columns of the files that map to no raw field, each once.
    std::vector<std::string> ignoredColumns;
};

// The summary as lines of text for the batch tool and the message box.
std::string summaryText(const ImportSummary& summary);

} // namespace velmo
