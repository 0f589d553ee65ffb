/*
 * Opens each database file once per program: a registry of weak pointers, keyed by the normalized
 * path, hands out a file's living connection or opens a new one. Statements and transaction scopes
 * hold a shared_ptr to their connection, so the file stays open while any of them exists. Every
 * SQLite error becomes a Failure that names the file.
 */
#include "db/sqlite_connection.h"

#include "common/failure.h"
#include "common/messages.h"

#include <map>
#include <sqlite3.h>

namespace velmo {

namespace {

// Two spellings of one file, such as data/./raw.db and data/raw.db, give the same key; when
// canonicalizing fails the plain absolute path is used.
std::string registryKey(const std::filesystem::path& file) {
    std::error_code error;
    const auto canonical =
        std::filesystem::weakly_canonical(std::filesystem::absolute(file), error);
    return (error ? std::filesystem::absolute(file) : canonical).string();
}

std::map<std::string, std::weak_ptr<Connection>>& registry() {
    // Entries are weak, so the registry never keeps a connection open; an expired entry stays
    // until the file is opened again.
    static std::map<std::string, std::weak_ptr<Connection>> connections;
    return connections;
}

} // namespace

Connection::Connection(const std::filesystem::path& file, bool create) : file_(file) {
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int code = sqlite3_open_v2(file.string().c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        // The handle may be set even though opening failed; its message is then the more specific
        // one, and it must still be closed.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw Failure(std::string(msg::kDbCannotOpen) + file.string() + " (" + reason + ")");
    }
    // The logger software may write the raw table at the same moment.
    sqlite3_busy_timeout(db_, 5000);
}

Connection::~Connection() {
    sqlite3_close_v2(db_);
}

void Connection::execute(const std::string& sql) {
    char* error = nullptr;
    const int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        const std::string reason = error ? error : sqlite3_errstr(code);
        sqlite3_free(error);
        throw Failure(std::string(msg::kDbError) + file_.string() + ": " + reason);
    }
}

void Connection::check(int code, std::string_view what) const {
    // ROW and DONE pass, so results of sqlite3_step can go through this check as well.
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw Failure(std::string(msg::kDbError) + file_.string() + ": " + std::string(what) +
                      ": " + sqlite3_errmsg(db_));
    }
}

std::shared_ptr<Connection> openConnection(const std::filesystem::path& file, bool create) {
    const std::string key = registryKey(file);
    auto& connections = registry();
    if (auto it = connections.find(key); it != connections.end()) {
        // A dead entry falls through and is replaced by the new connection below.
        if (auto existing = it->second.lock()) {
            return existing;
        }
    }
    // Only a living connection skips this check; with create true SQLite creates the missing file.
    if (!create && !std::filesystem::exists(file)) {
        throw Failure(std::string(msg::kDbFileMissing) + file.string());
    }
    auto connection = std::make_shared<Connection>(file, create);
    connections[key] = connection;
    return connection;
}

bool connectionInUse(const std::filesystem::path& file) {
    const auto it = registry().find(registryKey(file));
    return it != registry().end() && !it->second.expired();
}

Statement::Statement(std::shared_ptr<Connection> connection, const std::string& sql)
    : connection_(std::move(connection)) {
    const int code = sqlite3_prepare_v2(connection_->handle(), sql.c_str(), -1, &stmt_, nullptr);
    connection_->check(code, sql);
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept
    : connection_(std::move(other.connection_)), stmt_(other.stmt_) {
    // The moved-from statement keeps no handle, so only this one finalizes it.
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        connection_ = std::move(other.connection_);
        stmt_ = other.stmt_;
        other.stmt_ = nullptr;
    }
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    // The message is taken before sqlite3_reset, which leaves the statement ready to step again
    // from its start.
    const std::string reason = sqlite3_errmsg(connection_->handle());
    sqlite3_reset(stmt_);
    throw Failure(std::string(msg::kDbError) + connection_->file().string() + ": " + reason);
}

void Statement::reset() {
    if (stmt_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

void Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as the viewed text need not outlive the call;
    // the explicit length means it need not end in a NUL.
    connection_->check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                                         SQLITE_TRANSIENT),
                       "bind");
}

void Statement::bind(int index, double value) {
    connection_->check(sqlite3_bind_double(stmt_, index, value), "bind");
}

void Statement::bind(int index, std::int64_t value) {
    connection_->check(sqlite3_bind_int64(stmt_, index, value), "bind");
}

void Statement::bindNull(int index) {
    connection_->check(sqlite3_bind_null(stmt_, index), "bind");
}

std::int64_t Statement::columnInteger(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string Statement::columnText(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    // SQL NULL gives a null pointer and so an empty string; the byte count keeps text with
    // embedded NUL bytes whole.
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

TransactionScope::TransactionScope(std::shared_ptr<Connection> connection)
    : connection_(std::move(connection)) {
    // Autocommit on means no transaction is running; only then does this scope begin one and own
    // it. IMMEDIATE takes the write lock at the start, waiting under the busy timeout.
    if (sqlite3_get_autocommit(connection_->handle())) {
        connection_->execute("BEGIN IMMEDIATE");
        owner_ = true;
    }
}

TransactionScope::~TransactionScope() {
    if (owner_) {
        // A failed rollback cannot be reported from a destructor, so its result is ignored.
        sqlite3_exec(connection_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void TransactionScope::commit() {
    if (owner_) {
        connection_->execute("COMMIT");
        // owner_ is cleared only after COMMIT succeeds; if COMMIT throws, the destructor still
        // rolls back.
        owner_ = false;
    }
}

std::string quoteIdentifier(std::string_view name) {
    // Each embedded double quote is doubled: a"b becomes "a""b".
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

} // namespace velmo
