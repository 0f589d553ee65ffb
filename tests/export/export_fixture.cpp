/*
 * Writes the example station the export tests read: a sessions.ini and a raw and an averages
 * table. `writeTable` creates a table keyed by its first field and fills it from text rows in one
 * transaction. `rawFields` and `averagesFields` lay out a key followed by Min, Med, Max and Anz
 * fields for each channel code. `attributesOf` builds the matching attribute list.
 * `writeExampleStation` combines these, and its rows include missing markers, comma decimals and
 * near-midnight stamps.
 */
#include "export_fixture.h"

#include "db/field_naming.h"
#include "db/table.h"

#include <cstdio>

namespace velmo::testing {

void writeTable(const std::filesystem::path& file, const std::vector<FieldDefinition>& fields,
                const std::vector<std::vector<std::string>>& rows) {
    // The key is the first field, so each row's first text is its key.
    Table::create(file, fields, {fields.front().name});
    Table table;
    table.open(file);
    // All rows are stored under one transaction and become visible only at the commit after the
    // last row.
    auto transaction = table.transaction();
    for (const auto& row : rows) {
        table.append();
        for (std::size_t field = 0; field < row.size(); ++field) {
            // Values go in as text, so the table parses comma decimals and markers such as "#NV".
            // A row shorter than the field list leaves the remaining fields unset.
            table.setText(static_cast<int>(field), row[field]);
        }
        table.post();
    }
    transaction.commit();
}

namespace {

std::vector<FieldDefinition> withChannels(FieldDefinition key,
                                          const std::vector<std::string>& codes) {
    // The result holds the key plus four fields per code, so two codes give nine fields.
    std::vector<FieldDefinition> fields = {std::move(key)};
    for (const std::string& code : codes) {
        for (const char* suffix : {"Min", "Med", "Max"}) {
            fields.push_back({fieldName(code, suffix), FieldType::Real});
        }
        fields.push_back({fieldName(code, "Anz"), FieldType::Integer});
    }
    return fields;
}

} // namespace

std::vector<FieldDefinition> rawFields(const std::vector<std::string>& codes) {
    return withChannels({"Zeit", FieldType::DateTime}, codes);
}

std::vector<FieldDefinition> averagesFields(const std::vector<std::string>& codes,
                                            const std::vector<FieldDefinition>& extra) {
    auto fields = withChannels({"Datum", FieldType::Date}, codes);
    fields.insert(fields.end(), extra.begin(), extra.end());
    return fields;
}

AttributeList attributesOf(const std::vector<std::pair<std::string, std::string>>& channels) {
    AttributeList attributes;
    for (const auto& [code, description] : channels) {
        TMerkmal merkmal;
        merkmal.code = code;
        merkmal.description = description;
        attributes.emplace_back(code, merkmal);
    }
    return attributes;
}

} // namespace velmo::testing

namespace velmo::testing {

namespace {

// An hourly day of raw records: temp1 and rf fixed, gs 100 W/m² except `missing` hours that
// alternate between -999 and "#NV".
void addHourlyDay(std::vector<std::vector<std::string>>& rows, const std::string& date,
                  int missing) {
    for (int hour = 0; hour < 24; ++hour) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%s %02d:00", date.c_str(), hour);
        // The first `missing` hours have no radiation value, with even hours written as -999 and
        // odd ones as "#NV". With `missing` = 7, hours 0, 2, 4 and 6 get -999 and hours 1, 3 and 5
        // get "#NV".
        const std::string gs = hour < missing ? (hour % 2 == 0 ? "-999" : "#NV") : "100";
        // The columns follow the raw layout: the time, then Min, Med, Max and Anz for temp1, rf
        // and gs. Only the Med and Anz of temp1 and rf are set, while gs also gets Min and Max.
        rows.push_back({stamp, "", "5", "", "6", "", "80", "", "6", "0", gs, "200", "6"});
    }
}

} // namespace

