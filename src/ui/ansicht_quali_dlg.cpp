/*
 * Runs the set-up dialog of a quality test over a QualiTestLauf, which holds the check list and
 * the period and performs the test. Each widget event is passed to lauf_'s list or period, and
 * then showList or showDates copies the resulting state back. filling_ is set during that copy, so
 * the change signals the copy raises are ignored. "&OK" disables the buttons, runs the test with a
 * progress callback and accepts. Any exception is stored and rethrown by run once the modal loop
 * has ended.
 */
#include "ui/ansicht_quali_dlg.h"

#include "common/failure.h"
#include "common/messages.h"
#include "qc/qk_parameters.h"
#include "ui/date_edit.h"
#include "ui/qt_text.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo::ui {

namespace {

// autoDefault is off so that only the button made default answers Return, whichever button has
// focus.
QPushButton* pushButton(QWidget* parent, const char* name, std::string_view caption) {
    auto* button = new QPushButton(qs(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// With keyboard tracking off, dateChanged fires only when editing is finished, not on every
// keystroke, so a half-typed date never reaches setVon or setBis.
QDateEdit* periodEdit(QWidget* parent, const char* name) {
    QDateEdit* edit = makeDateEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setKeyboardTracking(false);
    edit->calendarWidget()->setWindowTitle(qs(msg::kCalendarTitle));
    return edit;
}

} // namespace

TAnsichtQualiDlg1::TAnsichtQualiDlg1(QualiTestLauf& lauf, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), lauf_(lauf),
      interaction_(this) {
    setWindowTitle(qs(msg::kQualiTestCaption));
    auto* layout = new QVBoxLayout(this);

    auto* group = new QGroupBox(qs(msg::kMeasuredValuesGroup), this);
    auto* groupLayout = new QVBoxLayout(group);
    list_ = new QListWidget(group);
    list_->setObjectName(QStringLiteral("QualiCheckBox1"));
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setMinimumSize(340, 220);
    groupLayout->addWidget(list_);
    layout->addWidget(group);

    auto* period = new QFormLayout;
    von_ = periodEdit(this, "DateEdit1");
    bis_ = periodEdit(this, "DateEdit2");
    period->addRow(qs(msg::kPeriodFrom), von_);
    period->addRow(qs(msg::kPeriodTo), bis_);
    layout->addLayout(period);

    auto* selection = new QHBoxLayout;
    auto* all = pushButton(this, "AllesButton1", msg::kSelectAll);
    auto* none = pushButton(this, "LoeschenButton1", msg::kClearAll);
    selection->addWidget(all);
    selection->addWidget(none);
    selection->addStretch();
    layout->addLayout(selection);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Fortschritt"));
    // The bar runs from 0 to kQKParameterCount; the test's progress callback sets its step value
    // in WeiterButton1Click.
    progress_->setRange(0, velmo::kQKParameterCount);
    progress_->setValue(0);
    layout->addWidget(progress_);

    auto* buttons = new QHBoxLayout;
    auto* ok = pushButton(this, "WeiterButton1", msg::kOkButton);
    ok->setDefault(true);
    auto* cancel = pushButton(this, "AbbrechenButton1", msg::kCancel);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Filled before the signals are connected, so the first fill cannot reach the handlers.
    showList();
    showDates();
    connect(list_, &QListWidget::itemChanged, this, &TAnsichtQualiDlg1::QualiCheckBox1Click);
    connect(all, &QPushButton::clicked, this, [this] {
        lauf_.liste().AllesButton1Click();
        showList();
    });
    connect(none, &QPushButton::clicked, this, [this] {
        lauf_.liste().LoeschenButton1Click();
        showList();
    });
    connect(von_, &QDateEdit::dateChanged, this, &TAnsichtQualiDlg1::DateEdit1Change);
    connect(bis_, &QDateEdit::dateChanged, this, &TAnsichtQualiDlg1::DateEdit2Change);
    connect(ok, &QPushButton::clicked, this, &TAnsichtQualiDlg1::WeiterButton1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* TAnsichtQualiDlg1::button(const char* objectName) const {
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

// Rebuilds the rows only when their count differs from the list's, and otherwise only updates
// check states. Row i always stands for items[i], which QualiCheckBox1Click relies on.
void TAnsichtQualiDlg1::showList() {
    filling_ = true;
    const auto& items = lauf_.liste().items();
    if (list_->count() != static_cast<int>(items.size())) {
        list_->clear();
        for (const auto& item : items) {
            auto* row = new QListWidgetItem(qs(item.text), list_);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        list_->item(static_cast<int>(i))
            ->setCheckState(items[i].checked ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
}

void TAnsichtQualiDlg1::showDates() {
    filling_ = true;
    // The period's ends are optional: an end with no value leaves its field showing what it had.
    if (const auto von = lauf_.zeitraum().von()) {
        setDate(von_, *von);
    }
    if (const auto bis = lauf_.zeitraum().bis()) {
        setDate(bis_, *bis);
    }
    filling_ = false;
}

void TAnsichtQualiDlg1::QualiCheckBox1Click(QListWidgetItem* item) {
    if (filling_) {
        return;
    }
    // The row of the item is its position in lauf_'s list. showList afterwards shows the list as
    // it now stands, including any other entries the click changed.
    lauf_.liste().QualiCheckBox1Click(static_cast<std::size_t>(list_->row(item)),
                                      item->checkState() == Qt::Checked);
    showList();
}

void TAnsichtQualiDlg1::DateEdit1Change() {
    if (filling_) {
        return;
    }
    // setVon may report through interaction_. showDates then rewrites both fields, so the field
    // shows whatever date the period kept.
    lauf_.zeitraum().setVon(dateFromEdit(von_), interaction_);
    showDates();
}

void TAnsichtQualiDlg1::DateEdit2Change() {
    if (filling_) {
        return;
    }
    lauf_.zeitraum().setBis(dateFromEdit(bis_), interaction_);
    showDates();
}

void TAnsichtQualiDlg1::WeiterButton1Click() {
    // The buttons stay disabled, since the dialog closes on both success and failure.
    for (const char* name :
         {"AbbrechenButton1", "AllesButton1", "LoeschenButton1", "WeiterButton1"}) {
        button(name)->setEnabled(false);
    }
    try {
        // The test runs on the GUI thread. Handling events without user input lets the bar
        // repaint, while clicks and keys cannot reach the dialog mid-run.
        lauf_.WeiterButton1Click([this](int step) {
            progress_->setValue(step);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        accept();
    } catch (...) {
        failure_ = std::current_exception();
        reject();
    }
}

// When a failure was stored, the exception takes the place of the return value.
bool TAnsichtQualiDlg1::run() {
    const bool ok = exec() == QDialog::Accepted;
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    return ok;
}

bool QtQualiTestDialog::exec(QualiTestLauf& lauf) {
    TAnsichtQualiDlg1 dialog(lauf, parent_);
    return dialog.run();
}

} // namespace velmo::ui
