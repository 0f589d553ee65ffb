/*
 * Builds and runs the column-and-period view dialogs of the raw and averages tables. The state
 * lives in the `Ansicht` member: each Qt handler passes its event to the matching `Ansicht` method
 * and then calls showState. showState copies the whole state back into the check boxes, date
 * fields and period list with their signals blocked, so the copy does not feed back into the
 * state. Calendar picks are checked by `Ansicht`, which reports through the Interaction, while
 * typed dates are stored as they are. "&OK" sets the raw layout when its buttons exist, applies
 * the view to the query and accepts. ShowAnsichtRoh and ShowAnsicht wrap a modal run.
 */
#include "ui/ansicht_dialog.h"

#include "common/failure.h"
#include "common/messages.h"
#include "ui/date_edit.h"
#include "ui/qt_text.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace velmo::ui {

namespace {

// The scroll area's content has no layout, so every check box is placed by hand as a row
// kBoxHeight pixels high and kBoxWidth pixels wide.
constexpr int kBoxHeight = 20;
constexpr int kBoxWidth = 400;

// Takes only the date part of the DateTime and converts it through std::chrono::year_month_day
// into a QDate with the same year, month and day.
QDate qdate(DateTime value) {
    const std::chrono::year_month_day ymd(dateOf(value));
    return QDate(static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                 static_cast<int>(unsigned(ymd.day())));
}

// Does the reverse of qdate for a date field's value: makeDate is built from the QDate's year,
// month and day.
Date dateOfQ(const QDate& date) {
    return makeDate(date.year(), static_cast<unsigned>(date.month()),
                    static_cast<unsigned>(date.day()));
}

} // namespace

