#pragma once

#include "common/interaction.h"

#include <string>

namespace velmo {

// What the edit dialog shows about the value to change.
struct EditFormContents {
    std::string source;    // "Datenquelle: " the table's path
    std::string recordOf;  // "Datensatz vom: " the record's key as its edit text
    std::string fieldName; // "Wert von: "
    std::string minimum;   // "Minimum: " the channel's range minimum in the general form
    std::string maximum;   // "Maximum: "
    std::string oldValue;  // "Alter Wert: " the field's value in the general form
};

// The logic of the edit dialog "Daten ändern" of raw values and averages: the labels, the entry
// field (filled with the old value) and the range test that guards closing with OK.
class EditForm {
public:
    explicit EditForm(EditFormContents contents);

    const EditFormContents& contents() const { return contents_; }
    const std::string& entry() const { return entry_; }
    void setEntry(std::string text) { entry_ = std::move(text); }

    // The range test of the entry: the missing-value band -1000 < x <= -999 passes, otherwise
    // minimum <= x <= maximum with both limits read back from their labels. Tells the user why
    // an entry fails (not a number, outside the range).
    bool Bereichtest(Interaction& interaction) const;
    // The focus leaves the entry field.
    bool EditNewExit(Interaction& interaction) const { return Bereichtest(interaction); }
    // "Ä&ndern": true when the dialog may close with OK.
    bool OKBtnClick(Interaction& interaction) const { return Bereichtest(interaction); }
    // "&Abbrechen": the old value goes back into the entry field; the dialog then closes
    // without change, whatever the entry held.
    void CancelBtnClick() { entry_ = contents_.oldValue; }

private:
    EditFormContents contents_;
    std::string entry_;
};

} // namespace velmo
