#pragma once

#include <QAbstractSpinBox>

namespace velmo::ui {

// A whole-number field with up and down buttons whose text may also be empty or a lone sign,
// as the limits of the quality control are typed. It holds no value of its own: it reports
// typing, stepping and leaving, and shows the text it is given.
class LimitSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit LimitSpinEdit(QWidget* parent = nullptr);

    // Shows a text without reporting it as typed; the cursor stays where it is if the text
    // is unchanged.
    void showText(const QString& text);

    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;

signals:
    void typed(const QString& text);
    void stepped(int steps);
    void left();

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace velmo::ui
