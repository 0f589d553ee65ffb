/*
 * Implements the import-test station: the constructor writes sessions.ini in CRLF lines with the
 * channel entries MW1 and MW2 plus any caller lines, file writes raw bytes into the folder, and
 * import hands the folder, the files and the scripted interaction to importRawFiles. rows, column
 * and sql open roh.db with SQLite directly, so checks read the stored text rather than going
 * through the program's table code.
 */
#include "import_station.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace velmo::testing {

namespace {

// Opens read-only, so a check never creates a missing table file; a failed open is a test failure
// with no rows.
std::vector<std::string> query(const std::filesystem::path& file, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    // SQLite may allocate a handle even when opening fails, so it is closed here as well.
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db);
    }
    // A failed prepare leaves stmt null and skips the loop; finalizing a null statement does
    // nothing.
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const auto* text = sqlite3_column_text(stmt, i);
            // Columns are joined with "|"; NULL gives "", so it reads the same as empty text.
            row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

} // namespace

ImportStation::ImportStation(const std::string& extraSessionLines) {
    writeBytes(dir_ / "sessions.ini",
               "[Allgemein]\r\nAktiv=Station\r\n\r\n[Station]\r\nBezeichnung=Importstation\r\n"
               "StatNr=7\r\nDBPfad=roh.db\r\nMittelwertzeit=10\r\n"
               "MW1=\"\"t2m  \",T2M,Lufttemperatur,C,1,$00,\"1,00\",\"0,00\",\"-40,00\","
               "\"50,00\"\"\r\n"
               "MW2=\"\"rf   \",RF,Feuchte,%,2,$00,\"1,00\",\"0,00\",\"0,00\",\"100,00\"\"\r\n" +
                   extraSessionLines);
}

std::filesystem::path ImportStation::file(const std::string& name, const std::string& bytes) const {
    const auto path = dir_ / name;
    writeBytes(path, bytes);
    return path;
}

ImportSummary ImportStation::import(const std::vector<std::filesystem::path>& files,
                                    ImportOptions options) {
    return importRawFiles(home(), files, options, interaction_);
}

std::vector<std::string> ImportStation::rows() const {
    return query(rawFile(), "SELECT * FROM roh ORDER BY Zeit");
}

std::vector<std::string> ImportStation::column(const std::string& field) const {
    return query(rawFile(), "SELECT \"" + field + "\" FROM roh ORDER BY Zeit");
}

void ImportStation::sql(const std::string& statement) const {
    sqlite3* db = nullptr;
    // This open is read-write; a failing statement becomes a test failure, not an exception.
    sqlite3_open(rawFile().string().c_str(), &db);
    char* error = nullptr;
    if (sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << (error ? error : "sql failed");
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

} // namespace velmo::testing
