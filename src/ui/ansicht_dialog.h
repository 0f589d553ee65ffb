#pragma once

#include "common/interaction.h"
#include "export/ansicht.h"

#include <QDate>
#include <QDialog>
#include <optional>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QRadioButton;

namespace velmo::ui {

// The view dialogs of both tables (one build): the column check boxes in the group
// " Messwerte ", the two date fields, the period list and the buttons. The state lives in the
// core class `Ansicht`; the dialog shows it and forwards the events. "&OK" applies the view to
// the query.
class TAnsichtDialog : public QDialog {
    Q_OBJECT
public:
    TAnsichtDialog(ViewTable kind, const Table& table, ViewQuery& query,
                   const AttributeList& attributes, Interaction& interaction,
                   QWidget* parent = nullptr);

    Ansicht& ansicht() { return ansicht_; }
    // Shows an earlier state of the dialog again (a chart's last choice).
    void restore(const Ansicht& state);
    // Without the raw export's date/time layout (a chart has no use for it).
    void hideLayoutChoice();
    QDateEdit* startEdit() const { return start_; }
    QDateEdit* endEdit() const { return end_; }
    QComboBox* zeitraumBox() const { return zeitraum_; }

protected:
    // The raw dialog's layout buttons, or nothing.
    QRadioButton* oneColumn_ = nullptr;
    QRadioButton* separate_ = nullptr;

private:
    void BuildCheckboxes();
    void OKBtnClick();
    void Button3Click();
    void Button4Click();
    void ZeitRaumComboBox1Change(int index);
    void DateEditAcceptDate(Ansicht::DateField field, const QDate& date);
    void typedDate(Ansicht::DateField field, const QDate& date);
    void showState();

    const Table& table_;
    ViewQuery& query_;
    Interaction& interaction_;
    Ansicht ansicht_;
    std::vector<QCheckBox*> boxes_;
    QDateEdit* start_ = nullptr;
    QDateEdit* end_ = nullptr;
    QComboBox* zeitraum_ = nullptr;
    // The date a calendar pick puts into its field before the pick has been checked.
    std::optional<QDate> pendingPick_;
};

// The raw table's dialog, with the date/time layout of the raw export.
class TAnsichtRohDlg : public TAnsichtDialog {
    Q_OBJECT
public:
    TAnsichtRohDlg(const Table& raw, ViewQuery& query, const AttributeList& attributes,
                   Interaction& interaction, QWidget* parent = nullptr);
    QRadioButton* oneColumnButton() const { return oneColumn_; }
    QRadioButton* separateButton() const { return separate_; }
};

// The averages table's dialog.
class TAnsichtDlg : public TAnsichtDialog {
    Q_OBJECT
public:
    TAnsichtDlg(const Table& averages, ViewQuery& query, const AttributeList& attributes,
                Interaction& interaction, QWidget* parent = nullptr);
};

// Open the dialog modally with the caller's caption; true when it closed with "&OK", the view
// then applied to the query. The raw dialog also reports the date/time layout.
bool ShowAnsichtRoh(QWidget* parent, std::string_view caption, const Table& raw, ViewQuery& query,
                    const AttributeList& attributes, Interaction& interaction,
                    DatumZeitLayout& layout);
bool ShowAnsicht(QWidget* parent, std::string_view caption, const Table& averages, ViewQuery& query,
                 const AttributeList& attributes, Interaction& interaction);

} // namespace velmo::ui
