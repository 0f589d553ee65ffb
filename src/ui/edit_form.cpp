/*
 * Binds a modal correction dialog for a single value to an EditForm, which holds the entry and
 * makes every decision. Each change to the text in the entry field is copied into the form. The
 * form's tests run at three points: when focus leaves the field by Tab, mouse or shortcut, when
 * the change button is clicked, and in accept(), where the range test runs. While a test is
 * running, testing_ is set, so the focus loss caused by the test's message box does not count as
 * leaving the field. Escape is swallowed, and Cancel restores the entry before the dialog closes.
 */
#include "ui/edit_form.h"

#include "common/failure.h"
#include "common/messages.h"
#include "ui/qt_text.h"
#include "ui/record_labels.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo::ui {

TEditForm::TEditForm(EditForm& form, Interaction& interaction, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form),
      interaction_(interaction) {
    setObjectName(QStringLiteral("TEditForm"));
    setWindowTitle(qs(msg::kCorrectionCaption));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const EditFormContents& contents = form.contents();
    // The record labels come from the form's contents once, at construction; nothing here
    // refreshes them later.
    const RecordLabels labels = addRecordLabels(this, grid);
    labels.quelle->setText(qs(contents.source));
    labels.datum->setText(qs(contents.recordOf));
    labels.merkmal->setText(qs(contents.fieldName));
    labels.minimum->setText(qs(contents.minimum));
    labels.maximum->setText(qs(contents.maximum));
    // The old and new value rows go below the rows that addRecordLabels already filled.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(qs(msg::kEditLabelOldValue), this), row, 0);
    grid->addWidget(valueLabel(this, "RxLabelAlt", contents.oldValue), row, 1);
    grid->addWidget(new QLabel(qs(msg::kEditLabelNewValue), this), row + 1, 0);
    entry_ = new QLineEdit(qs(form.entry()), this);
    entry_->setObjectName(QStringLiteral("EditNew"));
    grid->addWidget(entry_, row + 1, 1);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* change = dialogButton(this, "OKBtn", msg::kEditChange);
    change->setDefault(true);
    auto* cancel = dialogButton(this, "CancelBtn", msg::kCancel);
    // A click on a button leaves the entry field alone: only Tab takes the focus there, so
    // "Ä&ndern" tests once and "&Abbrechen" is never held back by the test.
    change->setFocusPolicy(Qt::TabFocus);
    cancel->setFocusPolicy(Qt::TabFocus);
    buttons->addStretch();
    buttons->addWidget(change);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(change, &QPushButton::clicked, this, &TEditForm::OKBtnClick);
    connect(cancel, &QPushButton::clicked, this, &TEditForm::CancelBtnClick);
    // textChanged also fires on programmatic setText, so the form always holds exactly what the
    // field shows.
    connect(entry_, &QLineEdit::textChanged, this,
            [this](const QString& text) { form_.setEntry(str(text)); });
    // The filter watches the field's focus loss; it is the only thing that triggers EditNewExit.
    entry_->installEventFilter(this);
    entry_->setFocus();
    // With the old text selected, the first keystroke replaces it.
    entry_->selectAll();
}

QLabel* TEditForm::label(const char* objectName) const {
    return findChild<QLabel*>(QString::fromLatin1(objectName));
}

QPushButton* TEditForm::button(const char* objectName) const {
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

bool TEditForm::run() {
    return exec() == QDialog::Accepted;
}

// A Failure thrown by the test is shown and leaves the dialog open. On a pass, accept() then runs
// the range test, so a click on the change button runs both tests in turn.
void TEditForm::OKBtnClick() {
    bool passes = false;
    testing_ = true;
    try {
        passes = form_.OKBtnClick(interaction_);
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
    testing_ = false;
    if (passes) {
        accept();
    }
}

// Every path that closes with OK comes through here, so the dialog accepts only after Bereichtest
// passes. A Failure counts as a failed test.
void TEditForm::accept() {
    bool passes = false;
    testing_ = true;
    try {
        passes = form_.Bereichtest(interaction_);
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
    testing_ = false;
    if (passes) {
        QDialog::accept();
    }
}

void TEditForm::CancelBtnClick() {
    form_.CancelBtnClick();
    // The form restores its entry first. This setText then fires textChanged, which hands the form
    // back the value it already holds.
    entry_->setText(qs(form_.entry()));
    reject();
}

void TEditForm::EditNewExit() {
    testing_ = true;
    try {
        form_.EditNewExit(interaction_);
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
    testing_ = false;
}

// QDialog's own handler would reject on Escape. Ignoring the key here keeps the dialog open.
void TEditForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The event is passed on to the base class in every case, so the field still receives its
// focus-out.
bool TEditForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == entry_ && event->type() == QEvent::FocusOut && !testing_) {
        // Leaving the field inside the dialog; a window that opens on top is no exit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason) {
            EditNewExit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velmo::ui
