#pragma once

#include "common/date_time.h"

class QDateEdit;
class QWidget;

namespace velmo::ui {

// A date field with a calendar pop-up and four-digit years, shown as "dd.mm.yyyy".
QDateEdit* makeDateEdit(QWidget* parent);
void setDate(QDateEdit* edit, Date date);
Date dateFromEdit(const QDateEdit* edit);

} // namespace velmo::ui
