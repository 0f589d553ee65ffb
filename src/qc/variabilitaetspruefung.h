#pragma once

#include "db/table.h"
#include "qc/error_log.h"
#include "qc/log_file.h"
#include "qc/messwert_liste.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmo {

// One quality-control entry as the test reads it from the section: items 0 to 3.
struct PruefEintrag {
    int number = 0;        // n of the key QKn
    std::string code;      // item 0 with blanks around removed
    std::string lowerText; // item 1 as it stands
    std::string upperText; // item 2 as it stands
    int lower = 0;         // L
    int upper = 0;         // U
    int variability = 0;   // V
};

// The outcome of one test.
struct PruefErgebnis {
    bool errorsFound = false;
    int errorCount = 0;        // error lines written to Error.log
    bool errorLogReset = true; // false: Error.log was too large and could not be deleted
};

// What the test needs besides the raw table: where the files are and which records and items.
struct PruefAuftrag {
    std::filesystem::path programDirectory;
    long long startRecord = 1;
    long long endRecord = 0;
    const std::vector<MesswertListe::Item>* items = nullptr;
    // The progress bar from 0 to 12; called now and then while the records are read.
    std::function<void(int)> progress;
    // Deletes an oversized Error.log.
    FileRemover remove = removeFile;
};

// The variability and plausibility test of the raw table (Variabilitaetspruefung). Reads the
// twelve entries of the active program anew, begins a run of Error.log, tests every field of
// every entry that a checked item names (all fields of the channel except its count field)
// from the start to the end record, appends one error line per failing record in the order
// entry, field, record, and ends the run. The records are read in one pass, however many
// fields are tested.
//
// A record k fails the variability test when its value differs from that of record k + 1 by
// more than V (both present; a missing next value counts as the value itself, the last record
// of the table is compared with itself), and the plausibility test when its value lies below
// L (and is present) or above U. In the first record of the table a missing value is replaced
// by the second record's value.
//
// An entry whose limits are not whole numbers or that has fewer than four items ends the test
// with a Failure; the entries before it are tested and written first.
PruefErgebnis Variabilitaetspruefung(Table& raw, const PruefAuftrag& auftrag, TLogFile& protocol);

// The entries of the section in sessions.ini of the program directory, in key order, without
// the empty ones; reading stops at the first malformed entry, whose failure is handed back.
struct PruefEintraege {
    std::vector<PruefEintrag> entries;
    std::optional<std::string> failure;
};
PruefEintraege readPruefEintraege(const std::filesystem::path& programDirectory);

} // namespace velmo
