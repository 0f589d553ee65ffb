#pragma once

#include "config/messprog.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace velmo {

// A change entry keeps at most this many characters of the field name.
inline constexpr std::size_t kEntryFieldNameLength = 20;

// The change entry of an accepted edit: the record's key as its edit text (the raw `Zeit` as
// "dd.mm.yyyy hh:nn:ss", the date alone at midnight; the averages `Datum` as "dd.mm.yyyy"), the
// field name cut to 20 characters, and the old and new value texts as the dialog showed them.
TEDITEintrag makeChangeEntry(std::string timeStamp, std::string_view fieldName,
                             std::string oldValue, std::string newValue);

} // namespace velmo
