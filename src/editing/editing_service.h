#pragma once

#include "common/interaction.h"
#include "config/messprog.h"
#include "db/table.h"
#include "editing/edit_form.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmo {

// Which table a change list belongs to, and so how an entry finds its record again: a raw entry
// by its time stamp (GotoDateTime), an averages entry by its date (gotoset).
enum class ChangeTable { Raw, Averages };

// The record of a change entry, made the current one; none when the table no longer holds a
// record with exactly that key (then the position is undefined).
std::optional<long long> findChangedRecord(Table& table, ChangeTable kind,
                                           const TEDITEintrag& entry);

// The one path by which hand edits change a table: an accepted edit is recorded in the change
// list and written, an undo writes an entry's old value back and drops the entry. Raw values
// and averages each have one service over their table and their change list.
class EditingService {
public:
    EditingService(Table& table, ChangeList& changes, ChangeTable kind)
        : table_(table), changes_(changes), kind_(kind) {}

    // What the edit dialog shows for a field of the current record under a channel's range.
    EditFormContents formContents(int field, const TMerkmal& channel);

    // An edit accepted in the dialog, for the field of the current record: the change entry is
    // appended first, filed under the field's whole name, then the field is set from the entry
    // text and the record posted. When the write fails the entry stays in the list.
    void applyEdit(int field, const EditForm& form);

    // Undo of the entry at the index: its record becomes the current one, the field named by
    // the entry gets the old value, and the entry is removed. Answers the record number written.
    // An entry whose record no longer exists is skipped: nothing is written, the user is told
    // which entry it was, and the entry stays in the list.
    std::optional<long long> undo(std::size_t index, Interaction& interaction);

    const ChangeList& changes() const { return changes_; }

private:
    // The current record's field set from a value text and posted; the record leaves edit
    // mode also when the write fails.
    void writeField(int field, std::string_view text);

    Table& table_;
    ChangeList& changes_;
    ChangeTable kind_;
};

} // namespace velmo
