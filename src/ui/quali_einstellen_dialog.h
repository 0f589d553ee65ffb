#pragma once

#include "common/interaction.h"
#include "config/messprog.h"
#include "qc/quali_einstellen.h"

#include <QDialog>
#include <array>
#include <filesystem>
#include <string_view>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace velmo::ui {

class LimitSpinEdit;

// "Qualitätskontrolle einstellen ...": shows the limits editor of one parameter and forwards
// the user's actions to it.
class TQualiEinstellenDialog1 : public QDialog {
    Q_OBJECT
public:
    explicit TQualiEinstellenDialog1(QualiEinstellen& editor, QWidget* parent = nullptr);

    QListWidget* textListBox() const { return textListBox1_; }
    QComboBox* auswahlComboBox() const { return auswahlComboBox1_; }
    LimitSpinEdit* spinEdit(LimitKind kind) const { return spinEdits_[static_cast<int>(kind)]; }
    QTreeWidget* uebersichtTreeView() const { return uebersichtTreeView1_; }
    QPushButton* standardButton() const { return standardSpeedButton1_; }

private:
    // Shows the editor's state.
    void refresh();
    void refreshFields();
    void bindField(LimitKind kind);

    QualiEinstellen& editor_;
    QLabel* label5_ = nullptr;
    QListWidget* textListBox1_ = nullptr;
    QComboBox* auswahlComboBox1_ = nullptr;
    std::array<LimitSpinEdit*, 3> spinEdits_{};
    QTreeWidget* uebersichtTreeView1_ = nullptr;
    QPushButton* standardSpeedButton1_ = nullptr;
};

// Opens the limits dialog for a parameter (a button caption with its "&" is fine) of the
// program being edited: reads the settings of the program's section, shows the dialog and
// writes the settings on "&OK" only. False when the dialog was cancelled or could not open
// (the failure is shown through the interaction).
bool ZeigeQualiEinstellen(QWidget* parent, std::string_view parameterName, const TMessProg& program,
                          const std::filesystem::path& programDirectory, Interaction& interaction);

} // namespace velmo::ui
