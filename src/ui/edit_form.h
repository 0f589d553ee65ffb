#pragma once

#include "common/interaction.h"
#include "editing/edit_form.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmo::ui {

// "Daten ändern" for a raw value or an average: binds the widgets to an EditForm, which
// decides. "Ä&ndern" is the default button; "&Abbrechen" is not bound to Escape, and the
// window has no close icon.
class TEditForm : public QDialog {
    Q_OBJECT
public:
    TEditForm(EditForm& form, Interaction& interaction, QWidget* parent = nullptr);

    // Shows the dialog modally; true when it closed with OK.
    bool run();

    QLineEdit* entryField() const { return entry_; }
    QLabel* label(const char* objectName) const;
    QPushButton* button(const char* objectName) const;

public slots:
    // Closing with OK (FormCloseQuery): only when the range test passes.
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OKBtnClick();
    void CancelBtnClick();
    void EditNewExit();

    EditForm& form_;
    Interaction& interaction_;
    QLineEdit* entry_;
    bool testing_ = false; // a test's message box is open: its focus change is no exit
};

} // namespace velmo::ui
