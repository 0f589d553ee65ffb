#pragma once

#include "common/date_time.h"
#include "common/interaction.h"
#include "db/table.h"

#include <optional>

namespace velmo {

// The period of the test ("von:" and "bis:") and the records it runs over: from the record at
// "von:" 00:00 to the record at "bis:" 00:00, or to the last record when "bis:" is the last
// date of the raw table. A date without a record at 00:00 gives record 1.
class PruefZeitraum {
public:
    explicit PruefZeitraum(Table& raw);

    // Sets a field as the user or the program does; its change handler runs. A date outside
    // the raw data or in the wrong order is told and set back (which runs the handler again).
    void setVon(Date date, Interaction& interaction);
    void setBis(Date date, Interaction& interaction);

    std::optional<Date> von() const { return von_; }
    std::optional<Date> bis() const { return bis_; }
    Date firstDate() const { return firstDate_; }
    Date lastDate() const { return lastDate_; }

    long long startRecord() const { return startRecord_; }
    long long endRecord() const { return endRecord_; }

    void DateEdit1Change(Interaction& interaction);
    void DateEdit2Change(Interaction& interaction);

private:
    Table& raw_;
    Date firstDate_{};
    Date lastDate_{};
    std::optional<Date> von_;
    std::optional<Date> bis_;
    long long startRecord_ = 0;
    long long endRecord_ = 0;
};

} // namespace velmo
