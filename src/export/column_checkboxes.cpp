/*
 * Builds the column check boxes of the view dialogs and their captions. buildCheckboxes walks the
 * field names after the key, skips count fields and asks columnCaption for each one. A derived
 * averages column gets its fixed text. A channel field gets its padded name and the channel
 * description. Any other field gets the box's own name.
 */
#include "export/column_checkboxes.h"

#include "common/messages.h"
#include "common/pad_right.h"
#include "db/field_naming.h"

#include <array>
#include <optional>

namespace velmo {

namespace {

// One derived averages column: its exact field name, the width that name is padded to, and the
// text that follows it.
struct DerivedCaption {
    std::string_view field;
    std::size_t width;
    std::string_view text;
};

// The derived columns of the averages table: the field name padded to the width, then the text.
constexpr std::array<DerivedCaption, 16> kDerivedCaptions = {{
    {"SA", 22, msg::kCaptionSunrise},
    {"SU", 22, msg::kCaptionSunset},
    {"TL", 22, msg::kCaptionDayLength},
    {"SD", 22, msg::kCaptionSunshine},
    {"PE_V", 20, msg::kCaptionEvapVegetation},
    {"PE_W", 19, msg::kCaptionEvapWater},
    {"PE_H_RA", 16, msg::kCaptionHaudeRA},
    {"PE_H_WI", 16, msg::kCaptionHaudeWI},
    {"PE_H_FW", 16, msg::kCaptionHaudeFW},
    {"PE_H_BW", 16, msg::kCaptionHaudeBW},
    {"PE_H_MA", 16, msg::kCaptionHaudeMA},
    {"PE_H_ZR", 16, msg::kCaptionHaudeZR},
    {"PE_H_WW", 16, msg::kCaptionHaudeWW},
    {"PE_H_WG", 16, msg::kCaptionHaudeWG},
    {"PE_H_HA", 16, msg::kCaptionHaudeHA},
    {"PE_H_RO", 16, msg::kCaptionHaudeRO},
}};

// Channel field names are padded to this width before the description in parentheses.
constexpr std::size_t kChannelNameWidth = 15;

std::optional<std::string> derivedCaption(const std::string& fieldName) {
    for (const DerivedCaption& derived : kDerivedCaptions) {
        // Derived columns match on the whole name, while channel fields are found by their code
        // occurring inside the name.
        if (fieldName == derived.field) {
            // Example: "PE_W" padded to 19 gives PE_W and 15 blanks, then the text.
            return padRight(fieldName, derived.width) + std::string(derived.text);
        }
    }
    return std::nullopt;
}

std::optional<std::string> channelCaption(const std::string& fieldName,
                                          const AttributeList& attributes) {
    const TMerkmal* channel = channelOfField(fieldName, attributes);
    if (channel == nullptr) {
        return std::nullopt;
    }
    return padRight(fieldName, kChannelNameWidth) + "(" + channel->description + ")";
}

} // namespace

const TMerkmal* channelOfField(std::string_view fieldName, const AttributeList& attributes) {
    const TMerkmal* found = nullptr;
    // The loop does not stop at a match, so the last matching channel in the list's iteration
    // order wins. For example, codes "t" and "t2m" both occur in "t2m___Min", and whichever comes
    // later is returned.
    for (const auto& [code, merkmal] : attributes) {
        const std::string bare = removeBlanks(merkmal.code);
        // A blank code would occur in every name.
        if (!bare.empty() && fieldName.find(bare) != std::string_view::npos) {
            found = &merkmal;
        }
    }
    return found;
}

std::string columnCaption(const std::string& fieldName, const std::string& boxName,
                          const AttributeList& attributes, ViewTable table) {
    // Derived captions are looked up only for the averages table. In the raw table the same names
    // fall through to the channel caption or the box name.
    if (table == ViewTable::Averages) {
        if (auto caption = derivedCaption(fieldName)) {
            return *caption;
        }
    }
    if (auto caption = channelCaption(fieldName, attributes)) {
        return *caption;
    }
    return boxName;
}

std::vector<ColumnCheckbox> buildCheckboxes(const std::vector<std::string>& fieldNames,
                                            const AttributeList& attributes, ViewTable table) {
    std::vector<ColumnCheckbox> boxes;
    // The loop starts at 1 because field 0 is the key and never gets a box; an empty or key-only
    // list gives no boxes.
    for (std::size_t i = 1; i < fieldNames.size(); ++i) {
        const std::string& field = fieldNames[i];
        // A field with "Anz" anywhere in its name gets no box. Its index is still used up, so box
        // names can have gaps.
        if (field.find("Anz") != std::string::npos) {
            continue;
        }
        ColumnCheckbox box;
        box.fieldIndex = static_cast<int>(i);
        box.name = std::string(msg::kCheckboxName) + std::to_string(i);
        box.fieldName = field;
        box.caption = columnCaption(field, box.name, attributes, table);
        boxes.push_back(std::move(box));
    }
    return boxes;
}

} // namespace velmo
