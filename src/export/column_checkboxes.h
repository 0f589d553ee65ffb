#pragma once

#include "config/messprog.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// One column check box of a view dialog: it always refers to the table field `fieldIndex`.
struct ColumnCheckbox {
    int fieldIndex = 0;
    std::string name; // "Checkbox" followed by the field index
    std::string fieldName;
    std::string caption;
    bool checked = false;
};

// Which table a view dialog shows: the averages dialog also knows the derived columns.
enum class ViewTable { Raw, Averages };

// The caption of field `fieldName` behind check box `boxName`: a derived column of the averages
// table by its own text, a channel field by its name (15 characters) and the channel's
// description in parentheses (the last channel whose blank-free code occurs in the name), any
// other field by the box's name.
std::string columnCaption(const std::string& fieldName, const std::string& boxName,
                          const AttributeList& attributes, ViewTable table);

// The channel a field belongs to: the last channel whose blank-free code occurs in the field
// name, or none.
const TMerkmal* channelOfField(std::string_view fieldName, const AttributeList& attributes);

// `BuildCheckboxes`: one unticked box for every field after the key (field 0) whose name holds
// no "Anz", in field order.
std::vector<ColumnCheckbox> buildCheckboxes(const std::vector<std::string>& fieldNames,
                                            const AttributeList& attributes, ViewTable table);

} // namespace velmo
