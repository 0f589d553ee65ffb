#include "ui/limit_spin_edit.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace velmo::ui {

LimitSpinEdit::LimitSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    setMinimumWidth(90);
    connect(lineEdit(), &QLineEdit::textEdited, this, &LimitSpinEdit::typed);
}

void LimitSpinEdit::showText(const QString& text) {
    if (lineEdit()->text() != text) {
        lineEdit()->setText(text);
    }
}

QValidator::State LimitSpinEdit::validate(QString& input, int& /*pos*/) const {
    // Whole numbers of up to nine digits; empty text and a lone sign while typing.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]{0,9}$"));
    return wholeNumber.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void LimitSpinEdit::stepBy(int steps) {
    emit stepped(steps);
}

void LimitSpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    emit left();
}

} // namespace velmo::ui
