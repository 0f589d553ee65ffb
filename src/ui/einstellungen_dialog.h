#pragma once

#include "common/interaction.h"
#include "config/messprog.h"
#include "config/station_properties.h"

#include <QDialog>
#include <array>
#include <filesystem>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace velmo::ui {

// "Eigenschaften für ...": the station properties of a measurement program. Shows the state
// of StationProperties, forwards the user's changes to it and stores them into the program on
// "&OK"; the quality-control buttons open the limits dialog, which writes its own settings.
class TEinstellungenDialog1 : public QDialog {
    Q_OBJECT
public:
    TEinstellungenDialog1(TMessProg& program, std::filesystem::path programDirectory,
                          Interaction& interaction, QWidget* parent = nullptr);

    QTabWidget* pageControl() const { return pages_; }
    QComboBox* zeitzoneComboBox() const { return zeitzoneComboBox1_; }
    QLineEdit* laengeMaskEdit() const { return laengeMaskEdit1_; }
    QComboBox* laengeComboBox() const { return laengeComboBox1_; }
    QComboBox* angstromComboBox() const { return angstromComboBox1_; }
    QComboBox* haudeComboBox1() const { return haudeComboBox1_; }
    QDoubleSpinBox* coefficientField(int month) const { return coefficientFields_[month]; }
    QDoubleSpinBox* factorField(int month) const { return factorFields_[month]; }
    QPushButton* qualityButton(int parameterNumber) const {
        return qualityButtons_[parameterNumber - 1];
    }

private:
    QWidget* buildStationPage();
    QWidget* buildQualityPage();
    QWidget* buildAdditionalPage();
    void showColumn(const std::array<QDoubleSpinBox*, 12>& fields, const MonthlyTable& values);
    void OKBtnClick();

    TMessProg& program_;
    std::filesystem::path programDirectory_;
    Interaction& interaction_;
    StationProperties properties_;

    QTabWidget* pages_ = nullptr;
    QPlainTextEdit* bemerkungMemo1_ = nullptr;
    QLineEdit* standortnameEdit1_ = nullptr;
    QComboBox* zeitzoneComboBox1_ = nullptr;
    QLineEdit* laengeMaskEdit1_ = nullptr;
    QComboBox* laengeComboBox1_ = nullptr;
    QLineEdit* breiteMaskEdit1_ = nullptr;
    QComboBox* breiteComboBox1_ = nullptr;
    QSpinBox* hoeheSpinEdit_ = nullptr;
    QComboBox* haudeComboBox2_ = nullptr;
    QComboBox* angstromComboBox1_ = nullptr;
    QComboBox* haudeComboBox1_ = nullptr;
    std::array<QDoubleSpinBox*, 12> coefficientFields_{};
    std::array<QDoubleSpinBox*, 12> factorFields_{};
    std::array<QDoubleSpinBox*, 12> ratioFields_{};
    std::array<QPushButton*, 12> qualityButtons_{};
};

// "Einstellungen": reads the active measurement program in full, shows its properties and
// writes the whole program back when the dialog ends with "&OK"; otherwise nothing is
// written. True when it was written.
bool editStationProperties(QWidget* parent, const std::filesystem::path& programDirectory,
                           Interaction& interaction);

} // namespace velmo::ui
