/*
 * Recomputes the averages touched by the raw change list. For each entry, findChangedRecord
 * locates the raw record and recalculationWindow derives the range of raw records to average
 * again. Mittelwerte then runs over that range once for each channel whose code occurs in the
 * entry's field name. Entries whose record is gone are collected and reported together. The list
 * is cleared only when the run was not cancelled.
 */
#include "editing/recalculation.h"

#include "averaging/mittelwerte.h"
#include "common/messages.h"
#include "common/progress_scope.h"
#include "db/navigation.h"
#include "editing/editing_service.h"

#include <string>

namespace velmo {

namespace {

// Going back from record r: the earliest record on the same day. Reads keys only.
long long firstOfDay(const Table& raw, long long r) {
    const long day = dayNumber(raw.keyAt(r));
    long long f = r;
    // Records count from 1 here, so the walk stops at record 1; f stays r when the record before
    // lies on another day.
    while (f > 1 && dayNumber(raw.keyAt(f - 1)) == day) {
        --f;
    }
    return f;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

} // namespace

DayWindow recalculationWindow(Table& raw, long long r) {
    const long long f = firstOfDay(raw, r);
    // Example: day A holds records 1 to 4, day B 5 to 8; r = 5 is the first of B, g = 1, so the
    // window is 1 to 5.
    if (r == f && r != 1) {
        // r closes the window of the day before.
        const long long g = firstOfDay(raw, r - 1);
        const long long start = g == 1 ? 1 : g + 1;
        if (start < r) {
            return {start, r};
        }
        // The day before holds only record r - 1, so no window ends at r; r opens the next one
        // instead.
        return {r, tagsuche(raw, r)};
    }
    // A window opens at the record after the day's first one, record 1 excepted: r = 7 on day B
    // above gives start 6.
    const long long start = f == 1 ? 1 : f + 1;
    return {start, tagsuche(raw, start)};
}

std::vector<std::size_t> channelsOfField(const AttributeList& attributes,
                                         std::string_view fieldName) {
    std::vector<std::size_t> channels;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const std::string_view code = withoutTrailingBlanks(attributes[i].second.code);
        // A blank code would occur in every name: it belongs to no field.
        if (!code.empty() && fieldName.find(code) != std::string_view::npos) {
            channels.push_back(i);
        }
    }
    return channels;
}

RecalculationEnd Datenneuberechnen(Table& raw, Table& averages, ActiveProgram& program,
                                   Interaction& interaction) {
    ChangeList& changes = program.rawChanges;
    if (changes.empty()) {
        return RecalculationEnd::NothingToDo;
    }
    ProgressScope progress(interaction, msg::kAnimateCaption,
                           static_cast<long long>(changes.size()));
    std::string skipped;
    long long lastEnd = 0;
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const TEDITEintrag& entry = changes[k].second;
        const auto r = findChangedRecord(raw, ChangeTable::Raw, entry);
        // Derived before the cancel check; a cancel returns with the change list kept, so a later
        // run starts again from the first entry.
        const DayWindow window = r ? recalculationWindow(raw, *r) : DayWindow{};
        if (interaction.cancelRequested()) {
            return RecalculationEnd::Cancelled;
        }
        interaction.setProgress(static_cast<long long>(k) + 1, entry.timeStamp);
        if (!r) {
            // Skipped entries are joined one per line; substr(1) below drops the leading line
            // break.
            skipped += "\n" + entry.timeStamp + "  " + entry.fieldName;
            continue;
        }
        // The table's last record alone is never averaged: no window to recompute.
        if (window.end < window.start) {
            continue;
        }
        // The entry is filed under the whole field name, so every channel whose trimmed code
        // occurs in it is recomputed over the window.
        for (std::size_t i : channelsOfField(program.attributes, changes[k].first)) {
            Mittelwerte(raw, averages, program, window.start, window.end, i);
        }
        lastEnd = window.end;
    }
    if (!skipped.empty()) {
        interaction.warning(fillIn(msg::kRecalculationRecordMissing, {skipped.substr(1)}));
    }
    if (lastEnd > 0) {
        // The raw table is left on the end of the last window recomputed; with none, it stays
        // where the last lookup left it.
        raw.setRecordNumber(lastEnd);
    }
    progress.end();
    // Cleared also when entries were skipped, since their records no longer exist.
    changes.clear();
    return RecalculationEnd::Completed;
}

} // namespace velmo
