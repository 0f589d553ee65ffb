/*
 * Records and writes hand edits and their undo for one table and its change list.
 * findChangedRecord parses an entry's key text and moves the table onto that record, using the
 * navigation that fits the table kind. undo relies on it to find the record. Both applyEdit and
 * undo end in writeField, which posts the field or leaves edit mode before rethrowing.
 */
#include "editing/editing_service.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "db/navigation.h"
#include "editing/change_entry.h"

namespace velmo {

std::optional<long long> findChangedRecord(Table& table, ChangeTable kind,
                                           const TEDITEintrag& entry) {
    const auto key = parseDateTime(entry.timeStamp);
    if (!key) {
        // A key text that does not parse cannot name any record, so it is thrown as a failure
        // instead of being skipped.
        throw Failure(std::string(msg::kDbBadKey) + entry.timeStamp);
    }
    if (kind == ChangeTable::Averages) {
        const long long n = gotoset(table, *key);
        // gotoset answers a negative number when no record has the date.
        return n < 0 ? std::nullopt : std::optional<long long>(n);
    }
    // GotoDateTime answers 1 also when there is no such record: the key must be checked.
    const long long n = GotoDateTime(table, entry.timeStamp);
    // The table must hold records, stand on record n and carry exactly the parsed key; anything
    // else counts as not found.
    if (table.isEmpty() || table.recordNumber() != n || table.currentKey() != *key) {
        return std::nullopt;
    }
    return n;
}

EditFormContents EditingService::formContents(int field, const TMerkmal& channel) {
    return {table_.path().string(),          table_.editText(table_.keyField()),
            table_.fieldName(field),         formatGeneral(channel.rangeMin),
            formatGeneral(channel.rangeMax), table_.editText(field)};
}

void EditingService::applyEdit(int field, const EditForm& form) {
    const std::string& name = form.contents().fieldName;
    changes_.emplace_back(name, makeChangeEntry(form.contents().recordOf, name,
                                                form.contents().oldValue, form.entry()));
    writeField(field, form.entry());
}

std::optional<long long> EditingService::undo(std::size_t index, Interaction& interaction) {
    if (index >= changes_.size()) {
        return std::nullopt;
    }
    const auto& [fieldName, entry] = changes_[index];
    const auto record = findChangedRecord(table_, kind_, entry);
    if (!record) {
        interaction.warning(fillIn(msg::kUndoRecordMissing, {entry.timeStamp, entry.fieldName,
                                                             entry.oldValue, entry.newValue}));
        return std::nullopt;
    }
    // The field is found by the whole name the entry was filed under, not by the entry's name cut
    // to 20 characters.
    writeField(table_.fieldIndex(fieldName), entry.oldValue);
    // Erased only after the write succeeded, so a throwing write leaves the entry in the list;
    // erasing shifts the later indices down by one.
    changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(index));
    return record;
}

void EditingService::writeField(int field, std::string_view text) {
    table_.edit();
    try {
        table_.setText(field, text);
        table_.post();
    } catch (...) {
        // Cancelled only while the table is not browsing, so a record that already left edit mode
        // is not cancelled again.
        if (table_.state() != Table::State::Browse) {
            table_.cancel();
        }
        throw;
    }
}

} // namespace velmo
