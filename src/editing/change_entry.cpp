/*
 * Builds a change entry from the record's key text, the field name cut to kEntryFieldNameLength
 * characters, and both value texts.
 */
#include "editing/change_entry.h"

#include "config/fixed_text.h"

namespace velmo {

TEDITEintrag makeChangeEntry(std::string timeStamp, std::string_view fieldName,
                             std::string oldValue, std::string newValue) {
    return {std::move(timeStamp), cutToCharacters(fieldName, kEntryFieldNameLength),
            std::move(oldValue), std::move(newValue)};
}

} // namespace velmo
