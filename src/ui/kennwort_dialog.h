#pragma once

#include "qc/kennwort.h"
#include "ui/qt_interaction.h"

#include <QDialog>

class QLineEdit;

namespace velmo::ui {

// "Kennwort erforderlich": the entry of the Kennwort, shown as "*". OK closes only with the
// right Kennwort; "&Abbrechen" and Escape always close.
class TPasswortDlg : public QDialog {
    Q_OBJECT
public:
    TPasswortDlg(const KennwortEingabe& eingabe, QWidget* parent = nullptr);

    QLineEdit* PasswortEdit1() const { return edit_; }

private:
    void OKBtnClick();

    const KennwortEingabe& eingabe_;
    QtInteraction interaction_;
    QLineEdit* edit_;
};

// The gate's dialog for the core: a fresh TPasswortDlg for every question.
class QtKennwortDialog : public KennwortDialog {
public:
    explicit QtKennwortDialog(QWidget* parent) : parent_(parent) {}
    bool exec(const KennwortEingabe& eingabe) override;

private:
    QWidget* parent_;
};

} // namespace velmo::ui
