/*
 * Builds a fixed-size dialog that asks for the period of the averaging run. It holds an
 * explanatory text, two date edits made by makeDateEdit, and a Calculate/Cancel pair that ends it
 * with accept or reject. The caller fills the edits with setPeriod before running it and reads the
 * chosen dates back with from and to after it returns.
 */
#include "ui/period_dialog.h"

#include "common/messages.h"
#include "ui/date_edit.h"
#include "ui/qt_text.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo::ui {

TCalPrepdlg::TCalPrepdlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(qs(msg::kPeriodDialogCaption));
    auto* layout = new QVBoxLayout(this);
    // The message text may hold "\r\n" line breaks; they become "\n" so the label shows single
    // breaks.
    auto* text = new QLabel(
        qs(msg::kPeriodDialogText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    layout->addWidget(text);

    auto* form = new QFormLayout;
    from_ = makeDateEdit(this);
    to_ = makeDateEdit(this);
    form->addRow(qs(msg::kPeriodFrom), from_);
    form->addRow(qs(msg::kPeriodTo), to_);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    auto* calculate = new QPushButton(qs(msg::kPeriodCalculate), this);
    calculate->setObjectName(QStringLiteral("BerechnungBtn"));
    // Calculate is the default button, so Enter accepts the dialog with the dates as shown.
    calculate->setDefault(true);
    auto* cancel = new QPushButton(qs(msg::kCancel), this);
    cancel->setObjectName(QStringLiteral("AbbrechenBtn"));
    buttons->addStretch();
    buttons->addWidget(calculate);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(calculate, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TCalPrepdlg::setPeriod(Date from, Date to) {
    setDate(from_, from);
    setDate(to_, to);
}

Date TCalPrepdlg::from() const {
    return dateFromEdit(from_);
}
Date TCalPrepdlg::to() const {
    return dateFromEdit(to_);
}

} // namespace velmo::ui
