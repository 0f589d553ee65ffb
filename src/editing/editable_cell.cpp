/*
 * Decides whether a grid cell may be edited by checking the field name step by step, showing each
 * refusal in a box with a single OK. The code part, the text before the name's first underscore,
 * is then looked up as a substring of the channel codes in list order.
 */
#include "editing/editable_cell.h"

#include "common/messages.h"

namespace velmo {

namespace {

void refuse(Interaction& interaction, std::string_view text) {
    interaction.showMessage(text, MessageIcon::Question, ButtonOk);
}

} // namespace

std::optional<std::string> codePart(std::string_view fieldName) {
    const auto underscore = fieldName.find('_');
    if (underscore == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(fieldName.substr(0, underscore));
}

bool isDerivedEvaporationColumn(std::string_view fieldName) {
    return fieldName == "PE_V" || fieldName == "PE_W" || fieldName.starts_with("PE_H_");
}

std::optional<std::size_t> editableChannel(bool filteredView,
                                           const std::optional<std::string>& fieldName,
                                           const AttributeList& attributes,
                                           Interaction& interaction) {
    if (filteredView) {
        refuse(interaction, msg::kEditFilteredView);
        return std::nullopt;
    }
    const auto code = fieldName ? codePart(*fieldName) : std::nullopt;
    if (!code) {
        refuse(interaction, msg::kEditNoCell);
        return std::nullopt;
    }
    // Checked on the whole field name, so "Anz" anywhere in it, also inside the code part, refuses
    // the cell.
    if (fieldName->find("Anz") != std::string::npos) {
        refuse(interaction, msg::kEditCountColumn);
        return std::nullopt;
    }
    // Tested before the channel lookup, since the code part "PE" could otherwise match a channel
    // code that contains it.
    if (isDerivedEvaporationColumn(*fieldName)) {
        refuse(interaction, fillIn(msg::kEditDerivedColumn, {*fieldName}));
        return std::nullopt;
    }
    // An empty code part ("_x") would be contained in every code: it names no channel.
    if (!code->empty()) {
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            // A substring match: the first channel in list order whose code contains the code part
            // wins, e.g. code part "rf" matches a code "rf" as well as "xrf".
            if (attributes[i].second.code.find(*code) != std::string::npos) {
                return i;
            }
        }
    }
    refuse(interaction, fillIn(msg::kEditNoChannel, {*fieldName}));
    return std::nullopt;
}

} // namespace velmo
