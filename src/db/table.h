#pragma once

#include "common/date_time.h"
#include "db/display_format.h"
#include "db/field_definition.h"
#include "db/field_value.h"
#include "db/sqlite_connection.h"
#include "db/table_schema.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// One table of the measurement database: a SQLite file holding one table named after the file
// (the raw table or the averages table), seen as records in the order of its key (`Zeit` or
// `Datum`) with a current record.
//
// Record numbers are 1-based positions in key order. The keys are read once when the table is
// opened (a walk over the key index, about 16 bytes per record), so moving to any record number,
// to the first or last record or to the next one never touches the table; a record's values are
// read when they are asked for. A walk with next() streams the records through one statement in
// key order, so reading every record of a table is a single pass.
//
// Writes (post, addColumn) each run in a transaction; a caller that writes many records wraps
// them in transaction() so that they are committed at once.
class Table {
public:
    enum class State { Browse, Edit, Insert };

    Table() = default;
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // --- The file -------------------------------------------------------------------------
    static bool exists(const std::filesystem::path& file);
    // Deletes the table's file. Refused while a table or query of this program has it open.
    static void remove(const std::filesystem::path& file);
    // Creates the file with one table named after it: the fields in order, and a primary
    // unique index on primaryIndex (empty: no index). The file must not exist.
    static void create(const std::filesystem::path& file,
                       const std::vector<FieldDefinition>& fields,
                       const std::vector<std::string>& primaryIndex);

