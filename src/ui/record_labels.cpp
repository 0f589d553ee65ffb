/*
 * Builds the labelled value rows and the buttons that dialogs share. valueLabel makes one named
 * value label. addRecordLabels creates the five empty value labels with their hints and places
 * each beside its caption in grid rows 0 to 4. dialogButton makes named buttons.
 */
#include "ui/record_labels.h"

#include "common/messages.h"
#include "ui/qt_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace velmo::ui {

QLabel* valueLabel(QWidget* parent, const char* name, std::string_view text,
                   std::string_view hint) {
    auto* label = new QLabel(qs(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    // Keeps the value column at least 220 pixels wide, even while addRecordLabels leaves every
    // label empty.
    label->setMinimumWidth(220);
    if (!hint.empty()) {
        label->setToolTip(qs(hint));
    }
    return label;
}

RecordLabels addRecordLabels(QWidget* parent, QGridLayout* grid) {
    RecordLabels labels;
    labels.quelle = valueLabel(parent, "RxLabelQuelle", {}, msg::kHintSource);
    labels.datum = valueLabel(parent, "RxLabelDatum", {}, msg::kHintRecordOf);
    labels.merkmal = valueLabel(parent, "RxLabelMerkmal", {}, msg::kHintValueOf);
    labels.minimum = valueLabel(parent, "RxLabelMin", {}, msg::kHintMinimum);
    labels.maximum = valueLabel(parent, "RxLabelMax", {}, msg::kHintMaximum);
    // Caption and value label in display order; the loop below gives each pair the next grid row,
    // starting at 0.
    const std::pair<std::string_view, QLabel*> rows[] = {
        {msg::kLabelSource, labels.quelle},   {msg::kLabelRecordOf, labels.datum},
        {msg::kLabelValueOf, labels.merkmal}, {msg::kLabelMinimum, labels.minimum},
        {msg::kLabelMaximum, labels.maximum},
    };
    int row = 0;
    for (const auto& [caption, value] : rows) {
        grid->addWidget(new QLabel(qs(caption), parent), row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    return labels;
}

QPushButton* dialogButton(QWidget* parent, const char* name, std::string_view caption) {
    auto* button = new QPushButton(qs(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Without autoDefault the button does not become the default when it gets focus, so Enter
    // keeps going to the dialog's own default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace velmo::ui
