/*
 * Helpers that build on-disk tables and station folders for the tests, plus a way to change a
 * table file with plain SQL. makeRawTable creates a table keyed on Zeit with four fields per
 * channel and fills it inside one transaction. writeOneChannelStation combines an ini file with a
 * raw table whose stamps come from stampsEvery.
 */
#include "db_fixture.h"

#include "db/field_naming.h"
#include "db/table.h"
#include "support/temp_dir.h"

namespace velmo::testing {

void makeRawTable(const std::filesystem::path& file, const std::vector<std::string>& codes,
                  const std::vector<DateTime>& stamps) {
    // Field layout: Zeit at index 0, then Min, Med, Max and Anz for each code. Channel c therefore
    // starts at index 1 + 4c; the second channel (c = 1) uses indexes 5 to 8.
    std::vector<FieldDefinition> fields = {{"Zeit", FieldType::DateTime}};
    for (const std::string& code : codes) {
        for (const char* suffix : {"Min", "Med", "Max"}) {
            fields.push_back({fieldName(code, suffix), FieldType::Real});
        }
        fields.push_back({fieldName(code, "Anz"), FieldType::Integer});
    }
    Table::create(file, fields, {"Zeit"});
    Table table;
    table.open(file);
    // All appended records are committed together by one commit after the loop.
    auto transaction = table.transaction();
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        table.append();
        table.setDateTime(0, stamps[i]);
        for (std::size_t c = 0; c < codes.size(); ++c) {
            const int base = 1 + static_cast<int>(c) * 4;
            table.setReal(base, static_cast<double>(i) - 0.5);
            table.setReal(base + 1, static_cast<double>(i));
            table.setReal(base + 2, static_cast<double>(i) + 0.5);
            table.setInteger(base + 3, 10);
        }
        table.post();
    }
    transaction.commit();
}

void writeOneChannelStation(const std::filesystem::path& directory, DateTime first, DateTime last) {
    writeBytes(directory / "sessions.ini",
               "[Allgemein]\r\nAktiv=Station1\r\n\r\n[Station1]\r\n"
               "Bezeichnung=Versuchsfeld Nord\r\nStatNr=007\r\n"
               "StatName=Teststation\r\nDBPfad=db0005.db\r\n"
               "Mittelwertzeit=10\r\n"
               "MW1=\"t2m,LT,Lufttemperatur,x,0,$00,\"0,00\",\"0,00\",\"-40,00\","
               "\"50,00\"\"\r\n");
    // A last stamp before first gives a table with no records, which tests use for the empty raw
    // table case.
    makeRawTable(directory / "db0005.db", {"t2m  "},
                 last < first ? std::vector<DateTime>{} : stampsEvery(first, last, 10));
}

// The last stamp is included only when it falls on the step grid. For example, 00:00 to 00:25 in
// steps of 10 gives 00:00, 00:10 and 00:20.
std::vector<DateTime> stampsEvery(DateTime first, DateTime last, int minutes) {
    std::vector<DateTime> stamps;
    for (DateTime t = first; t <= last; t += std::chrono::minutes(minutes)) {
        stamps.push_back(t);
    }
    return stamps;
}

} // namespace velmo::testing

#include <sqlite3.h>
#include <stdexcept>

namespace velmo::testing {

// The connection is closed on both paths before any throw.
void execSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // sqlite3_open can hand back a handle even when it fails, so that handle is closed before
    // throwing.
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it. A null error gives an empty reason.
    const std::string reason = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (code != SQLITE_OK) {
        throw std::runtime_error(reason);
    }
}

} // namespace velmo::testing
