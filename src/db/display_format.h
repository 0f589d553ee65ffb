#pragma once

#include "common/date_time.h"

#include <string>

namespace velmo {

// How a table or query shows its key field: the raw table and both queries as
// "dd.mm.yyyy hh:nn", the averages table as "dd.mm.yyyy".
enum class KeyDisplayFormat { DateTimeShort, DateOnly };

std::string formatKey(DateTime value, KeyDisplayFormat format);

// The default date-and-time text: "dd.mm.yyyy hh:nn:ss", or the date alone at exactly midnight.
// It is the key's edit text, the time stamp of a change entry and what GotoDateTime reads back.
std::string defaultDateTimeText(DateTime value);

} // namespace velmo
