#include "derived/zusatzwerte.h"

#include "common/messages.h"
#include "common/progress_scope.h"
#include "derived/derived_columns.h"
#include "derived/derived_day.h"
#include "derived/derived_day_writer.h"
#include "derived/derived_station.h"
#include "derived/sun_position_file.h"
#include "derived/sun_position_file_reader.h"

#include <chrono>
#include <optional>

namespace velmo::derived {

namespace {

int yearOf(Date day) {
    return static_cast<int>(std::chrono::year_month_day{day}.year());
}

// The first record whose key is the given date or later (binary search over the keys); the
// record count + 1 when there is none.
long long firstRecordFrom(const Table& table, Date from) {
    long long low = 1;
    long long high = table.recordCount() + 1;
    while (low < high) {
        const long long middle = low + (high - low) / 2;
        if (dateOf(table.keyAt(middle)) < from) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

void showNumbered(Interaction& interaction, int number, MessageIcon icon) {
    interaction.showMessage(messageText(number).value_or(""), icon, ButtonOk);
}

// Steps 6.1 to 6.5 of the run: every year of the raw table, its sun-position file and the
// averages days of the year.
class DerivedWalk {
public:
    DerivedWalk(Table& raw, Table& averages, const std::filesystem::path& programDirectory,
                DerivedStation& station, ProgressScope& progress)
        : raw_(raw), averages_(averages), programDirectory_(programDirectory), station_(station),
          progress_(progress), plan_(DerivedPlan::of(raw, station.crop())),
          calculator_(raw, plan_, station) {}

    void run() {
        if (raw_.isEmpty()) {
            return;
        }
        const int firstYear = yearOf(dateOf(raw_.keyAt(1)));
        const int lastYear = yearOf(dateOf(raw_.keyAt(raw_.recordCount())));
        for (int year = firstYear; year <= lastYear; ++year) {
            walkYear(year);
        }
    }

private:
    void walkYear(int year) {
        const auto file = ensureSunPositionFile(programDirectory_, year,
                                                station_.stationNumberText(), station_.site());
        SunPositionFileReader sunFile(file);
        for (long long record = firstRecordFrom(averages_, makeDate(year, 1, 1));
             record <= averages_.recordCount(); ++record) {
            const Date day = dateOf(averages_.keyAt(record));
            if (yearOf(day) != year) {
                break;
            }
            // The lines of days that the averages table lacks are passed over.
            const auto sun = sunFile.findDay(dayOfYear(day));
            if (!sun) {
                break;
            }
            processDay(record, day, *sun);
        }
    }

    void processDay(long long record, Date day, const SunDayTimes& sun) {
        if (raw_.recordNumber() < raw_.recordCount()) {
            progress_.set(raw_.recordNumber());
        }
        const DerivedDay values = calculator_.compute(day, sun);
        if (!columns_) {
            columns_ = addDerivedColumns(averages_, plan_);
        }
        averages_.setRecordNumber(record);
        writeDerivedDay(averages_, *columns_, values);
    }

    Table& raw_;
    Table& averages_;
    const std::filesystem::path& programDirectory_;
    DerivedStation& station_;
    ProgressScope& progress_;
    const DerivedPlan plan_;
    DerivedDayCalculator calculator_;
    std::optional<DerivedColumns> columns_;
};

// Ends the run's work on the tables: an unfinished edit dropped, the writes committed (what
// was posted stays, also after a stop or a failure), both tables on their first records.
void releaseTables(Table& raw, Table& averages, TransactionScope& writes) {
    if (averages.state() != Table::State::Browse) {
        averages.cancel();
    }
    writes.commit();
    averages.first();
    raw.first();
}

} // namespace

DerivedRunEnd Zusatzwerteberechnung(Table& raw, Table& averages,
                                    const std::filesystem::path& programDirectory,
                                    Interaction& interaction,
                                    const std::function<void()>& resumeGrids) {
    if (!averages.isOpen() || averages.isEmpty()) {
        showNumbered(interaction, msg::kNoAveragesForDerivedValues, MessageIcon::Information);
        return DerivedRunEnd::NoAverages;
    }
    ProgressScope progress(interaction, msg::kDerivedCaption, raw.recordCount());
    // The time texts of the run are "HH:MM:SS" throughout (clockText); there is no other
    // long time format to switch from.
    std::optional<DerivedStation> station;
    try {
        station = DerivedStation::read(programDirectory);
    } catch (const DerivedRunStop& stop) {
        progress.end();
        showNumbered(interaction, stop.messageNumber, stop.icon);
        return DerivedRunEnd::Stopped;
    }

    bool resumed = false;
    const auto resume = [&] {
        if (!resumed && resumeGrids) {
            resumed = true;
            resumeGrids();
        }
    };
    TransactionScope writes = averages.transaction();
    try {
        DerivedWalk(raw, averages, programDirectory, *station, progress).run();
    } catch (const DerivedRunStop& stop) {
        releaseTables(raw, averages, writes);
        resume();
        progress.end();
        showNumbered(interaction, stop.messageNumber, stop.icon);
        return DerivedRunEnd::Stopped;
    } catch (...) {
        try {
            releaseTables(raw, averages, writes);
        } catch (...) {
            // The first failure is the one to report.
        }
        resume();
        throw;
    }
    releaseTables(raw, averages, writes);
    progress.set(raw.recordCount());
    resume();
    progress.end();
    showNumbered(interaction, msg::kDerivedValuesDone, MessageIcon::Information);
    return DerivedRunEnd::Completed;
}

} // namespace velmo::derived
