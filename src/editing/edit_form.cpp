/*
 * Keeps the edit dialog's contents and entry text; its range test refuses only what the shared
 * check refused, so the missing-value marker passes.
 */
#include "editing/edit_form.h"

#include "editing/range_test.h"

namespace velmo {

EditForm::EditForm(EditFormContents contents)
    : contents_(std::move(contents)), entry_(contents_.oldValue) {}

bool EditForm::Bereichtest(Interaction& interaction) const {
    return checkEntryRange(entry_, contents_.minimum, contents_.maximum, interaction).verdict !=
           RangeVerdict::Refused;
}

} // namespace velmo