TAnsichtDialog::TAnsichtDialog(ViewTable kind, const Table& table, ViewQuery& query,
                               const AttributeList& attributes, Interaction& interaction,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), table_(table),
      query_(query), interaction_(interaction), ansicht_(kind, table, attributes) {
    // The table kind picks the object name, the captions and whether the layout buttons exist; all
    // other widgets are the same for both tables.
    const bool raw = kind == ViewTable::Raw;
    setObjectName(raw ? QStringLiteral("TAnsichtRohDlg") : QStringLiteral("TAnsichtDlg"));
    setWindowTitle(qs(raw ? msg::kViewRawCaption : msg::kViewAveragesCaption));
    auto* layout = new QVBoxLayout(this);

    auto* group = new QGroupBox(qs(msg::kMeasuredValuesGroup), this);
    auto* groupLayout = new QVBoxLayout(group);
    auto* scroll = new QScrollArea(group);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    // BuildCheckboxes places the boxes on this bare widget by geometry and sets its size, so the
    // area scrolls once the content is taller than the view.
    scroll->setWidget(new QWidget(scroll));
    // The captions line up field names padded with blanks.
    scroll->widget()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The view shows 12 box rows (12 × 20 = 240 pixels) and is 24 pixels wider than a box (424 in
    // all).
    scroll->setFixedSize(kBoxWidth + 24, 12 * kBoxHeight);
    groupLayout->addWidget(scroll);
    layout->addWidget(group);

    auto* period = new QGridLayout;
    start_ = makeDateEdit(this);
    start_->setObjectName(QStringLiteral("DateEdit1"));
    end_ = makeDateEdit(this);
    end_->setObjectName(QStringLiteral("DateEdit2"));
    period->addWidget(new QLabel(qs(raw ? msg::kViewRawFrom : msg::kViewAveragesFrom), this), 0, 0);
    period->addWidget(start_, 0, 1);
    period->addWidget(new QLabel(qs(raw ? msg::kViewRawTo : msg::kViewAveragesTo), this), 1, 0);
    period->addWidget(end_, 1, 1);
    zeitraum_ = new QComboBox(this);
    zeitraum_->setObjectName(QStringLiteral("ZeitRaumComboBox1"));
    // The entries must follow the order of the Zeitraum enum, because ZeitRaumComboBox1Change and
    // showState convert between list index and enum value by a plain cast.
    for (const std::string_view text : zeitraumTexts()) {
        zeitraum_->addItem(qs(text));
    }
    period->addWidget(new QLabel(qs(msg::kViewPeriod), this), 0, 2);
    period->addWidget(zeitraum_, 0, 3);
    layout->addLayout(period);

    // Only the raw dialog gets these buttons. In the averages dialog oneColumn_ and separate_ stay
    // null, and OKBtnClick and hideLayoutChoice test for that.
    if (raw) {
        oneColumn_ = new QRadioButton(qs(msg::kViewOneColumn), this);
        oneColumn_->setObjectName(QStringLiteral("RadioButton1"));
        oneColumn_->setChecked(true);
        separate_ = new QRadioButton(qs(msg::kViewSeparate), this);
        separate_->setObjectName(QStringLiteral("RadioButton2"));
        layout->addWidget(oneColumn_);
        layout->addWidget(separate_);
    }

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](std::string_view caption, const char* name) {
        auto* button = new QPushButton(qs(caption), this);
        button->setObjectName(QLatin1String(name));
        // With autoDefault off, a focused button does not become the default, so Return always
        // goes to "&OK", the only button set as default.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    auto* all = addButton(msg::kSelectAll, "Button3");
    auto* none = addButton(msg::kClearAll, "Button4");
    buttons->addStretch();
    auto* ok = addButton(msg::kOkButton, "OKBtn");
    ok->setDefault(true);
    auto* cancel = addButton(msg::kCancel, "CancelBtn");
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(all, &QPushButton::clicked, this, &TAnsichtDialog::Button3Click);
    connect(none, &QPushButton::clicked, this, &TAnsichtDialog::Button4Click);
    connect(ok, &QPushButton::clicked, this, &TAnsichtDialog::OKBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only on a user's choice and not on setCurrentIndex, so showState's write of
    // the index cannot reach the handler.
    connect(zeitraum_, &QComboBox::activated, this, &TAnsichtDialog::ZeitRaumComboBox1Change);
    for (auto [edit, field] :
         {std::pair{start_, Ansicht::DateField::Start}, std::pair{end_, Ansicht::DateField::End}}) {
        // Connected before the field's own handling of a pick, so the pick is checked
        // against the fields as they were.
        auto* calendar = new QCalendarWidget(edit);
        const auto picked = [this, field = field](const QDate& date) {
            DateEditAcceptDate(field, date);
        };
        // A click and an activation in the calendar both count as a pick and go through the
        // checked path.
        connect(calendar, &QCalendarWidget::clicked, this, picked);
        connect(calendar, &QCalendarWidget::activated, this, picked);
        edit->setCalendarWidget(calendar);
        // dateChanged also fires when a calendar pick is written into the field; typedDate uses
        // pendingPick_ to tell that echo apart from typing.
        connect(edit, &QDateEdit::dateChanged, this,
                [this, field = field](const QDate& date) { typedDate(field, date); });
    }
    // Must come before showState, which indexes boxes_ in step with ansicht_.checkboxes().
    BuildCheckboxes();
    showState();
}

// Creates one QCheckBox for each Ansicht check box, in order. Each box sits at the row given by
// its field index, so gaps in the indices leave empty rows. Each toggle writes back through
// ansicht_.setChecked with the box's position i, and boxes_ keeps the same positions for
// showState.
void TAnsichtDialog::BuildCheckboxes() {
    QWidget* area = findChild<QScrollArea*>(QStringLiteral("ScrollBox1"))->widget();
    int lastIndex = 0;
    for (std::size_t i = 0; i < ansicht_.checkboxes().size(); ++i) {
        const ColumnCheckbox& box = ansicht_.checkboxes()[i];
        auto* check = new QCheckBox(qs(box.caption), area);
        check->setObjectName(qs(box.name));
        // A field index of 1 gives y 0 and an index of 3 gives y 40.
        check->setGeometry(0, (box.fieldIndex - 1) * kBoxHeight, kBoxWidth, kBoxHeight);
        connect(check, &QCheckBox::toggled, this,
                [this, i](bool checked) { ansicht_.setChecked(i, checked); });
        boxes_.push_back(check);
        lastIndex = box.fieldIndex;
    }
    // Height comes from the last box's field index: an index of 15 gives 300 pixels, more than the
    // 240 visible, so the area scrolls. With no boxes it stays 0.
    area->resize(kBoxWidth, lastIndex * kBoxHeight);
}

// Blocking each widget's signals during the copy keeps toggled and dateChanged from calling
// setChecked, typedDate or the period handler with values that came from the state itself.
void TAnsichtDialog::showState() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QSignalBlocker blocker(boxes_[i]);
        boxes_[i]->setChecked(ansicht_.checkboxes()[i].checked);
    }
    for (auto [edit, value] :
         {std::pair{start_, ansicht_.period().start}, std::pair{end_, ansicht_.period().end}}) {
        const QSignalBlocker blocker(edit);
        edit->setDate(qdate(value));
    }
    const QSignalBlocker blocker(zeitraum_);
    zeitraum_->setCurrentIndex(static_cast<int>(ansicht_.zeitraum()));
}

