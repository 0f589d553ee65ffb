#pragma once

#include "common/interaction.h"
#include "config/messprog.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// The code part of a field name: the text before its first "_" ("rf" of "rf____Med"); none
// when the name holds no "_" (the keys `Zeit` and `Datum`, the derived columns "SA" to "SD").
std::optional<std::string> codePart(std::string_view fieldName);

// The derived columns of the averages table whose names hold a "_": "PE_V", "PE_W" and the
// Haude columns "PE_H_..". Their code part "PE" names no channel.
bool isDerivedEvaporationColumn(std::string_view fieldName);

// Whether the selected cell of a grid can be edited, and under which channel's range: the
// index in the attribute list of the first channel whose code contains the field's code part.
// Refusals are shown in a box with the question icon and a single OK, in this order: a grid
// that shows a filtered view; no cell selected or a name without "_"; a count column ("Anz");
// a derived evaporation column; a code part that no channel code contains.
std::optional<std::size_t> editableChannel(bool filteredView,
                                           const std::optional<std::string>& fieldName,
                                           const AttributeList& attributes,
                                           Interaction& interaction);

} // namespace velmo
