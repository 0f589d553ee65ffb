/*
 * Builds a throwaway station for the quality-check tests. The constructor writes a sessions.ini
 * whose active program has one mean value for t2m plus the given QK entries. writeRaw creates the
 * raw table, with a time column and four t2m columns, and fills it one record at a time.
 * attributes and column read the station back. Records are ten minutes apart from a fixed start.
 */
#include "qc_station.h"

#include "config/active_program_reader.h"
#include "config/comma_text.h"
#include "db/field_definition.h"

namespace velmo::testing {

namespace {

// The order fixes the table indices 1 to 4 after Zeit. The Anz entry, at list index 3, is created
// as an integer column and defaults to 10.
const std::vector<std::string> kFields = {"t2m___Min", "t2m___Med", "t2m___Max", "t2m___Anz"};

} // namespace

// Quotes the code, the two limits, the variability and a trailing "0", joins them with commas, and
// wraps the whole list in quotes, the same form as the MW1 value.
std::string qkEntry(const std::string& code, int lower, int upper, int variability) {
    return wrapInQuotes(quotedItem(code) + "," + quotedItem(std::to_string(lower)) + "," +
                        quotedItem(std::to_string(upper)) + "," +
                        quotedItem(std::to_string(variability)) + "," + quotedItem("0"));
}

DateTime recordTime(long long record) {
    // Record 1 falls at the base time and record r at 10·(r-1) minutes later, so record 4 is 30
    // minutes in.
    return makeDateTime(2023, 5, 1) + std::chrono::minutes(10 * (record - 1));
}

QcStation::QcStation(const std::vector<std::string>& qk) {
    std::string ini =
        "[Allgemein]\r\nAktiv=Test\r\n\r\n[Test]\r\nBezeichnung=Teststation\r\n"
        "StatNr=7\r\nDBPfad=roh.db\r\nMittelwertzeit=10\r\n"
        "MW1=\"\"t2m  \",T2M,t2m,C,1,$00,\"1,00\",\"0,00\",\"-37,00\",\"43,00\"\"\r\n";
    // Each key is numbered by position plus one. An omitted entry writes no key but still uses its
    // number, so later entries keep theirs, and an empty entry is written as an explicit empty
    // quoted value.
    for (std::size_t n = 0; n < qk.size(); ++n) {
        if (qk[n] != kOmitted) {
            ini += "QK" + std::to_string(n + 1) + "=" + (qk[n].empty() ? "\"\"" : qk[n]) + "\r\n";
        }
    }
    writeBytes(dir_ / "sessions.ini", ini);
}

void QcStation::writeRaw(const std::map<std::string, std::vector<Cell>>& columns,
                         long long records) {
    std::vector<FieldDefinition> fields = {{"Zeit", FieldType::DateTime}};
    for (const std::string& name : kFields) {
        fields.push_back({name, name.ends_with("Anz") ? FieldType::Integer : FieldType::Real});
    }
    // Removing an existing table makes every writeRaw start from an empty table.
    if (Table::exists(rawFile())) {
        Table::remove(rawFile());
    }
    Table::create(rawFile(), fields, {"Zeit"});
    Table table;
    table.open(rawFile());
    // All records are posted inside one transaction, which is committed after the last one.
    auto transaction = table.transaction();
    for (long long r = 1; r <= records; ++r) {
        table.append();
        table.setDateTime(0, recordTime(r));
        for (std::size_t f = 0; f < kFields.size(); ++f) {
            const int field = static_cast<int>(f) + 1;
            const auto it = columns.find(kFields[f]);
            // Columns that are not given get 0, or 10 for Anz.
            if (it == columns.end()) {
                table.setReal(field, f == 3 ? 10.0 : 0.0);
                continue;
            }
            // at() throws when a given column has fewer values than records.
            const Cell& cell = it->second.at(static_cast<std::size_t>(r - 1));
            // A cell is either a number or text. Text is stored as it stands, so tests can put
            // values that are not numbers into real columns.
            if (const double* number = std::get_if<double>(&cell)) {
                table.setReal(field, *number);
            } else {
                table.setText(field, std::get<std::string>(cell));
            }
        }
        table.post();
    }
    transaction.commit();
}

AttributeList QcStation::attributes() const {
    return readActiveProgram(dir_.path()).attributes;
}

std::vector<std::string> QcStation::column(const std::string& field) const {
    // Opens its own table and collects the edit text of every record in table order.
    Table table;
    table.open(rawFile());
    std::vector<std::string> texts;
    const int index = table.fieldIndex(field);
    for (table.first(); !table.eof(); table.next()) {
        texts.push_back(table.editText(index));
    }
    return texts;
}

} // namespace velmo::testing
