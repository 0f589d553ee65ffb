#pragma once

#include "config/messprog.h"

#include <string>
#include <vector>

namespace velmo {

// The check list " Messwerte " of the test's set-up: one item per raw field and channel, in
// groups of three (the Min, Med and Max fields of a channel).
class MesswertListe {
public:
    struct Item {
        std::string text; // field name padded to 15 characters, then "(description)"
        bool checked = true;
    };

    // Builds the list from the raw table's field names in table order: every field from the
    // second to the last but one whose name holds no "Anz", once for every attribute record
    // whose code without blanks it contains. The descriptions of the attribute records that
    // are short codes are replaced by their long names (in the shared records, for the rest
    // of the run). Every item is checked.
    void FuelleMesswerte(const std::vector<std::string>& fieldNames, AttributeList& attributes);

    // A click that set item i to the state: the other two items of its group follow it.
    void QualiCheckBox1Click(std::size_t index, bool checked);
    void AllesButton1Click();    // "Alle &wählen"
    void LoeschenButton1Click(); // "Alle &löschen"

    // Checks exactly the items of the named fields; false when a name has no item.
    bool checkOnly(const std::vector<std::string>& fieldNames);

    const std::vector<Item>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    std::vector<Item> items_;
};

// The long name of a short description ("t2m" -> "Lufttemperatur 1"), or the description.
std::string langeBezeichnung(const std::string& description);

// The item text: the field name padded with blanks or cut to 15 characters, "(", the
// description, ")".
std::string messwertText(const std::string& fieldName, const std::string& description);

} // namespace velmo