void writeExampleStation(const std::filesystem::path& directory) {
    std::string ini =
        "[Allgemein]\r\nAktiv=Station1\r\n\r\n[Station1]\r\nBezeichnung=Versuchsfeld\r\n"
        "StatNr=5\r\nStatName=Beispiel\r\nDBPfad=db0005.db\r\nMittelwertzeit=60\r\n";
    const char* channels[][2] = {
        {"temp1", "Temperatur"}, {"rf", "\"Rel. Feuchte\""}, {"gs", "Globalstrahlung"}};
    int n = 1;
    for (const auto& channel : channels) {
        // Each channel becomes a numbered MW entry, starting at MW1.
        ini += "MW" + std::to_string(n++) + "=\"" + channel[0] + ",X," + channel[1] +
               ",x,0,$00,\"0,00\",\"0,00\",\"-1000,00\",\"2000,00\"\"\r\n";
    }
    // The file is opened in binary mode so the CRLF line ends are written unchanged.
    std::FILE* file = std::fopen((directory / "sessions.ini").c_str(), "wb");
    std::fwrite(ini.data(), 1, ini.size(), file);
    std::fclose(file);

    // The first four raw records carry values for the one-decimal formatting: rounding, negative
    // halves, -999, an empty field and "#NV".
    std::vector<std::vector<std::string>> raw = {
        {"05.03.2001 14:10", "", "12,34", "", "6", "", "87", "", "6", "", "0", "", "6"},
        {"06.03.2001 00:00", "", "-999", "", "6", "", "0,05", "", "6", "", "0", "", "6"},
        {"06.03.2001 00:10", "", "-0,05", "", "6", "", "", "", "6", "", "0", "", "6"},
        {"06.03.2001 00:20", "", "#NV", "", "6", "", "99,96", "", "6", "", "0", "", "6"},
    };
    addHourlyDay(raw, "10.03.2001", 0);
    // Seven missing hours of 24 is over a quarter and six is exactly a quarter, so 11.03. gets no
    // radiation sum and 12.03. keeps one.
    addHourlyDay(raw, "11.03.2001", 7);
    addHourlyDay(raw, "12.03.2001", 6);
    writeTable(directory / "db0005.db", rawFields({"temp1", "rf   ", "gs   "}), raw);

    // Datum, t2m (Min Med Max Anz), tbn, nied, gs, SA, PE_V.
    const std::vector<std::vector<std::string>> averages = {
        {"05.03.2001", "1,2", "5,5", "10,5", "24", "0,5", "3", "8", "24", "0", "0", "0", "24", "0",
         "150", "600", "24", "06:52:00", "0,8"},
        {"06.03.2001", "1", "4", "-999,9", "12", "-1", "2", "7", "24", "2,5", "7,5", "1,5", "24",
         "0", "90", "500", "24", "06:50:00", "0,7"},
        {"10.03.2001", "-2,5", "1", "6", "24", "-3", "0", "5", "24", "0", "0", "0", "24", "0",
         "100", "100", "24", "06:41:00", "0,5"},
        {"11.03.2001", "-1", "2", "7", "24", "-2", "1", "6", "24", "0", "0,2", "0,2", "24", "0",
         "100", "100", "17", "06:39:00", "0,6"},
        {"12.03.2001", "0", "3", "8", "24", "-1", "2", "7", "24", "0", "0", "0", "24", "0", "100",
         "100", "18", "06:37:00", "0,6"},
        {"13.03.2001", "0,1", "3,3", "9,9", "24", "0", "2", "7", "24", "0", "12", "3,5", "24", "0",
         "80", "300", "24", "06:35:00", "0,9"},
        {"14.03.2001", "2", "6", "12", "24", "1", "4", "9", "24", "0", "0", "0", "24", "0", "120",
         "400", "24", "", ""},
    };
    writeTable(directory / "db0005AUS.db",
               averagesFields({"t2m  ", "tbn  ", "nied ", "gs   "},
                              {{"SA", FieldType::Text}, {"PE_V", FieldType::Real}}),
               averages);
}

} // namespace velmo::testing
