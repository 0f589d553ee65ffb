/*
 * Picks the date-only or the date-time text for keys and default time stamps.
 */
#include "db/display_format.h"

namespace velmo {

std::string formatKey(DateTime value, KeyDisplayFormat format) {
    return format == KeyDisplayFormat::DateOnly ? formatDate(dateOf(value)) : formatDateTime(value);
}

std::string defaultDateTimeText(DateTime value) {
    return secondsOfDay(value) == 0 ? formatDate(dateOf(value)) : formatDateTimeLong(value);
}

} // namespace velmo
