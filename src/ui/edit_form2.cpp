/*
 * Shows one error from the quality-control test in a modal dialog that is bound to a
 * CorrectionForm. The form owns all the state: quelle, datum, merkmal, the three values and the
 * navigation. After every back or forward step, showState copies that state into the labels and
 * boxes. Only the middle value box can be edited, and user edits in it go to the form through
 * setEdit2. The button handlers set result_ before closing, and run() returns result_. The
 * QtInteraction is created with this dialog, and the form's messages and caught Failures are shown
 * through it.
 */
#include "ui/edit_form2.h"

#include "common/failure.h"
#include "common/messages.h"
#include "ui/qt_text.h"
#include "ui/record_labels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo::ui {

namespace {

// Read-only boxes are also taken out of the tab order, so Tab moves only between the editable box
// and the buttons.
QLineEdit* valueBox(QWidget* parent, const char* name, const std::string& text, bool editable) {
    auto* box = new QLineEdit(qs(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(!editable);
    box->setFixedWidth(90);
    if (!editable) {
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(QStringLiteral("QLineEdit { background-color: #c0c0c0; }"));
    }
    return box;
}

} // namespace

TEditForm2::TEditForm2(CorrectionForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form),
      interaction_(this) {
    setWindowTitle(qs(msg::kCorrectionCaption));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const RecordLabels labels = addRecordLabels(this, grid);
    quelle_ = labels.quelle;
    datum_ = labels.datum;
    merkmal_ = labels.merkmal;
    labels.minimum->setText(qs(form.minimum()));
    labels.maximum->setText(qs(form.maximum()));
    auto* fehler = valueLabel(this, "RxLabelFehler", form.fehlerart());
    fehler->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    // Each caption is paired with its value label and appended below the record labels. If the
    // grid already has 5 rows, variability goes to row 5 and the error kind to row 6.
    const std::pair<std::string_view, QLabel*> rows[] = {
        {msg::kLabelVariability, valueLabel(this, "RxLabelVari", form.variabilitaet())},
        {msg::kLabelErrorKind, fehler},
    };
    int row = grid->rowCount();
    for (const auto& [caption, value] : rows) {
        grid->addWidget(new QLabel(qs(caption), this), row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    layout->addLayout(grid);

    layout->addWidget(new QLabel(qs(msg::kLabelOldValue), this));
    auto* boxes = new QHBoxLayout;
    edits_[0] = valueBox(this, "Edit1", form.edit1(), false);
    edits_[1] = valueBox(this, "Edit2", form.edit2(), true);
    edits_[2] = valueBox(this, "Edit3", form.edit3(), false);
    auto* back = dialogButton(this, "Zurueckbutton", msg::kButtonBack);
    auto* forward = dialogButton(this, "Vorwaertsbutton", msg::kButtonForward);
    // The row order is back button, Edit1, Edit2, Edit3, forward button.
    boxes->addWidget(back);
    for (QLineEdit* box : edits_) {
        boxes->addWidget(box);
    }
    boxes->addWidget(forward);
    layout->addLayout(boxes);

    auto* buttons = new QHBoxLayout;
    auto* change = dialogButton(this, "ChangeBtn", msg::kButtonAccept);
    change->setDefault(true);
    auto* skip = dialogButton(this, "WeiterBtn", msg::kButtonSkip);
    auto* cancel = dialogButton(this, "CancelBtn", msg::kCancel);
    buttons->addStretch();
    buttons->addWidget(change);
    buttons->addWidget(skip);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(back, &QPushButton::clicked, this, &TEditForm2::ZurueckbuttonClick);
    connect(forward, &QPushButton::clicked, this, &TEditForm2::VorwaertsbuttonClick);
    connect(change, &QPushButton::clicked, this, &TEditForm2::ChangeBtnClick);
    connect(skip, &QPushButton::clicked, this, &TEditForm2::WeiterBtnClick);
    connect(cancel, &QPushButton::clicked, this, &TEditForm2::reject);
    // textEdited fires only for user input, so the setText calls in showState do not write back
    // into the form.
    connect(edits_[1], &QLineEdit::textEdited, this,
            [this](const QString& text) { form_.setEdit2(str(text)); });
    showState();
    edits_[1]->setFocus();
}

QLabel* TEditForm2::label(const char* objectName) const {
    return findChild<QLabel*>(QString::fromLatin1(objectName));
}

QPushButton* TEditForm2::button(const char* objectName) const {
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

// result_ is reset before each exec so that a second run does not inherit the previous outcome.
// The return value of exec itself is not used; only result_ decides.
CorrectionResult TEditForm2::run() {
    result_ = CorrectionResult::Cancel;
    exec();
    return result_;
}

// The labels and boxes are refreshed after each navigation step; the minimum, maximum, variability
// and error kind are set only once, in the constructor.
void TEditForm2::showState() {
    quelle_->setText(qs(form_.quelle()));
    datum_->setText(qs(form_.datum()));
    merkmal_->setText(qs(form_.merkmal()));
    edits_[0]->setText(qs(form_.edit1()));
    edits_[1]->setText(qs(form_.edit2()));
    edits_[2]->setText(qs(form_.edit3()));
}

// The dialog closes only when the form reports success. A Failure is shown and leaves the dialog
// open with result_ unchanged.
void TEditForm2::ChangeBtnClick() {
    try {
        if (form_.ChangeBtnClick(interaction_)) {
            result_ = CorrectionResult::Ok;
            accept();
        }
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
}

void TEditForm2::ZurueckbuttonClick() {
    try {
        form_.ZurueckbuttonClick();
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
    // The display is refreshed even after a Failure, so it always shows whatever state the form
    // was left in.
    showState();
}

void TEditForm2::VorwaertsbuttonClick() {
    try {
        form_.VorwaertsbuttonClick();
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
    showState();
}

void TEditForm2::WeiterBtnClick() {
    result_ = CorrectionResult::Abort;
    // done() does not go through the reject override, so result_ stays Abort even though the
    // dialog ends as Rejected.
    done(QDialog::Rejected);
}

// Both the Cancel button and Escape, which QDialog routes to reject(), end with Cancel.
void TEditForm2::reject() {
    result_ = CorrectionResult::Cancel;
    QDialog::reject();
}

} // namespace velmo::ui
