/*
 * Builds a test station in a temporary directory. The constructor writes the sessions file once,
 * naming Teststation as the active section and giving it station keys and every monthly table.
 * setKey, removeKey and setMonthly then change single keys directly in the file. makeRaw and
 * makeAverages create the two tables with Table::create and fill them inside one committed
 * transaction. open() holds both tables on their key index. text() and number() open a fresh Table
 * on the averages file for each call, so they see whatever has been posted by then.
 */
#include "derived_test_station.h"

#include "common/number_text.h"
#include "config/comma_text.h"
#include "config/monthly_table.h"
#include "config/session_file.h"
#include "db/field_naming.h"

namespace velmo::testing {

namespace {
// The same name is stored as the active section and used as the section of every station key.
constexpr const char* kSection = "Teststation";
}

DerivedTestStation::DerivedTestStation() {
    // All keys go into one in-memory document, which is saved in a single call at the end.
    const IniFile file = sessionFile(dir.path());
    IniDocument document;
    document.setValue(key::kGeneralSection, key::kActive, kSection);
    document.setValue(kSection, key::kStationNumber, "5");
    // Coordinates are texts with a decimal comma and a hemisphere word.
    document.setValue(kSection, key::kLongitude, "010,00 Ost");
    document.setValue(kSection, key::kLatitude, "50,00 Nord");
    document.setValue(kSection, key::kTimeZone, "1");
    document.setValue(kSection, key::kRecordInterval, "60");
    document.setValue(kSection, key::kHeight, "50");
    document.setValue(kSection, key::kRawTablePath, "db0005.db");
    // Each table is read from an empty document, so it holds what readMonthlyTable yields with no
    // key present.
    for (const MonthlyTableKey& table : monthlyTablesWriteOrder()) {
        MonthlyTable values = readMonthlyTable(IniDocument(), kSection, table);
        if (table.key == "Verhaeltnis_N") {
            // Index 5 is June when counting months from zero.
            values[5] = 0.45;
        }
        document.setValue(kSection, table.key, formatMonthlyTable(values));
    }
    file.save(document);
}

// Each call opens the file and writes at once, so the change is visible to the next reader.
void DerivedTestStation::setKey(const std::string& key, const std::string& value) {
    sessionFile(dir.path()).writeString(kSection, key, value);
}

void DerivedTestStation::removeKey(const std::string& key) {
    sessionFile(dir.path()).deleteKey(kSection, key);
}

// A single item is repeated for all twelve months; each item is quoted, the items are joined by
// commas, and the whole list is quoted again.
void DerivedTestStation::setMonthly(const std::string& key, const std::vector<std::string>& items) {
    std::vector<std::string> quoted;
    for (const std::string& item :
         items.size() == 1 ? std::vector<std::string>(12, items[0]) : items) {
        quoted.push_back(quotedItem(item));
    }
    std::string text;
    for (const std::string& item : quoted) {
        text += (text.empty() ? "" : ",") + item;
    }
    setKey(key, wrapInQuotes(text));
}

void DerivedTestStation::makeRaw(const std::vector<std::string>& codes,
                                 const std::vector<DateTime>& stamps, const RawText& text) {
    // The key comes first and each code adds one Real Med field in the given order, so code c is
    // field c+1.
    std::vector<FieldDefinition> fields = {{"Zeit", FieldType::DateTime}};
    for (const std::string& code : codes) {
        fields.push_back({fieldName(code, "Med"), FieldType::Real});
    }
    Table::create(rawFile(), fields, {"Zeit"});
    Table table;
    table.open(rawFile());
    auto transaction = table.transaction();
    for (const DateTime stamp : stamps) {
        table.append();
        table.setDateTime(0, stamp);
        for (std::size_t c = 0; c < codes.size(); ++c) {
            // The callback's text decides the stored value: a number, "#NV", or empty for NULL.
            table.setText(static_cast<int>(c) + 1, text(stamp, codes[c]));
        }
        table.post();
    }
    transaction.commit();
}

void DerivedTestStation::makeAverages(const std::vector<Date>& days) {
    Table::create(averagesFile(),
                  {{"Datum", FieldType::Date},
                   {"t2m___Min", FieldType::Real},
                   {"t2m___Med", FieldType::Real},
                   {"t2m___Max", FieldType::Real},
                   {"t2m___Anz", FieldType::Integer}},
                  {"Datum"});
    Table table;
    table.open(averagesFile());
    auto transaction = table.transaction();
    for (const Date day : days) {
        table.append();
        // Only field 2, t2m___Med, gets a value (15); the Min, Max and Anz fields stay empty.
        table.setDateTime(0, atMidnight(day));
        table.setReal(2, 15.0);
        table.post();
    }
    transaction.commit();
}

void DerivedTestStation::open() {
    raw.open(rawFile());
    raw.setCurrentIndex("Zeit");
    averages.open(averagesFile());
    averages.setCurrentIndex("Datum");
}

void DerivedTestStation::close() {
    raw.close();
    averages.close();
}

std::optional<std::string> DerivedTestStation::text(Date day, const std::string& column) {
    Table table;
    table.open(averagesFile());
    // A missing column or a day with no record gives none.
    const auto field = table.findField(column);
    if (!field || !table.findKey(atMidnight(day))) {
        return std::nullopt;
    }
    return table.editText(*field);
}

std::optional<double> DerivedTestStation::number(Date day, const std::string& column) {
    Table table;
    table.open(averagesFile());
    const auto field = table.findField(column);
    if (!field || !table.findKey(atMidnight(day))) {
        return std::nullopt;
    }
    // Only a stored double becomes a number; NULL and text give none.
    const FieldValue& value = table.value(*field);
    if (const auto* real = std::get_if<double>(&value)) {
        return *real;
    }
    return std::nullopt;
}

std::vector<std::string> DerivedTestStation::averagesColumns() {
    Table table;
    table.open(averagesFile());
    return table.fieldNames();
}

// Both ends are included, so first equal to last gives 24 stamps.
std::vector<DateTime> hourlyStamps(Date first, Date last) {
    std::vector<DateTime> stamps;
    for (Date day = first; day <= last; day += std::chrono::days(1)) {
        for (int hour = 0; hour < 24; ++hour) {
            stamps.push_back(atMidnight(day) + std::chrono::hours(hour));
        }
    }
    return stamps;
}

std::string commaNumber(double value) {
    return formatGeneral(value);
}

} // namespace velmo::testing
