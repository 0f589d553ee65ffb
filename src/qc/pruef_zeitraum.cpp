/*
 * Keeps the test period's two dates and turns each one into a record number of the raw table.
 * Every date change runs its handler. The handler checks the date against the data's first and
 * last dates and against the other date, and on a violation resets it through setVon or setBis.
 * Otherwise it looks up the record.
 */
#include "qc/pruef_zeitraum.h"

#include "common/messages.h"
#include "db/navigation.h"

namespace velmo {

PruefZeitraum::PruefZeitraum(Table& raw) : raw_(raw) {
    if (!raw.isEmpty()) {
        // Records are numbered from 1; an empty table leaves both dates at their defaults.
        firstDate_ = dateOf(raw.keyAt(1));
        lastDate_ = dateOf(raw.keyAt(raw.recordCount()));
    }
}

void PruefZeitraum::setVon(Date date, Interaction& interaction) {
    von_ = date;
    DateEdit1Change(interaction);
}

void PruefZeitraum::setBis(Date date, Interaction& interaction) {
    bis_ = date;
    DateEdit2Change(interaction);
}

void PruefZeitraum::DateEdit1Change(Interaction& interaction) {
    // The checks need both dates; with only one of them set, it is taken as it is.
    if (von_ && bis_) {
        if (*von_ < firstDate_) {
            interaction.information(msg::kQualiDateNotInData);
            setVon(firstDate_, interaction);
            return;
        }
        if (*von_ > *bis_) {
            interaction.information(msg::kQualiFromAfterTo);
            setVon(firstDate_, interaction);
            return;
        }
    }
    if (von_) {
        startRecord_ = gotodate(raw_, atMidnight(*von_));
    }
}

void PruefZeitraum::DateEdit2Change(Interaction& interaction) {
    if (von_ && bis_) {
        if (*bis_ > lastDate_) {
            interaction.information(msg::kQualiDateNotInData);
            setBis(lastDate_, interaction);
            return;
        }
        if (*bis_ < *von_) {
            interaction.information(msg::kQualiToBeforeFrom);
            setBis(lastDate_, interaction);
            return;
        }
    }
    if (bis_) {
        endRecord_ = *bis_ == lastDate_ ? raw_.recordCount() : gotodate(raw_, atMidnight(*bis_));
    }
}

} // namespace velmo