    // Opens the table and makes its key field the current index; positioned on the first record.
    void open(const std::filesystem::path& file);
    void close();
    bool isOpen() const { return connection_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    const std::string& tableName() const { return tableName_; }

    // The current index: the key field (`Zeit`, `Datum`). Another field is refused.
    void setCurrentIndex(std::string_view fieldName);
    const std::string& currentIndex() const;
    // Reads the keys anew, for records that other programs wrote meanwhile.
    void refresh();

    // --- Positions -------------------------------------------------------------------------
    void first();
    void last();
    void next();
    void prior();
    void moveBy(long long distance);
    // 1-based; 0 for an empty table.
    long long recordNumber() const { return position_; }
    // Moves to record number n; numbers outside 1..count are taken as the nearest record.
    void setRecordNumber(long long n);
    long long recordCount() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    // Set when next() or moveBy() found no further record, and after last().
    bool eof() const { return eof_; }
    // Set when prior() or moveBy() found no earlier record, and after first().
    bool bof() const { return bof_; }
    // Finds the record whose key equals the value exactly and moves to it. Not found: false,
    // the position is unchanged.
    bool findKey(DateTime key);
    // The key of the current record, without reading the record.
    DateTime currentKey() const;
    // The key of record n (1-based), without moving.
    DateTime keyAt(long long n) const;

    // --- Fields ------------------------------------------------------------------------------
    int fieldCount() const { return static_cast<int>(columns_.size()); }
    const std::string& fieldName(int field) const;
    FieldType fieldType(int field) const;
    std::vector<std::string> fieldNames() const;
    // By name without regard to letter case; a missing field is a Failure naming it.
    int fieldIndex(std::string_view name) const;
    std::optional<int> findField(std::string_view name) const;
    int keyField() const { return keyField_; }

    // --- Values of the current record (of the edit buffer while editing) --------------------
    const FieldValue& value(int field);
    // As a real: NULL and "#NV" read as the missing reading -999; another text is a Failure.
    double asReal(int field);
    double asReal(std::string_view name) { return asReal(fieldIndex(name)); }
    std::optional<DateTime> asDateTime(int field);
    // The stored text: ISO for dates, the general form with "," for numbers.
    std::string asText(int field);
    // Empty when the field has no value (or the table no record); the key in the default
    // date-and-time form ("dd.mm.yyyy hh:nn:ss", the date alone at midnight).
    std::string editText(int field);
    // As the grid shows it: the key in the display format, the other fields as editText.
    std::string displayText(int field);
    void setDisplayFormat(KeyDisplayFormat format) { displayFormat_ = format; }
    KeyDisplayFormat displayFormat() const { return displayFormat_; }

    // --- Editing -------------------------------------------------------------------------------
    State state() const { return state_; }
    void edit();   // the current record into edit mode
    void append(); // a new, empty record
    void post();   // writes the edited or appended record; the new record becomes current
    void cancel();
    void setReal(int field, double value);
    void setInteger(int field, std::int64_t value);
    void setDateTime(int field, DateTime value);
    // Numbers ("12,5" or "12.5") into number fields, "#NV" and other texts as they are.
    void setText(int field, std::string_view text);
    void setNull(int field);

    // Adds a column (ALTER TABLE ... ADD COLUMN); the values of every record are NULL.
    void addColumn(const FieldDefinition& field);

    // A transaction over many writes; post() joins it instead of committing each record.
    TransactionScope transaction();

private:
    void requireOpen() const;
    void requireRecord() const;
    void loadKeys();
    void readAllKeys() const;
    void readKeyRows(const std::string& sql, std::vector<std::int64_t>& seconds,
                     std::vector<std::int64_t>& rowids) const;
    void ensureAllKeys() const;
    std::int64_t keySecondsAt(long long n) const;
    std::int64_t rowidAt(long long n) const;
    void checkBrowse();
    void moveTo(long long n);
    void loadRow();
    bool stepStream(long long target);
    bool startStream();
    void readRowByRowid();
    void resetStatements();
    void newRow();
    const FieldValue& cachedValue(int field);
    void materializeRow();
    void setValue(int field, FieldValue value);
    DateTime keyFromValue(const FieldValue& value) const;
    void placeKey(std::size_t index, std::int64_t seconds, std::int64_t rowid);
    Statement& cached(const std::string& sql);

    std::shared_ptr<Connection> connection_;
    std::filesystem::path path_;
    std::string tableName_;
    std::vector<ColumnInfo> columns_;
    int keyField_ = 0;
    KeyDisplayFormat displayFormat_ = KeyDisplayFormat::DateTimeShort;

    // Keys in record order: seconds since 1970 and the SQLite rowid of each record. Opening
    // reads only the first kKeyPrefix of them, the last one and the count, so a large table
    // opens at once and shows its first page; the whole list is read the first time a
    // position beyond them is needed (a walk, a find, a jump, a write).
    mutable std::vector<std::int64_t> keys_;
    mutable std::vector<std::int64_t> rowids_;
    mutable bool allKeys_ = true;
    long long count_ = 0;
    std::int64_t lastKeySeconds_ = 0;
    std::int64_t lastRowid_ = 0;
    // False when the stored key texts do not sort as the times do; records are then read one
    // by one instead of streamed.
    mutable bool streamable_ = true;
    // True while the rowids ascend with the keys: the stream then walks the table in rowid order.
    mutable bool rowidsInKeyOrder_ = true;
    bool streamInRowidOrder_ = false;

    long long position_ = 0;
    bool eof_ = true;
    bool bof_ = true;

    // The values of record rowPosition_ (0: none read). A value is valid when its entry in
    // rowLoaded_ equals rowGeneration_; the others are still in the stream's current row.
    std::vector<FieldValue> row_;
    std::vector<std::uint64_t> rowLoaded_;
    std::uint64_t rowGeneration_ = 0;
    bool rowFromStream_ = false;
    long long rowPosition_ = 0;

    Statement pointRead_;          // one record by rowid
    Statement stream_;             // records in key order from a start key
    long long streamPosition_ = 0; // record the stream's current row belongs to (0: idle)

    State state_ = State::Browse;
    std::vector<FieldValue> buffer_;
    std::vector<bool> changed_;

    std::map<std::string, Statement> writes_;
};

} // namespace velmo