// The four-iterator std::equal is false when the lengths differ. So the earlier state is taken
// only when the kind matches and both lists hold the same field names in the same order. Otherwise
// the dialog keeps its fresh state without a message.
void TAnsichtDialog::restore(const Ansicht& state) {
    // A state of a table whose fields have changed since does not fit the boxes.
    const auto& boxes = state.checkboxes();
    const bool sameBoxes = std::equal(boxes.begin(), boxes.end(), ansicht_.checkboxes().begin(),
                                      ansicht_.checkboxes().end(),
                                      [](const ColumnCheckbox& a, const ColumnCheckbox& b) {
                                          return a.fieldName == b.fieldName;
                                      });
    if (state.kind() != ansicht_.kind() || !sameBoxes) {
        return;
    }
    // The whole state is copied, period and Zeitraum included, and then shown.
    ansicht_ = state;
    showState();
}

// The buttons are hidden, not deleted, so OKBtnClick still reads separate_, and the one-column
// choice checked at construction stays in effect.
void TAnsichtDialog::hideLayoutChoice() {
    for (QRadioButton* button : {oneColumn_, separate_}) {
        if (button != nullptr) {
            button->hide();
        }
    }
}

void TAnsichtDialog::Button3Click() {
    ansicht_.Button3Click();
    showState();
}

void TAnsichtDialog::Button4Click() {
    ansicht_.Button4Click();
    showState();
}

// showState redraws the whole state afterwards, so any field the Zeitraum change touched shows its
// new value.
void TAnsichtDialog::ZeitRaumComboBox1Change(int index) {
    ansicht_.ZeitRaumComboBox1Change(static_cast<Zeitraum>(index));
    showState();
}

// Records the pick so that the field's own dateChanged echo can be skipped, then lets Ansicht
// check the date, with any message going through interaction_.
void TAnsichtDialog::DateEditAcceptDate(Ansicht::DateField field, const QDate& date) {
    pendingPick_ = date;
    ansicht_.DateEditAcceptDate(field, dateOfQ(date), interaction_);
    // The field takes the picked date after this; the checked date replaces it then.
    QTimer::singleShot(0, this, [this] {
        pendingPick_.reset();
        showState();
    });
}

void TAnsichtDialog::typedDate(Ansicht::DateField field, const QDate& date) {
    // A change equal to the pending pick is the field echoing the calendar pick that
    // DateEditAcceptDate already handled. Passing it on would store it again without the check.
    if (pendingPick_ && *pendingPick_ == date) {
        return;
    }
    // Typed dates go straight into the state, without the check and message a calendar pick gets.
    if (field == Ansicht::DateField::Start) {
        ansicht_.setStart(dateOfQ(date));
    } else {
        ansicht_.setEnd(dateOfQ(date));
    }
}

void TAnsichtDialog::OKBtnClick() {
    // Only the raw dialog has the layout buttons; the averages dialog leaves the layout untouched.
    if (separate_ != nullptr) {
        ansicht_.setLayout(separate_->isChecked() ? DatumZeitLayout::Getrennt
                                                  : DatumZeitLayout::EineSpalte);
    }
    try {
        // On a Failure the error is shown and the dialog is rejected, so the caller's exec sees a
        // cancel.
        ansicht_.apply(table_, query_);
    } catch (const Failure& failure) {
        // A query the store rejects: no view, the caller goes no further.
        interaction_.error(failure.what());
        reject();
        return;
    }
    accept();
}

TAnsichtRohDlg::TAnsichtRohDlg(const Table& raw, ViewQuery& query, const AttributeList& attributes,
                               Interaction& interaction, QWidget* parent)
    : TAnsichtDialog(ViewTable::Raw, raw, query, attributes, interaction, parent) {}

TAnsichtDlg::TAnsichtDlg(const Table& averages, ViewQuery& query, const AttributeList& attributes,
                         Interaction& interaction, QWidget* parent)
    : TAnsichtDialog(ViewTable::Averages, averages, query, attributes, interaction, parent) {}

// layout is written only when the dialog closes with "&OK"; after a cancel it keeps the caller's
// value.
bool ShowAnsichtRoh(QWidget* parent, std::string_view caption, const Table& raw, ViewQuery& query,
                    const AttributeList& attributes, Interaction& interaction,
                    DatumZeitLayout& layout) {
    TAnsichtRohDlg dialog(raw, query, attributes, interaction, parent);
    dialog.setWindowTitle(qs(caption));
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    layout = dialog.ansicht().layout();
    return true;
}

bool ShowAnsicht(QWidget* parent, std::string_view caption, const Table& averages, ViewQuery& query,
                 const AttributeList& attributes, Interaction& interaction) {
    TAnsichtDlg dialog(averages, query, attributes, interaction, parent);
    dialog.setWindowTitle(qs(caption));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace velmo::ui
