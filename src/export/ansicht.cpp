/*
 * Holds the state of a view dialog and turns it into a view query. The constructor takes the
 * table's key range and sets both date fields through the period choice; the date handlers keep
 * the fields inside that range. apply() closes the query, gives it the table, the key, the ticked
 * fields and both period parameters, and opens it again.
 */
#include "export/ansicht.h"

#include "common/failure.h"
#include "common/messages.h"
#include "db/field_naming.h"

namespace velmo {

Ansicht::Ansicht(ViewTable kind, const Table& table, const AttributeList& attributes)
    : kind_(kind) {
    if (table.isEmpty()) {
        firstKey_ = lastKey_ = atMidnight(makeDate(1900, 1, 1));
    } else {
        firstKey_ = table.keyAt(1);
        lastKey_ = table.keyAt(table.recordCount());
    }
    // This must come after firstKey_ and lastKey_ are set, because applyZeitraum derives both date
    // fields from them.
    ZeitRaumComboBox1Change(Zeitraum::GesamteDatenbank);
    boxes_ = buildCheckboxes(table.fieldNames(), attributes, kind);
}

void Ansicht::Button3Click() {
    for (ColumnCheckbox& box : boxes_) {
        box.checked = true;
    }
}

void Ansicht::Button4Click() {
    for (ColumnCheckbox& box : boxes_) {
        box.checked = false;
    }
}

void Ansicht::tickOnly(const std::vector<std::string>& fieldNames) {
    Button4Click();
    for (const std::string& name : fieldNames) {
        bool found = false;
        for (ColumnCheckbox& box : boxes_) {
            if (sameFieldName(box.fieldName, name)) {
                // Every box whose name matches is ticked, not only the first; found only records
                // that at least one box matched.
                box.checked = found = true;
            }
        }
        if (!found) {
            throw Failure(fillIn(msg::kViewUnknownColumn, {name}));
        }
    }
}

std::vector<std::string> Ansicht::tickedFields() const {
    std::vector<std::string> fields;
    for (const ColumnCheckbox& box : boxes_) {
        if (box.checked) {
            fields.push_back(box.fieldName);
        }
    }
    return fields;
}

void Ansicht::ZeitRaumComboBox1Change(Zeitraum choice) {
    zeitraum_ = choice;
    fields_ = applyZeitraum(choice, fields_, firstKey_, lastKey_);
}

void Ansicht::DateEditAcceptDate(DateField field, Date date, Interaction& interaction) {
    const DateTime picked = atMidnight(date);
    if (field == DateField::Start) {
        // Start and end are compared by day, so a start on the end's own day is accepted. A
        // refused start takes the end's value.
        if (date > dateOf(fields_.end)) {
            interaction.warning(msg::kViewStartAfterEnd);
            fields_.start = fields_.end;
        } else if (picked < firstKey_) {
            interaction.warning(msg::kViewDateOutside);
            fields_.start = firstKey_;
        } else {
            fields_.start = picked;
        }
        return;
    }
    // An end before the start's day is refused and the end field keeps its old value. An end past
    // the last key becomes that key, time included.
    if (dateOf(fields_.start) > date) {
        interaction.warning(msg::kViewStartAfterEnd);
    } else if (picked > lastKey_) {
        interaction.warning(msg::kViewDateOutside);
        fields_.end = lastKey_;
    } else {
        fields_.end = picked;
    }
}

DateTime Ansicht::startParameter() const {
    return atMidnight(dateOf(fields_.start));
}

DateTime Ansicht::endParameter() const {
    const Date end = dateOf(fields_.end);
    // Example: an end of 05.03 gives 06.03 00:00 for the raw table, which covers all of 05.03 and
    // the record stamped at the closing midnight. The averages table gives 05.03 00:00.
    return atMidnight(kind_ == ViewTable::Raw ? end + std::chrono::days(1) : end);
}

void Ansicht::apply(const Table& table, ViewQuery& query) const {
    query.close();
    query.setSource(table.path());
    query.lines() =
        viewQueryLines(table.tableName(), table.fieldName(table.keyField()), tickedFields());
    query.setParam("Start", startParameter());
    query.setParam("ende", endParameter());
    query.open();
}

} // namespace velmo
