#pragma once

#include "editing/correction_form.h"
#include "ui/qt_interaction.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmo::ui {

// "Daten ändern" for one error of the quality-control test: binds the widgets to a
// CorrectionForm, which decides.
class TEditForm2 : public QDialog {
    Q_OBJECT
public:
    TEditForm2(CorrectionForm& form, QWidget* parent = nullptr);

    // Shows the dialog modally and tells how it ended.
    CorrectionResult run();

    QLineEdit* edit(int box) const { return edits_[box]; }
    QLabel* label(const char* objectName) const;
    QPushButton* button(const char* objectName) const;

protected:
    void reject() override;

private:
    void showState();
    void ChangeBtnClick();
    void ZurueckbuttonClick();
    void VorwaertsbuttonClick();
    void WeiterBtnClick();

    CorrectionForm& form_;
    QtInteraction interaction_;
    CorrectionResult result_ = CorrectionResult::Cancel;
    QLabel* quelle_;
    QLabel* datum_;
    QLabel* merkmal_;
    QLineEdit* edits_[3];
};

} // namespace velmo::ui
