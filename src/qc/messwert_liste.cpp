/*
 * Builds and edits the check list of measured values. FuelleMesswerte turns the raw table's field
 * names and the attribute records into padded item texts, and langeBezeichnung replaces short
 * descriptions with long names. The click handlers and checkOnly then change only the checked
 * flags of the items already built.
 */
#include "qc/messwert_liste.h"

#include "db/field_naming.h"

#include <array>
#include <utility>

namespace velmo {

namespace {

// Field names are cut or blank-padded to this width, both in item texts and in checkOnly's
// comparison.
constexpr std::size_t kNameWidth = 15;
constexpr std::size_t kGroupSize = 3;

constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kLongNames = {{
    {"wr", "Windrichtung"},
    {"wg", "Windgeschwindigkeit"},
    {"t2m", "Lufttemperatur 1"},
    {"tbn", "Lufttemperatur 2"},
    {"bod5", "Bodentemperatur 1"},
    {"bod20", "Bodentemperatur 2"},
    {"rf", "Rel. Feuchte"},
    {"nied", "Niederschlag"},
    {"gs", "Globalstrahlung"},
    {"ld", "Barom. Luftdruck"},
    {"QFN", "Barom. Luftdruck"},
    {"baro", "Barom. Luftdruck"},
    {"akku", "Batterie"},
}};

} // namespace

std::string langeBezeichnung(const std::string& description) {
    for (const auto& [shortName, longName] : kLongNames) {
        if (description == shortName) {
            return std::string(longName);
        }
    }
    return description;
}

std::string messwertText(const std::string& fieldName, const std::string& description) {
    std::string text = fieldName.substr(0, kNameWidth);
    text.resize(kNameWidth, ' ');
    return text + "(" + description + ")";
}

void MesswertListe::FuelleMesswerte(const std::vector<std::string>& fieldNames,
                                    AttributeList& attributes) {
    items_.clear();
    // Skips the first and the last field; the f + 1 bound also means a list of fewer than three
    // names produces no item.
    for (std::size_t f = 1; f + 1 < fieldNames.size(); ++f) {
        const std::string& name = fieldNames[f];
        if (name.find("Anz") != std::string::npos) {
            continue;
        }
        for (auto& [code, merkmal] : attributes) {
            // Rewriting the shared record on every pass does no harm, since a long name is never
            // itself a short code.
            merkmal.description = langeBezeichnung(merkmal.description);
            const std::string bare = removeBlanks(merkmal.code);
            // A code of blanks only becomes empty, and an empty string is found in every name, so
            // it is skipped.
            if (!bare.empty() && name.find(bare) != std::string::npos) {
                items_.push_back({messwertText(name, merkmal.description), true});
            }
        }
    }
}

void MesswertListe::QualiCheckBox1Click(std::size_t index, bool checked) {
    // Integer division rounds down to the start of the group: index 4 gives first 3, so items 3 to
    // 5 take the state; a short last group stops at the end of the list.
    const std::size_t first = index / kGroupSize * kGroupSize;
    for (std::size_t i = first; i < first + kGroupSize && i < items_.size(); ++i) {
        items_[i].checked = checked;
    }
}

void MesswertListe::AllesButton1Click() {
    for (Item& item : items_) {
        item.checked = true;
    }
}

void MesswertListe::LoeschenButton1Click() {
    for (Item& item : items_) {
        item.checked = false;
    }
}

bool MesswertListe::checkOnly(const std::vector<std::string>& fieldNames) {
    // All items are cleared first; on a false result the items of the names before the missing one
    // stay checked.
    LoeschenButton1Click();
    for (const std::string& name : fieldNames) {
        std::string padded = name.substr(0, kNameWidth);
        padded.resize(kNameWidth, ' ');
        bool found = false;
        for (Item& item : items_) {
            if (sameFieldName(std::string_view(item.text).substr(0, kNameWidth), padded)) {
                item.checked = true;
                found = true;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

} // namespace velmo
