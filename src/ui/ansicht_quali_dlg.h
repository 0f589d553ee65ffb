#pragma once

#include "qc/quali_test_lauf.h"
#include "ui/qt_interaction.h"

#include <QDialog>
#include <exception>

class QDateEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace velmo::ui {

// "Variabiliäts und Plausibilitätstest": the set-up of one test run. Binds the check list, the
// two date fields, the buttons and the progress bar to a QualiTestLauf, which decides.
class TAnsichtQualiDlg1 : public QDialog {
    Q_OBJECT
public:
    TAnsichtQualiDlg1(QualiTestLauf& lauf, QWidget* parent = nullptr);

    // Shows the dialog modally: true when it closed with "&OK" after the test. A failure of
    // the test is passed on after the dialog has closed.
    bool run();

    QListWidget* QualiCheckBox1() const { return list_; }
    QDateEdit* DateEdit1() const { return von_; }
    QDateEdit* DateEdit2() const { return bis_; }
    QProgressBar* Fortschritt() const { return progress_; }
    QPushButton* button(const char* objectName) const;

private:
    void showList();
    void showDates();
    void QualiCheckBox1Click(QListWidgetItem* item);
    void DateEdit1Change();
    void DateEdit2Change();
    void WeiterButton1Click();

    QualiTestLauf& lauf_;
    QtInteraction interaction_;
    QListWidget* list_;
    QDateEdit* von_;
    QDateEdit* bis_;
    QProgressBar* progress_;
    bool filling_ = false;
    std::exception_ptr failure_;
};

// The set-up dialog for the command.
class QtQualiTestDialog : public QualiTestDialog {
public:
    explicit QtQualiTestDialog(QWidget* parent) : parent_(parent) {}
    bool exec(QualiTestLauf& lauf) override;

private:
    QWidget* parent_;
};

} // namespace velmo::ui
