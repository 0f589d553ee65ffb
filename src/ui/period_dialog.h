#pragma once

#include "common/date_time.h"

#include <QDialog>

class QDateEdit;

namespace velmo::ui {

// "Berechnung ausführen": the period of the averaging run.
class TCalPrepdlg : public QDialog {
    Q_OBJECT
public:
    explicit TCalPrepdlg(QWidget* parent = nullptr);

    void setPeriod(Date from, Date to);
    Date from() const;
    Date to() const;

    QDateEdit* fromEdit() const { return from_; }
    QDateEdit* toEdit() const { return to_; }

private:
    QDateEdit* from_;
    QDateEdit* to_;
};

} // namespace velmo::ui
