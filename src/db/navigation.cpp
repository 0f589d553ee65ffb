/*
 * Positions the raw and averages tables by time stamp and returns 1-based record numbers, with
 * fixed fallbacks when nothing is found.
 */
#include "db/navigation.h"

#include "common/failure.h"
#include "common/messages.h"

namespace velmo {

long long gotodate(Table& raw, DateTime value) {
    raw.first();
    return raw.findKey(value) ? raw.recordNumber() : 1;
}

long long gotoset(Table& averages, DateTime value) {
    return averages.findKey(atMidnight(dateOf(value))) ? averages.recordNumber() : -1;
}

long long GotoDateTime(Table& raw, std::string_view text) {
    const auto value = parseDateTime(text);
    if (!value) {
        throw Failure(std::string(msg::kDbBadKey) + std::string(text));
    }
    return gotodate(raw, *value);
}

long long tagsuche(Table& raw, long long p) {
    raw.setRecordNumber(p);
    const long day = dayNumber(raw.currentKey());
    long d = day;
    do {
        // The key is read before next(), so the loop stops one record past the first record of a
        // new day; recordNumber() - 1 then names that first record.
        d = dayNumber(raw.currentKey());
        raw.next();
    } while (d == day && !raw.eof());
    return raw.recordNumber() - 1;
}

} // namespace velmo
