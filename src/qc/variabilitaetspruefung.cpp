/*
 * Runs the variability and plausibility test over a range of raw records and writes its findings
 * to Error.log. readPruefEintraege parses the QKn entries of the active section. planTests pairs
 * each entry that a checked list item names with the matching raw fields and gives every distinct
 * field one slot. The main loop reads each record's slot values once, compares them with the next
 * record's values and collects errors per test. Error lines are appended only after the pass,
 * grouped by test, and a parse failure is rethrown only after the valid entries have been written.
 */
#include "qc/variabilitaetspruefung.h"

#include "common/failure.h"
#include "common/messages.h"
#include "config/comma_text.h"
#include "config/session_file.h"
#include "db/missing_values.h"
#include "qc/qk_eintrag.h"
#include "qc/qk_parameters.h"
#include "qc/quality_limits.h"

#include <cmath>
#include <map>

namespace velmo {

namespace {

// The progress bar runs from 0 to the number of parameters.
constexpr int kProgressSteps = kQKParameterCount;

std::string trimBlanks(const std::string& text) {
    // Only spaces are trimmed, not tabs. Example: "  T1 " gives "T1"; a text of spaces only gives
    // an empty code.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A field tested with the limits of one entry, and the errors it found.
struct FieldTest {
    const PruefEintrag* entry;
    int field; // index in the raw table
    int slot;  // index into the values read per record
    struct Error {
        long long record;
        std::string valueText;
        int kind;
    };
    std::vector<Error> errors;
};

// The numeric value of a stored value; NULL and "#NV" read as the missing reading.
double readingOf(const FieldValue& value, const Table& raw, int field, long long record) {
    // A value that realOf cannot turn into a number ends the test with a Failure that names the
    // value text, the field and the record number.
    if (const auto real = realOf(value)) {
        return *real;
    }
    throw Failure(fillIn(msg::kQualiValueNotANumber,
                         {editTextOf(value), raw.fieldName(field), std::to_string(record)}));
}

// Variability error (1), plausibility error (2) or none (0) of the value a, with b the value
// of the next record (missing values already replaced).
int errorKind(double a, double b, const PruefEintrag& entry) {
    // The change counts only when both values lie above kMissingReading. Example with L 0, U 100,
    // V 5: a 50 and b 57 give a change of 7 > 5, so kind 1; a 120 gives kind 2 whatever the
    // change, because plausibility wins.
    const double change = (a > kMissingReading && b > kMissingReading) ? std::fabs(a - b) : 0.0;
    const bool variability = change > entry.variability;
    const bool plausibility = (a < entry.lower && a > kMissingReading) || a > entry.upper;
    return plausibility ? 2 : variability ? 1 : 0;
}

bool contains(const std::string& text, const std::string& part) {
    // An empty part never matches, so an entry with an empty code names no item and no field.
    return !part.empty() && text.find(part) != std::string::npos;
}

// The field tests in the order of the error lines: entry, then field order of the table.
std::vector<FieldTest> planTests(const Table& raw, const std::vector<PruefEintrag>& entries,
                                 const std::vector<MesswertListe::Item>& items,
                                 std::vector<int>& slotFields) {
    std::vector<FieldTest> tests;
    std::map<int, int> slots;
    for (const PruefEintrag& entry : entries) {
        bool named = false;
        for (const auto& item : items) {
            // One checked item whose text contains the code is enough to test the entry.
            named = named || (item.checked && contains(item.text, entry.code));
        }
        if (!named) {
            continue;
        }
        for (int field = 0; field < raw.fieldCount(); ++field) {
            const std::string& name = raw.fieldName(field);
            // Matching is by substring, so a code also matches longer field names that contain it.
            // Names that contain "Anz" are skipped.
            if (!contains(name, entry.code) || name.find("Anz") != std::string::npos) {
                continue;
            }
            // slots maps a field to its slot. A field matched by two entries is read once, and
            // both tests share its slot.
            const auto [it, added] = slots.emplace(field, static_cast<int>(slotFields.size()));
            if (added) {
                slotFields.push_back(field);
            }
            tests.push_back({&entry, field, it->second, {}});
        }
    }
    return tests;
}

} // namespace

PruefEintraege readPruefEintraege(const std::filesystem::path& programDirectory) {
    const IniDocument document = sessionFile(programDirectory).load();
    const std::string section = activeSection(document);
    PruefEintraege result;
    for (int n = 1; n <= kQKParameterCount; ++n) {
        const std::string stored = document.text(section, qkKey(n), "");
        const auto items = parseCommaText(stored);
        if (items.empty()) {
            continue;
        }
        // A short entry stops the reading. The result keeps the entries before it and carries the
        // failure text, which the test throws only at its end.
        if (items.size() < 4) {
            result.failure = fillIn(msg::kQkEntryTooShort, {std::to_string(n), section,
                                                            std::to_string(items.size()), stored});
            return result;
        }
        PruefEintrag entry;
        entry.number = n;
        entry.code = trimBlanks(items[0]);
        entry.lowerText = items[1];
        entry.upperText = items[2];
        // Items 1 to 3 fill lower, upper and variability in that order. The message reports i + 1,
        // the item's position in the entry.
        int* const targets[] = {&entry.lower, &entry.upper, &entry.variability};
        for (int i = 0; i < 3; ++i) {
            const auto value = limitValue(items[static_cast<std::size_t>(i) + 1]);
            if (!value) {
                result.failure = fillIn(msg::kQkLimitNotInteger,
                                        {std::to_string(n), std::to_string(i + 1), items[i + 1]});
                return result;
            }
            *targets[i] = *value;
        }
        result.entries.push_back(std::move(entry));
    }
    return result;
}

PruefErgebnis Variabilitaetspruefung(Table& raw, const PruefAuftrag& auftrag, TLogFile& protocol) {
    PruefErgebnis result;
    const auto report = [&auftrag](int step) {
        if (auftrag.progress) {
            auftrag.progress(step);
        }
    };
    report(0);
    const PruefEintraege eintraege = readPruefEintraege(auftrag.programDirectory);
    // When the Error.log run cannot begin, nothing is tested and a failure from readPruefEintraege
    // is not thrown.
    auto run = ErrorLogRun::begin(auftrag.programDirectory, protocol, auftrag.remove);
    if (!run) {
        result.errorLogReset = false;
        return result;
    }

    std::vector<int> slotFields;
    std::vector<FieldTest> tests = planTests(raw, eintraege.entries, *auftrag.items, slotFields);
    const long long count = raw.recordCount();
    // The range is clamped to the table. Example: startRecord 0, endRecord 500 and 300 records
    // test records 1 to 300.
    const long long start = std::max(auftrag.startRecord, 1LL);
    const long long end = std::min(auftrag.endRecord, count);
    if (!tests.empty() && start <= end) {
        const std::size_t width = slotFields.size();
        std::vector<FieldValue> current(width);
        std::vector<FieldValue> following(width);
        std::vector<double> a(width);
        std::vector<double> b(width);
        // current holds the record at start before the loop; each step then reads one record ahead
        // into following.
        raw.setRecordNumber(start);
        for (std::size_t s = 0; s < width; ++s) {
            current[s] = raw.value(slotFields[s]);
        }
        const long long span = end - start + 1;
        for (long long k = start; k <= end; ++k) {
            // last is true only at the table's final record, not at the end of the range. When end
            // < count, the record after end is still read as the comparison value.
            const bool last = k == count;
            if (!last) {
                raw.next();
                for (std::size_t s = 0; s < width; ++s) {
                    following[s] = raw.value(slotFields[s]);
                }
            }
            const std::vector<FieldValue>& next = last ? current : following;
            for (std::size_t s = 0; s < width; ++s) {
                a[s] = readingOf(current[s], raw, slotFields[s], k);
                const double nextValue = readingOf(next[s], raw, slotFields[s], last ? k : k + 1);
                // The replacement applies only to record 1 of the table. A range that starts later
                // keeps a missing first value.
                if (k == 1 && isMissingReading(a[s])) {
                    a[s] = nextValue;
                }
                // A missing next value makes b equal to a, so the change is 0 and only
                // plausibility can fail.
                b[s] = isMissingReading(nextValue) ? a[s] : nextValue;
            }
            for (FieldTest& test : tests) {
                const auto s = static_cast<std::size_t>(test.slot);
                if (const int kind = errorKind(a[s], b[s], *test.entry); kind != 0) {
                    test.errors.push_back({k, editTextOf(current[s]), kind});
                }
            }
            if (!last) {
                // After the swap, the values just read become the current record for k + 1, with
                // no second read.
                current.swap(following);
            }
            // Progress is reported every 8192 records, starting at k = start. Example with a span
            // of 20000: steps 0, 4 and 9 at offsets 0, 8192 and 16384, and the final 12 after the
            // loop.
            if ((k - start) % 8192 == 0) {
                report(static_cast<int>((k - start + 1) * kProgressSteps / span));
            }
        }
    }

    for (const FieldTest& test : tests) {
        const PruefEintrag& entry = *test.entry;
        for (const auto& error : test.errors) {
            const ErrorLine line{
                raw.fieldName(test.field), error.record,      error.valueText, entry.lowerText,
                entry.upperText,           entry.variability, error.kind};
            // errorCount counts only the lines that append accepts, while errorsFound is set for
            // every collected error, so errorsFound can be true with a count of 0.
            if (run->append(line)) {
                ++result.errorCount;
            }
            result.errorsFound = true;
        }
    }
    report(kProgressSteps);
    // The failure is thrown after all error lines are written, and run->end is then not reached.
    if (eintraege.failure) {
        throw Failure(*eintraege.failure);
    }
    run->end();
    return result;
}

} // namespace velmo
