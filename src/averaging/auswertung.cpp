#include "averaging/auswertung.h"

#include "averaging/averaging_plan.h"
#include "averaging/window_averages.h"
#include "common/messages.h"
#include "common/progress_scope.h"
#include "config/raw_table_path.h"
#include "db/navigation.h"

#include <memory>

namespace velmo {

namespace {

// Days committed together. One commit per day would cost more than the averaging itself.
constexpr int kWindowsPerCommit = 64;

// The run's writes in transactions of several days. A crash loses at most the days of the
// running transaction, never half a record; a failure keeps everything posted before it.
class BatchedWrites {
public:
    explicit BatchedWrites(Table& table) : table_(table) { begin(); }
    BatchedWrites(const BatchedWrites&) = delete;
    BatchedWrites& operator=(const BatchedWrites&) = delete;

    void windowDone() {
        if (++windows_ % kWindowsPerCommit == 0) {
            finish();
            begin();
        }
    }
    void finish() {
        scope_->commit();
        scope_.reset();
    }
    // After a failure: commits what was posted. A transaction that the store itself has given
    // up (an I/O error) has nothing left to keep.
    void keepPosted() noexcept {
        try {
            if (scope_) {
                scope_->commit();
            }
        } catch (...) {
        }
        scope_.reset();
    }

private:
    void begin() { scope_.reset(new TransactionScope(table_.transaction())); }

    Table& table_;
    std::unique_ptr<TransactionScope> scope_;
    long long windows_ = 0;
};

void openAverages(Table& raw, Table& averages, const ActiveProgram& program) {
    if (averages.isOpen()) {
        return;
    }
    averages.open(program.averagesTablePath.empty()
                      ? averagesTablePath(raw.path())
                      : std::filesystem::path(program.averagesTablePath));
}

} // namespace

AveragingRange averagingRange(Table& raw, Date von, Date bis) {
    AveragingRange range;
    range.start = gotodate(raw, atMidnight(von));
    raw.last();
    if (formatDate(dateOf(raw.currentKey())) == formatDate(bis)) {
        range.end = raw.recordCount();
    } else {
        range.end = gotodate(raw, atMidnight(bis + std::chrono::days(1)));
    }
    return range;
}

void Auswertung(Table& raw, Table& averages, const ActiveProgram& program, Date von, Date bis,
                Interaction& interaction) {
    const AveragingRange range = averagingRange(raw, von, bis);
    openAverages(raw, averages, program);
    const AveragingPlan plan = planAllChannels(raw, averages, program);

    ProgressScope progress(interaction, msg::kAveragingCaption, range.end - range.start + 1);
    BatchedWrites writes(averages);
    try {
        long long advanced = 0;
        long long p = range.start;
        do {
            const long long q = tagsuche(raw, p);
            advanced += q - p;
            interaction.setProgress(advanced);
            averageWindow(raw, averages, plan, p, q);
            writes.windowDone();
            p = q + 1;
        } while (p < range.end);
        writes.finish();
    } catch (...) {
        writes.keepPosted();
        throw;
    }
}

} // namespace velmo
