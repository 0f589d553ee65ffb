#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace velmo {

// One open SQLite database file. Every table and query of this program on the same file shares
// one connection (see openConnection), so a query that is being read never blocks a write of
// the program itself.
class Connection {
public:
    Connection(const std::filesystem::path& file, bool create);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    const std::filesystem::path& file() const { return file_; }

    // Runs statements without results; throws Failure with SQLite's message.
    void execute(const std::string& sql);
    // Throws Failure naming the file and SQLite's message when code is an error.
    void check(int code, std::string_view what) const;

private:
    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
};

// The shared connection of a file, opened when no table or query of this program holds it.
// With create false a missing file is a Failure.
std::shared_ptr<Connection> openConnection(const std::filesystem::path& file, bool create = false);

// True while a table or query of this program holds a connection on the file.
bool connectionInUse(const std::filesystem::path& file);

// A prepared statement, finalized with its owner.
class Statement {
public:
    Statement() = default;
    Statement(std::shared_ptr<Connection> connection, const std::string& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    sqlite3_stmt* handle() const { return stmt_; }

    // Steps once: true with a row, false at the end; throws Failure on an error.
    bool step();
    // Back to the start, bindings cleared; releases the read lock of a half-read result.
    void reset();

    void bind(int index, std::string_view text);
    void bind(int index, double value);
    void bind(int index, std::int64_t value);
    void bindNull(int index);

    std::int64_t columnInteger(int column) const;
    std::string columnText(int column) const;

private:
    std::shared_ptr<Connection> connection_;
    sqlite3_stmt* stmt_ = nullptr;
};

// A transaction on a connection. When a transaction is already running (a caller batches many
// writes into one), this scope joins it and neither commits nor rolls back. Not committed
// scopes roll back, so a failed write never leaves half a record.
class TransactionScope {
public:
    explicit TransactionScope(std::shared_ptr<Connection> connection);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    void commit();

private:
    std::shared_ptr<Connection> connection_;
    bool owner_ = false;
};

// An SQL identifier in double quotes ("t2m___Min" -> "\"t2m___Min\"").
std::string quoteIdentifier(std::string_view name);

} // namespace velmo
