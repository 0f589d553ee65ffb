#pragma once

#include "common/date_time.h"

#include <array>
#include <string_view>

namespace velmo {

// The period choices of the view dialogs, in the order of their list.
enum class Zeitraum {
    Benutzerdefiniert,
    Tag,
    Woche,
    Monat,
    Quartal,
    Jahr,
    BisDatenbankende,
    GesamteDatenbank,
};

// The texts of the list, index = the choice.
const std::array<std::string_view, 8>& zeitraumTexts();

// The date plus whole months, keeping the day of the month or taking the last day of the
// target month when that month is shorter (31.01. plus one month is the last of February).
Date addMonths(Date date, int months);

// The two date fields of a view dialog; they hold date and time, and show the date.
struct PeriodFields {
    DateTime start;
    DateTime end;
};

// The effect of a period choice on the fields, with the first and last key of the table:
// "Tag" ends on the start day, "Woche" six days later, "Monat", "Quartal" and "Jahr" one day
// before the start day 1, 3 or 12 months on; "Bis Datenbankende" ends on the last key and
// "Gesamte Datenbank" spans first to last key. "Benutzerdefiniert" changes nothing.
PeriodFields applyZeitraum(Zeitraum choice, PeriodFields fields, DateTime firstKey,
                           DateTime lastKey);

} // namespace velmo
