/*
 * Builds a test station in a temporary directory. The raw table db0005 is keyed by Zeit, with one
 * record per stamp and Min, Med, Max and Anz fields per channel filled from the reading callback.
 * The averages table db0005AUS starts empty, is keyed by Datum, and its path is stored in the
 * program. dropColumn and setRawText change the files through SQLite directly, then reopen or
 * refresh the Table so it sees the change. average looks up the averages record at a day's
 * midnight.
 */
#include "averaging_fixture.h"

#include "averaging/averages_table.h"
#include "db/field_definition.h"
#include "db/field_naming.h"
#include "db/navigation.h"

#include <sqlite3.h>
#include <stdexcept>

namespace velmo::testing {

namespace {

AttributeList attributesOf(const std::vector<std::string>& codes) {
    AttributeList attributes;
    for (const std::string& code : codes) {
        TMerkmal merkmal;
        merkmal.code = code;
        // Only the code "nied " is flagged as precipitation.
        merkmal.precipitationFlag = code == "nied " ? 1 : 0;
        attributes.emplace_back(code, merkmal);
    }
    return attributes;
}

} // namespace

Station::Station(const std::vector<std::string>& codes, int recordIntervalMinutes,
                 const std::vector<DateTime>& stamps, const ReadingOf& reading) {
    program.recordIntervalMinutes = recordIntervalMinutes;
    program.attributes = attributesOf(codes);
    const auto rawFile = dir / "db0005.db";
    const auto averagesFile = dir / "db0005AUS.db";

    // Zeit comes first, so field 0 is the stamp that setDateTime(0, ...) fills below.
    std::vector<FieldDefinition> rawFields = {{"Zeit", FieldType::DateTime}};
    std::vector<FieldDefinition> channelFields = channelFieldDefinitions(program.attributes);
    rawFields.insert(rawFields.end(), channelFields.begin(), channelFields.end());
    Table::create(rawFile, rawFields, {"Zeit"});
    raw.open(rawFile);
    {
        // All appends go into one transaction, committed once after the last record.
        auto transaction = raw.transaction();
        for (std::size_t r = 0; r < stamps.size(); ++r) {
            raw.append();
            raw.setDateTime(0, stamps[r]);
            for (std::size_t c = 0; c < codes.size(); ++c) {
                // The callback gets the record and channel positions, so each cell can differ, as
                // varied makes them.
                const Reading value = reading(r, c);
                raw.setReal(raw.fieldIndex(fieldName(codes[c], "Min")), value.min);
                raw.setReal(raw.fieldIndex(fieldName(codes[c], "Med")), value.med);
                raw.setReal(raw.fieldIndex(fieldName(codes[c], "Max")), value.max);
                // Anz is 10 in every record, whatever the reading.
                raw.setInteger(raw.fieldIndex(fieldName(codes[c], "Anz")), 10);
            }
            raw.post();
        }
        transaction.commit();
    }
    // Leaves the raw table on its first record.
    raw.first();

    Table::create(averagesFile, averagesTableFields(program.attributes), {"Datum"});
    averages.open(averagesFile);
    program.averagesTablePath = averagesFile.string();
}

namespace {

sqlite3* openDirectly(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // sqlite3_open can hand back a handle even when it fails, so that handle is closed before
    // throwing.
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    return db;
}

} // namespace

void Station::dropColumn(Table& table, const std::string& field) {
    const auto file = table.path();
    const std::string sql =
        "ALTER TABLE \"" + table.tableName() + "\" DROP COLUMN \"" + field + "\"";
    // Closed first so only the direct connection has the file open during the change; reopening
    // afterwards picks up the new field layout.
    table.close();
    sqlite3* db = openDirectly(file);
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (code != SQLITE_OK) {
        throw std::runtime_error("cannot drop " + field);
    }
    table.open(file);
}

void Station::setRawText(DateTime at, const std::string& field, const std::string& text) {
    // Straight into the file, as the logger software writes it: the table itself refuses a
    // text that is no number.
    sqlite3* db = openDirectly(dir / "db0005.db");
    // The text is bound as ?1 and the stamp as ?2, matched against Zeit in its ISO text form.
    const std::string sql = "UPDATE \"db0005\" SET \"" + field + "\"=?1 WHERE \"Zeit\"=?2";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    // An empty text writes NULL rather than an empty string.
    if (text.empty()) {
        sqlite3_bind_null(statement, 1);
    } else {
        sqlite3_bind_text(statement, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    }
    const std::string stamp = formatIsoDateTime(at);
    sqlite3_bind_text(statement, 2, stamp.c_str(), -1, SQLITE_TRANSIENT);
    const int code = sqlite3_step(statement);
    const int changed = sqlite3_changes(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // Exactly one record must change, so a stamp that is not in the table throws.
    if (code != SQLITE_DONE || changed != 1) {
        throw std::runtime_error("cannot set " + field + " at " + stamp);
    }
    // Makes the Table reread what was written behind its back.
    raw.refresh();
}

std::optional<double> Station::average(Date day, const std::string& field) {
    // A negative result means no record at that midnight, and the day counts as not written.
    if (gotoset(averages, atMidnight(day)) < 0) {
        return std::nullopt;
    }
    return averages.asReal(field);
}

} // namespace velmo::testing
