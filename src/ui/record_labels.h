#pragma once

#include <string_view>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace velmo::ui {

// The value labels that the edit and the correction dialog share: where the value comes from
// and the range it must lie in.
struct RecordLabels {
    QLabel* quelle = nullptr;  // "Datenquelle: "
    QLabel* datum = nullptr;   // "Datensatz vom: "
    QLabel* merkmal = nullptr; // "Wert von: "
    QLabel* minimum = nullptr; // "Minimum: "
    QLabel* maximum = nullptr; // "Maximum: "
};

// A label that shows a value, with its object name and hint.
QLabel* valueLabel(QWidget* parent, const char* name, std::string_view text,
                   std::string_view hint = {});

// Adds the five rows, caption left and value right with its hint, to the grid from row 0.
RecordLabels addRecordLabels(QWidget* parent, QGridLayout* grid);

// A push button with its object name that does not grab the default role by itself.
QPushButton* dialogButton(QWidget* parent, const char* name, std::string_view caption);

} // namespace velmo::ui
