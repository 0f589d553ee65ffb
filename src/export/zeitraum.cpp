/*
 * Backs the period list of the view dialogs. It supplies the list texts in enum order and month
 * arithmetic that clamps the day. It also works out the end, or both ends, that a choice sets from
 * the date of the start field.
 */
#include "export/zeitraum.h"

#include "common/messages.h"

namespace velmo {

// The position of each text must match its Zeitraum value, and the 8 must match the number of enum
// values.
const std::array<std::string_view, 8>& zeitraumTexts() {
    static constexpr std::array<std::string_view, 8> texts = {
        msg::kPeriodCustom,  msg::kPeriodDay,  msg::kPeriodWeek,  msg::kPeriodMonth,
        msg::kPeriodQuarter, msg::kPeriodYear, msg::kPeriodToEnd, msg::kPeriodWhole,
    };
    return texts;
}

Date addMonths(Date date, int months) {
    using namespace std::chrono;
    const year_month_day ymd(date);
    // year_month arithmetic carries into the year, so November plus 3 months is February of the
    // following year; a negative count goes back.
    const year_month target = year_month(ymd.year(), ymd.month()) + std::chrono::months(months);
    const day lastDay = year_month_day_last(target.year(), month_day_last(target.month())).day();
    // 31.05. plus one month targets June, whose last day is 30, so the result is 30.06.
    return sys_days(year_month_day(target.year(), target.month(), std::min(ymd.day(), lastDay)));
}

PeriodFields applyZeitraum(Zeitraum choice, PeriodFields fields, DateTime firstKey,
                           DateTime lastKey) {
    // Only the start's date counts. The start field keeps its time, but every end computed below
    // lies at midnight.
    const Date start = dateOf(fields.start);
    // 15.01. gives 15.02. minus one day, so 14.02.; 31.01. gives the last of February minus one
    // day, so 27.02. in a common year.
    const auto endAfterMonths = [&](int months) {
        return atMidnight(addMonths(start, months) - std::chrono::days(1));
    };
    switch (choice) {
    case Zeitraum::Benutzerdefiniert:
        break;
    case Zeitraum::Tag:
        fields.end = atMidnight(start);
        break;
    case Zeitraum::Woche:
        fields.end = atMidnight(start + std::chrono::days(6));
        break;
    case Zeitraum::Monat:
        fields.end = endAfterMonths(1);
        break;
    case Zeitraum::Quartal:
        fields.end = endAfterMonths(3);
        break;
    case Zeitraum::Jahr:
        fields.end = endAfterMonths(12);
        break;
    case Zeitraum::BisDatenbankende:
        fields.end = lastKey;
        break;
    case Zeitraum::GesamteDatenbank:
        fields.start = firstKey;
        fields.end = lastKey;
        break;
    }
    return fields;
}

} // namespace velmo
