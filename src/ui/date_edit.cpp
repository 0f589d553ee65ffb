/*
 * Builds and converts the date fields: makeDateEdit makes a field with a calendar pop-up, a
 * "dd.MM.yyyy" display and a lower limit of 1 January 1900, and setDate and dateFromEdit carry a
 * Date into the field and back.
 */
#include "ui/date_edit.h"

#include <QDateEdit>

namespace velmo::ui {

QDateEdit* makeDateEdit(QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setMinimumDate(QDate(1900, 1, 1));
    return edit;
}

void setDate(QDateEdit* edit, Date date) {
    // The Date is split through std::chrono::year_month_day; for example, 5 March 2024 becomes
    // QDate(2024, 3, 5).
    const std::chrono::year_month_day ymd(date);
    edit->setDate(QDate(static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                        static_cast<int>(unsigned(ymd.day()))));
}

Date dateFromEdit(const QDateEdit* edit) {
    const QDate d = edit->date();
    // The QDate parts go to makeDate in the same year, month and day order.
    return makeDate(d.year(), static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
}

} // namespace velmo::ui
