#pragma once

#include "common/date_time.h"
#include "common/interaction.h"
#include "config/messprog.h"
#include "db/table.h"
#include "db/view_query.h"
#include "export/column_checkboxes.h"
#include "export/zeitraum.h"

#include <string>
#include <vector>

namespace velmo {

// How the raw export writes the time stamp: in one column, or date and time apart.
enum class DatumZeitLayout { EineSpalte, Getrennt };

// The logic of the view dialogs `TAnsichtRohDlg` (raw table) and `TAnsichtDlg` (averages
// table): the column check boxes, the two date fields, the period choice and, for the raw
// table, the date/time layout. The Qt dialogs show this state and forward their events; the
// batch exports drive it directly, so both build the same query.
class Ansicht {
public:
    // Opening: the first and last key of the table, both date fields set to them, the period
    // choice "Gesamte Datenbank" and the check boxes built, all unticked. An empty table has
    // no keys; its fields show 01.01.1900 and its view has no rows.
    Ansicht(ViewTable kind, const Table& table, const AttributeList& attributes);

    ViewTable kind() const { return kind_; }
    DateTime firstKey() const { return firstKey_; }
    DateTime lastKey() const { return lastKey_; }

    // --- Check boxes -------------------------------------------------------------------------
    const std::vector<ColumnCheckbox>& checkboxes() const { return boxes_; }
    void setChecked(std::size_t box, bool checked) { boxes_.at(box).checked = checked; }
    void Button3Click(); // "Alle &wählen"
    void Button4Click(); // "Alle &löschen"
    // Ticks exactly the boxes of the named fields (letter case does not matter); a name
    // without a box is a Failure naming it.
    void tickOnly(const std::vector<std::string>& fieldNames);
    // The fields of the ticked boxes, in field order.
    std::vector<std::string> tickedFields() const;

    // --- Period --------------------------------------------------------------------------------
    const PeriodFields& period() const { return fields_; }
    Zeitraum zeitraum() const { return zeitraum_; }
    void ZeitRaumComboBox1Change(Zeitraum choice);
    // A typed date is taken as it is.
    void setStart(Date date) { fields_.start = atMidnight(date); }
    void setEnd(Date date) { fields_.end = atMidnight(date); }
    // `DateEditAcceptDate`: a date taken from the calendar of a field, checked against the
    // other field and the keys of the table; a refusal shows its warning.
    enum class DateField { Start, End };
    void DateEditAcceptDate(DateField field, Date date, Interaction& interaction);

    // --- Raw dialog only ---------------------------------------------------------------------
    DatumZeitLayout layout() const { return layout_; }
    void setLayout(DatumZeitLayout layout) { layout_ = layout; }

    // --- Applying -------------------------------------------------------------------------------
    // `:Start`, the start date at 00:00, and `:ende`: for the raw table the day after the end
    // date at 00:00 (the records of the end day and the one stamped at the midnight closing
    // it), for the averages table the end date.
    DateTime startParameter() const;
    DateTime endParameter() const;
    // `OKBtnClick` on the query: closes it and opens it over the key and the ticked fields of
    // the table in the period, rows in key order.
    void apply(const Table& table, ViewQuery& query) const;

private:
    ViewTable kind_;
    DateTime firstKey_{};
    DateTime lastKey_{};
    std::vector<ColumnCheckbox> boxes_;
    PeriodFields fields_{};
    Zeitraum zeitraum_ = Zeitraum::GesamteDatenbank;
    DatumZeitLayout layout_ = DatumZeitLayout::EineSpalte;
};

} // namespace velmo
