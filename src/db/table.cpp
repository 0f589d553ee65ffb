/*
 * Presents one SQLite table as a cursor over its records in time order of a date or date-time key
 * column. keys_ and rowids_ hold each record's key in seconds and its rowid, side by side and
 * sorted by time, and position_ is a 1-based index into them. Large tables load only a prefix plus
 * the last key until a lookup needs the rest. Columns come from a point read by rowid or from a
 * forward-stepping stream and are cached per row. Every move first posts a pending edit, and post
 * writes the changed fields in a transaction, then updates the key lists.
 */
#include "db/table.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "db/field_naming.h"
#include "db/missing_values.h"
#include "db/table_paths.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sqlite3.h>

namespace velmo {

namespace {

// How many records a running stream may skip forward before a direct read is cheaper.
constexpr long long kStreamReach = 16;
// How many records with the same key a stream may pass before it gives up on finding its start.
constexpr int kStreamSeekLimit = 64;

std::int64_t secondsOf(DateTime value) {
    return value.time_since_epoch().count();
}
DateTime dateTimeOfSeconds(std::int64_t seconds) {
    return DateTime(std::chrono::seconds(seconds));
}

bool isDateType(FieldType type) {
    return type == FieldType::Date || type == FieldType::DateTime;
}

// The variant's alternative picks the bind overload; any other alternative, such as
// std::monostate, binds SQL NULL.
void bindValue(Statement& statement, int index, const FieldValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        statement.bind(index, *whole);
    } else if (const auto* number = std::get_if<double>(&value)) {
        statement.bind(index, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        statement.bind(index, std::string_view(*text));
    } else {
        statement.bindNull(index);
    }
}

} // namespace

Table::~Table() {
    // Any exception from close() is dropped, as a destructor must not throw.
    try {
        close();
    } catch (...) {
    }
}

// --- The file -----------------------------------------------------------------------------------

bool Table::exists(const std::filesystem::path& file) {
    return std::filesystem::exists(file);
}

void Table::remove(const std::filesystem::path& file) {
    // Deleting a file that a table or query of this program still holds would pull it from under
    // an open connection.
    if (connectionInUse(file)) {
        throw Failure(std::string(msg::kDbTableInUse) + file.string());
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) {
        throw Failure(std::string(msg::kDbCannotDelete) + file.string() + " (" + error.message() +
                      ")");
    }
    // Leftover journal files go too; failures there are ignored, as error is not checked again.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + companion, error);
    }
}

void Table::create(const std::filesystem::path& file, const std::vector<FieldDefinition>& fields,
                   const std::vector<std::string>& primaryIndex) {
    const std::string name = tableNameOfPath(file.string());
    if (name.empty() || fields.empty()) {
        throw Failure(std::string(msg::kDbCannotCreate) + file.string());
    }
    if (std::filesystem::exists(file)) {
        throw Failure(std::string(msg::kDbTableExists) + file.string());
    }
    std::string sql = "CREATE TABLE " + quoteIdentifier(name) + " (";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        sql += (i ? ", " : "") + quoteIdentifier(fields[i].name) + ' ' +
               std::string(sqlTypeName(fields[i].type));
        // A single key field is declared inline, e.g. primaryIndex {"k"} adds NOT NULL PRIMARY KEY
        // to column k; two or more key fields become a table constraint at the end.
        if (primaryIndex.size() == 1 && sameFieldName(primaryIndex.front(), fields[i].name)) {
            sql += " NOT NULL PRIMARY KEY";
        }
    }
    if (primaryIndex.size() > 1) {
        sql += ", PRIMARY KEY (";
        for (std::size_t i = 0; i < primaryIndex.size(); ++i) {
            sql += (i ? ", " : "") + quoteIdentifier(primaryIndex[i]);
        }
        sql += ')';
    }
    sql += ')';
    try {
        auto connection = openConnection(file, true);
        TransactionScope transaction(connection);
        connection->execute(sql);
        transaction.commit();
    } catch (const Failure&) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw;
    }
}

void Table::open(const std::filesystem::path& file) {
    // The table is closed first and connection_ is set only after the key check, so a failed open
    // leaves it closed.
    close();
    auto connection = openConnection(file);
    tableName_ = resolveTableName(connection);
    columns_ = readColumns(connection, tableName_);
    keyField_ = keyColumnOf(columns_);
    // Key order and positions rest on reading the key as a time, so a table whose key column is
    // neither Date nor DateTime is refused.
    if (!isDateType(columns_[static_cast<std::size_t>(keyField_)].type)) {
        throw Failure(std::string(msg::kDbNoDateKey) + file.string());
    }
    connection_ = std::move(connection);
    path_ = file;
    displayFormat_ = columns_[static_cast<std::size_t>(keyField_)].type == FieldType::Date
                         ? KeyDisplayFormat::DateOnly
                         : KeyDisplayFormat::DateTimeShort;
    try {
        loadKeys();
    } catch (...) {
        close();
        throw;
    }
    first();
}

void Table::close() {
    state_ = State::Browse;
    buffer_.clear();
    changed_.clear();
    writes_.clear();
    stream_ = Statement();
    pointRead_ = Statement();
    streamPosition_ = 0;
    rowPosition_ = 0;
    rowFromStream_ = false;
    row_.clear();
    keys_.clear();
    rowids_.clear();
    count_ = 0;
    allKeys_ = true;
    columns_.clear();
    position_ = 0;
    eof_ = bof_ = true;
    // Other tables or queries on the same file may still hold the shared connection; it closes
    // only with the last holder.
    connection_.reset();
}

void Table::setCurrentIndex(std::string_view fieldName) {
    requireOpen();
    // Only the key field counts as an index; any other name, or an unknown one, throws.
    if (fieldIndex(fieldName) != keyField_) {
        throw Failure(std::string(msg::kDbNoIndex) + std::string(fieldName));
    }
}

const std::string& Table::currentIndex() const {
    requireOpen();
    return fieldName(keyField_);
}

void Table::refresh() {
    requireOpen();
    checkBrowse();
    resetStatements();
    rowPosition_ = 0;
    const long long keep = position_;
    loadKeys();
    if (count_ == 0) {
        position_ = 0;
        eof_ = bof_ = true;
    } else {
        // The old position is kept within the new record count, e.g. position 120 after the table
        // shrank to 100 records becomes 100.
        moveTo(std::clamp(keep, 1LL, recordCount()));
    }
}

namespace {

// How many keys opening a table reads: a grid's first pages.
constexpr long long kKeyPrefix = 2048;

} // namespace

void Table::loadKeys() {
    const std::string key = quoteIdentifier(columns_[static_cast<std::size_t>(keyField_)].name);
    const std::string table = quoteIdentifier(tableName_);
    {
        // count_ decides between reading all keys and reading a prefix.
        Statement count(connection_, "SELECT count(*) FROM " + table);
        count_ = count.step() ? count.columnInteger(0) : 0;
    }
    allKeys_ = true;
    if (count_ <= kKeyPrefix) {
        readAllKeys();
        // count_ is set from the keys actually read, so it matches keys_ exactly.
        count_ = static_cast<long long>(keys_.size());
        return;
    }
    keys_.clear();
    rowids_.clear();
    readKeyRows("SELECT rowid, " + key + " FROM " + table + " ORDER BY " + key + ", rowid LIMIT " +
                    std::to_string(kKeyPrefix),
                keys_, rowids_);
    std::vector<std::int64_t> lastKey;
    std::vector<std::int64_t> lastRowid;
    readKeyRows("SELECT rowid, " + key + " FROM " + table + " ORDER BY " + key +
                    " DESC, rowid DESC LIMIT 1",
                lastKey, lastRowid);
    // A stream walks records in SQL order of the key text; it is usable only when that order is
    // time order, checked on the prefix and by the last key not lying before the prefix's end.
    // With 5000 records keys_ then holds 2048 entries, and record 5000 is answered from
    // lastKeySeconds_.
    streamable_ = std::is_sorted(keys_.begin(), keys_.end()) && lastKey.at(0) >= keys_.back();
    rowidsInKeyOrder_ = std::is_sorted(rowids_.begin(), rowids_.end());
    if (!streamable_) {
        // Key texts in mixed forms: only the whole list can be put in time order.
        readAllKeys();
        return;
    }
    lastKeySeconds_ = lastKey.at(0);
    lastRowid_ = lastRowid.at(0);
    allKeys_ = false;
}

void Table::ensureAllKeys() const {
    // The lists are filled from a const method, so keys_, rowids_ and allKeys_ are mutable caches.
    if (!allKeys_) {
        readAllKeys();
        allKeys_ = true;
    }
}

std::int64_t Table::keySecondsAt(long long n) const {
    if (n <= static_cast<long long>(keys_.size())) {
        return keys_[static_cast<std::size_t>(n - 1)];
    }
    // With only a prefix loaded the last record is still known; any other record past the prefix
    // loads every key, e.g. n = 3000 of 5000.
    if (n == count_ && !allKeys_) {
        return lastKeySeconds_;
    }
    ensureAllKeys();
    return keys_[static_cast<std::size_t>(n - 1)];
}

std::int64_t Table::rowidAt(long long n) const {
    if (n <= static_cast<long long>(rowids_.size())) {
        return rowids_[static_cast<std::size_t>(n - 1)];
    }
    if (n == count_ && !allKeys_) {
        return lastRowid_;
    }
    ensureAllKeys();
    return rowids_[static_cast<std::size_t>(n - 1)];
}

void Table::readKeyRows(const std::string& sql, std::vector<std::int64_t>& seconds,
                        std::vector<std::int64_t>& rowids) const {
    Statement walk(connection_, sql);
    sqlite3_stmt* handle = walk.handle();
    while (walk.step()) {
        // Column 0 is the rowid, column 1 the key text; a NULL key is read as empty text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, 1));
        const std::string_view keyText(text ? text : "",
                                       static_cast<std::size_t>(sqlite3_column_bytes(handle, 1)));
        const auto time = parseIsoDateTime(keyText);
        if (!time) {
            throw Failure(std::string(msg::kDbBadKey) + std::string(keyText) + " (" +
                          path_.string() + ")");
        }
        seconds.push_back(secondsOf(*time));
        rowids.push_back(sqlite3_column_int64(handle, 0));
    }
}

void Table::readAllKeys() const {
    const std::string key = quoteIdentifier(columns_[static_cast<std::size_t>(keyField_)].name);
    keys_.clear();
    rowids_.clear();
    keys_.reserve(static_cast<std::size_t>(count_));
    rowids_.reserve(static_cast<std::size_t>(count_));
    readKeyRows("SELECT rowid, " + key + " FROM " + quoteIdentifier(tableName_) + " ORDER BY " +
                    key + ", rowid",
                keys_, rowids_);
    // True when the key texts order like their times.
    streamable_ = std::is_sorted(keys_.begin(), keys_.end());
    rowidsInKeyOrder_ = std::is_sorted(rowids_.begin(), rowids_.end());
    if (!streamable_) {
        // Key texts in mixed forms: order the records by time, keep the store's order on ties.
        std::vector<std::size_t> order(keys_.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b) { return keys_[a] < keys_[b]; });
        std::vector<std::int64_t> keys(keys_.size());
        std::vector<std::int64_t> rowids(rowids_.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            keys[i] = keys_[order[i]];
            rowids[i] = rowids_[order[i]];
        }
        keys_.swap(keys);
        rowids_.swap(rowids);
    }
}

// --- Positions
// ------------------------------------------------------------------------------------

void Table::requireOpen() const {
    if (!connection_) {
        throw Failure(std::string(msg::kDbNotOpen));
    }
}

void Table::requireRecord() const {
    requireOpen();
    // position_ below 1 occurs on an empty table.
    if (position_ < 1) {
        throw Failure(std::string(msg::kDbNoRecord) + path_.string());
    }
}

void Table::checkBrowse() {
    // Any move posts a pending edit or insert first, so leaving a record writes it.
    if (state_ != State::Browse) {
        post();
    }
}

void Table::moveTo(long long n) {
    position_ = n;
}

void Table::first() {
    requireOpen();
    checkBrowse();
    resetStatements();
    // An empty table sits at position 0 with both bof_ and eof_ set.
    moveTo(count_ == 0 ? 0 : 1);
    bof_ = true;
    eof_ = count_ == 0;
}

void Table::last() {
    requireOpen();
    checkBrowse();
    resetStatements();
    moveTo(recordCount());
    eof_ = true;
    bof_ = count_ == 0;
}

void Table::next() {
    moveBy(1);
}

void Table::prior() {
    moveBy(-1);
}

void Table::moveBy(long long distance) {
    requireOpen();
    checkBrowse();
    if (count_ == 0) {
        eof_ = bof_ = true;
        return;
    }
    // The flags report an overshoot while the position stays clamped: at record 10 of 10, next()
    // sets eof_ and stays at 10.
    const long long target = position_ + distance;
    eof_ = target > recordCount();
    bof_ = target < 1;
    moveTo(std::clamp(target, 1LL, recordCount()));
}

void Table::setRecordNumber(long long n) {
    requireOpen();
    checkBrowse();
    if (count_ == 0) {
        // An empty table keeps its position and flags.
        return;
    }
    moveTo(std::clamp(n, 1LL, recordCount()));
    eof_ = bof_ = false;
}

bool Table::findKey(DateTime key) {
    requireOpen();
    checkBrowse();
    // A prefix is not enough for a search; with duplicate keys lower_bound lands on the first of
    // them.
    ensureAllKeys();
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), secondsOf(key));
    if (it == keys_.end() || *it != secondsOf(key)) {
        return false;
    }
    moveTo(it - keys_.begin() + 1);
    eof_ = bof_ = false;
    return true;
}

DateTime Table::currentKey() const {
    requireRecord();
    return keyAt(position_);
}

DateTime Table::keyAt(long long n) const {
    if (n < 1 || n > recordCount()) {
        throw Failure(std::string(msg::kDbNoRecord) + path_.string());
    }
    return dateTimeOfSeconds(keySecondsAt(n));
}

// --- Fields -------------------------------------------------------------------------------------

const std::string& Table::fieldName(int field) const {
    return columns_.at(static_cast<std::size_t>(field)).name;
}

FieldType Table::fieldType(int field) const {
    return columns_.at(static_cast<std::size_t>(field)).type;
}

std::vector<std::string> Table::fieldNames() const {
    std::vector<std::string> names;
    for (const ColumnInfo& column : columns_) {
        names.push_back(column.name);
    }
    return names;
}

int Table::fieldIndex(std::string_view name) const {
    if (const auto field = findField(name)) {
        return *field;
    }
    throw Failure(std::string(msg::kDbFieldNotFound) + std::string(name) + " (" + tableName_ + ")");
}

std::optional<int> Table::findField(std::string_view name) const {
    return findColumn(columns_, name);
}

// --- Values -------------------------------------------------------------------------------------

const FieldValue& Table::value(int field) {
    if (field < 0 || field >= fieldCount()) {
        throw Failure(std::string(msg::kDbFieldNotFound) + std::to_string(field + 1) + " (" +
                      tableName_ + ")");
    }
    if (state_ != State::Browse) {
        return buffer_[static_cast<std::size_t>(field)];
    }
    requireRecord();
    loadRow();
    return cachedValue(field);
}

const FieldValue& Table::cachedValue(int field) {
    const auto index = static_cast<std::size_t>(field);
    // A column counts as read for the current row when its rowLoaded_ mark equals rowGeneration_;
    // otherwise it is read from the stream's current row, shifted by one because the stream's
    // column 0 is the rowid.
    if (rowLoaded_[index] != rowGeneration_) {
        // The record is the stream's current row: its columns are read when asked for.
        row_[index] = columnValue(stream_.handle(), field + 1);
        rowLoaded_[index] = rowGeneration_;
    }
    return row_[index];
}

double Table::asReal(int field) {
    const FieldValue& stored = value(field);
    if (const auto number = realOf(stored)) {
        return *number;
    }
    throw Failure(std::string(msg::kDbNotANumber) + editTextOf(stored) + " (" + fieldName(field) +
                  ")");
}

std::optional<DateTime> Table::asDateTime(int field) {
    return dateTimeOf(value(field));
}

std::string Table::asText(int field) {
    return editTextOf(value(field));
}

std::string Table::editText(int field) {
    // Without a current record this gives empty text instead of the Failure that value() would
    // throw.
    if (state_ == State::Browse && position_ < 1) {
        return {};
    }
    const FieldValue& stored = value(field);
    if (isDateType(fieldType(field))) {
        if (const auto time = dateTimeOf(stored)) {
            // Date fields are formatted from the parsed time; values that do not parse fall back
            // to editTextOf.
            return fieldType(field) == FieldType::Date ? formatDate(dateOf(*time))
                                                       : defaultDateTimeText(*time);
        }
    }
    return editTextOf(stored);
}

std::string Table::displayText(int field) {
    // Only the key uses displayFormat_; without a current record it falls to editText's empty
    // text.
    if (field == keyField_ && !(state_ == State::Browse && position_ < 1)) {
        if (const auto time = dateTimeOf(value(field))) {
            return formatKey(*time, displayFormat_);
        }
    }
    return editText(field);
}

// --- Reading records
// ------------------------------------------------------------------------------

void Table::resetStatements() {
    // Unread columns of a streamed row cannot be fetched once the stream is reset, so rowPosition_
    // 0 makes the next access read the record again.
    if (rowFromStream_) {
        rowPosition_ = 0; // its columns are no longer readable
        rowFromStream_ = false;
    }
    stream_.reset();
    streamPosition_ = 0;
}

void Table::newRow() {
    // Raising the generation marks every cached column stale without clearing row_; new slots
    // start at mark 0.
    ++rowGeneration_;
    row_.resize(columns_.size());
    rowLoaded_.resize(columns_.size(), 0);
}

void Table::materializeRow() {
    // Reads every column while the stream still stands on the row, so row_ stays whole after the
    // stream moves or is reset.
    for (int field = 0; field < fieldCount(); ++field) {
        cachedValue(field);
    }
    rowFromStream_ = false;
}

// Reading records 1, 2, 3 in turn: 1 is a point read, 2 starts the stream at 1 and steps to 2, and
// 3 steps the stream once more. A jump of at most kStreamReach records forward also steps the
// stream; anything else, or a failed stream, falls back to a point read.
void Table::loadRow() {
    if (rowPosition_ == position_) {
        return;
    }
    if (streamable_) {
        if (streamPosition_ > 0 && streamPosition_ < position_ &&
            position_ - streamPosition_ <= kStreamReach) {
            if (stepStream(position_)) {
                return;
            }
        } else if (rowPosition_ > 0 && rowPosition_ == position_ - 1) {
            if (startStream()) {
                return;
            }
        }
    }
    readRowByRowid();
}

void Table::readRowByRowid() {
    // Prepared on first use and kept until close or addColumn.
    if (!pointRead_.valid()) {
        pointRead_ = Statement(connection_,
                               "SELECT * FROM " + quoteIdentifier(tableName_) + " WHERE rowid=?1");
    }
    pointRead_.bind(1, rowidAt(position_));
    const bool found = pointRead_.step();
    if (found) {
        newRow();
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            row_[i] = columnValue(pointRead_.handle(), static_cast<int>(i));
            rowLoaded_[i] = rowGeneration_;
        }
        rowFromStream_ = false;
    }
    // Reset before a possible throw, so the statement can run again and holds no read.
    pointRead_.reset();
    if (!found) {
        throw Failure(std::string(msg::kDbRecordGone) + path_.string());
    }
    rowPosition_ = position_;
}

bool Table::startStream() {
    // The stream starts at the record read last (rowPosition_) and steps on from there.
    // When the rowids run in key order (records written in time order, as a logger does), the
    // stream walks the table itself; otherwise it walks the key index.
    if (!stream_.valid() || streamInRowidOrder_ != rowidsInKeyOrder_) {
        const std::string key = quoteIdentifier(columns_[static_cast<std::size_t>(keyField_)].name);
        const std::string table = quoteIdentifier(tableName_);
        // Rowid order walks the table itself; otherwise key order with rowid as tiebreak matches
        // the order of keys_ for a streamable table.
        stream_ = Statement(connection_, rowidsInKeyOrder_
                                             ? "SELECT rowid, * FROM " + table +
                                                   " WHERE rowid>=?1 ORDER BY rowid"
                                             : "SELECT rowid, * FROM " + table + " WHERE " + key +
                                                   ">=?1 ORDER BY " + key + ", rowid");
        streamInRowidOrder_ = rowidsInKeyOrder_;
    }
    // These three are taken before resetStatements, which zeroes rowPosition_ for a streamed row
    // and ends the stream the key value is read from.
    const long long start = rowPosition_;
    const FieldValue startKey = cachedValue(keyField_);
    const std::int64_t startRowid = rowidAt(start);
    resetStatements();
    if (streamInRowidOrder_) {
        stream_.bind(1, startRowid);
    } else {
        bindValue(stream_, 1, startKey);
    }
    // In key order, records with the same key but a smaller rowid come before the start record; up
    // to kStreamSeekLimit rows are passed looking for its rowid, then the stream is given up.
    for (int seek = 0; seek < kStreamSeekLimit; ++seek) {
        if (!stream_.step()) {
            break;
        }
        if (stream_.columnInteger(0) == startRowid) {
            streamPosition_ = start;
            return stepStream(position_);
        }
    }
    resetStatements();
    return false;
}

bool Table::stepStream(long long target) {
    while (streamPosition_ < target) {
        if (!stream_.step()) {
            resetStatements();
            return false;
        }
        ++streamPosition_;
        // Each step must meet the rowid that keys_ expects at that position; a mismatch ends the
        // stream, and loadRow falls back to a read by rowid.
        if (stream_.columnInteger(0) != rowidAt(streamPosition_)) {
            resetStatements();
            return false;
        }
    }
    newRow();
    rowPosition_ = target;
    rowFromStream_ = true;
    if (target == recordCount()) {
        // On the last record the columns are read before the stream is reset.
        materializeRow();
        resetStatements(); // the walk is through: release the read lock
    }
    return true;
}

// --- Editing
// ----------------------------------------------------------------------------------------

void Table::edit() {
    requireRecord();
    if (state_ != State::Browse) {
        return;
    }
    loadRow();
    // The whole row is copied, so unchanged fields keep their stored values in the buffer.
    materializeRow();
    buffer_ = row_;
    changed_.assign(columns_.size(), false);
    state_ = State::Edit;
}

void Table::append() {
    requireOpen();
    checkBrowse();
    // A new record starts with every field NULL; only fields set afterwards go into the INSERT.
    buffer_.assign(columns_.size(), FieldValue{});
    changed_.assign(columns_.size(), false);
    state_ = State::Insert;
}

void Table::cancel() {
    state_ = State::Browse;
    buffer_.clear();
    changed_.clear();
}

void Table::setValue(int field, FieldValue value) {
    if (state_ == State::Browse) {
        throw Failure(std::string(msg::kDbNotInEditMode) + tableName_);
    }
    if (field < 0 || field >= fieldCount()) {
        throw Failure(std::string(msg::kDbFieldNotFound) + std::to_string(field + 1) + " (" +
                      tableName_ + ")");
    }
    buffer_[static_cast<std::size_t>(field)] = std::move(value);
    changed_[static_cast<std::size_t>(field)] = true;
}

void Table::setReal(int field, double value) {
    // A whole number for an Integer field is stored as an integer: 3.0 becomes 3, while 3.5 stays
    // a real.
    if (fieldType(field) == FieldType::Integer && std::nearbyint(value) == value) {
        setValue(field, static_cast<std::int64_t>(value));
    } else {
        setValue(field, value);
    }
}

void Table::setInteger(int field, std::int64_t value) {
    if (fieldType(field) == FieldType::Real) {
        setValue(field, static_cast<double>(value));
    } else {
        setValue(field, value);
    }
}

void Table::setDateTime(int field, DateTime value) {
    // Date fields keep only the date part as text; others keep the full date-time text.
    setValue(field, fieldType(field) == FieldType::Date ? formatIsoDate(dateOf(value))
                                                        : formatIsoDateTime(value));
}

void Table::setText(int field, std::string_view text) {
    const FieldType type = fieldType(field);
    // Empty text clears any non-text field to NULL.
    if (text.empty() && type != FieldType::Text) {
        setNull(field);
        return;
    }
    // kNoValueText is stored as that text rather than parsed; other text must parse as a number,
    // with parseRealWithPoint as the second try.
    if ((type == FieldType::Real || type == FieldType::Integer) && text != kNoValueText) {
        auto number = parseReal(text);
        if (!number) {
            number = parseRealWithPoint(text);
        }
        if (!number) {
            throw Failure(std::string(msg::kDbNotANumber) + std::string(text) + " (" +
                          fieldName(field) + ")");
        }
        setReal(field, *number);
        return;
    }
    if (isDateType(type)) {
        // Two text forms are accepted; the time is then stored in the field's own ISO form.
        auto time = parseDateTime(text);
        if (!time) {
            time = parseIsoDateTime(text);
        }
        if (!time) {
            throw Failure(std::string(msg::kDbBadKey) + std::string(text) + " (" +
                          fieldName(field) + ")");
        }
        setDateTime(field, *time);
        return;
    }
    setValue(field, std::string(text));
}

void Table::setNull(int field) {
    setValue(field, std::monostate{});
}

DateTime Table::keyFromValue(const FieldValue& value) const {
    if (const auto time = dateTimeOf(value)) {
        return *time;
    }
    throw Failure(std::string(msg::kDbBadKey) + editTextOf(value) + " (" + tableName_ + ")");
}

Statement& Table::cached(const std::string& sql) {
    // Write statements are kept by their SQL text, so posts that change the same fields reuse one
    // prepared statement.
    auto it = writes_.find(sql);
    if (it == writes_.end()) {
        it = writes_.emplace(sql, Statement(connection_, sql)).first;
    }
    return it->second;
}

void Table::placeKey(std::size_t index, std::int64_t seconds, std::int64_t rowid) {
    // rowidsInKeyOrder_ turns false once a rowid lands out of ascending order with its neighbours;
    // nothing here turns it back on.
    if ((index > 0 && rowids_[index - 1] > rowid) ||
        (index < rowids_.size() && rowids_[index] < rowid)) {
        rowidsInKeyOrder_ = false;
    }
    keys_.insert(keys_.begin() + static_cast<long>(index), seconds);
    rowids_.insert(rowids_.begin() + static_cast<long>(index), rowid);
}

void Table::post() {
    requireOpen();
    if (state_ == State::Browse) {
        return;
    }
    std::vector<int> fields;
    for (std::size_t i = 0; i < changed_.size(); ++i) {
        if (changed_[i]) {
            fields.push_back(static_cast<int>(i));
        }
    }
    // An edit with no changed field writes nothing.
    if (state_ == State::Edit && fields.empty()) {
        cancel();
        return;
    }
    // The key is parsed before anything is written, so a buffer without a valid key throws and the
    // record stays in its edit state.
    const DateTime key = keyFromValue(buffer_[static_cast<std::size_t>(keyField_)]);
    // Inserting and moving entries below need the whole key list, not a prefix.
    ensureAllKeys();
    std::string sql;
    if (state_ == State::Edit) {
        sql = "UPDATE " + quoteIdentifier(tableName_) + " SET ";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Changed fields named b and e give SET "b"=?1,"e"=?2 WHERE rowid=?3, binding the
            // values in that order and the rowid last.
            sql += (i ? "," : "") + quoteIdentifier(fieldName(fields[i])) + "=?" +
                   std::to_string(i + 1);
        }
        sql += " WHERE rowid=?" + std::to_string(fields.size() + 1);
    } else {
        std::string names;
        std::string marks;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            names += (i ? "," : "") + quoteIdentifier(fieldName(fields[i]));
            // Only changed fields are named; the other columns get their defaults.
            marks += (i ? ",?" : "?") + std::to_string(i + 1);
        }
        sql = "INSERT INTO " + quoteIdentifier(tableName_) + " (" + names + ") VALUES (" + marks +
              ")";
    }
    Statement& write = cached(sql);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        bindValue(write, static_cast<int>(i) + 1, buffer_[static_cast<std::size_t>(fields[i])]);
    }
    const std::int64_t rowid =
        state_ == State::Edit ? rowids_[static_cast<std::size_t>(position_ - 1)] : 0;
    if (state_ == State::Edit) {
        write.bind(static_cast<int>(fields.size()) + 1, rowid);
    }
    // The stream's row and position refer to the table before the write, so the stream is ended
    // first.
    resetStatements();
    {
        TransactionScope transaction(connection_);
        try {
            write.step();
        } catch (...) {
            // The cached statement is reset so it can run again; leaving the scope uncommitted
            // rolls the write back.
            write.reset();
            throw;
        }
        write.reset();
        transaction.commit();
    }
    const std::int64_t seconds = secondsOf(key);
    if (state_ == State::Insert) {
        const std::int64_t newRowid = sqlite3_last_insert_rowid(connection_->handle());
        // upper_bound places the record after others with the same key: keys {10, 20, 20, 30} plus
        // 20 give index 3 and position 4.
        const auto at = std::upper_bound(keys_.begin(), keys_.end(), seconds) - keys_.begin();
        placeKey(static_cast<std::size_t>(at), seconds, newRowid);
        count_ = static_cast<long long>(keys_.size());
        position_ = at + 1;
    } else if (keys_[static_cast<std::size_t>(position_ - 1)] != seconds) {
        keys_.erase(keys_.begin() + (position_ - 1));
        rowids_.erase(rowids_.begin() + (position_ - 1));
        const auto at = std::upper_bound(keys_.begin(), keys_.end(), seconds) - keys_.begin();
        placeKey(static_cast<std::size_t>(at), seconds, rowid);
        position_ = at + 1;
    }
    eof_ = bof_ = false;
    // The row cache predates the write, so the record is read again on the next access.
    rowPosition_ = 0;
    cancel();
}

void Table::addColumn(const FieldDefinition& field) {
    requireOpen();
    checkBrowse();
    resetStatements();
    // Prepared statements were compiled against the old columns, so all of them are dropped.
    stream_ = Statement();
    pointRead_ = Statement();
    writes_.clear();
    TransactionScope transaction(connection_);
    connection_->execute("ALTER TABLE " + quoteIdentifier(tableName_) + " ADD COLUMN " +
                         quoteIdentifier(field.name) + ' ' + std::string(sqlTypeName(field.type)));
    transaction.commit();
    // The column list is read again so fieldCount() and the row sizes include the new field.
    columns_ = readColumns(connection_, tableName_);
    rowPosition_ = 0;
}

TransactionScope Table::transaction() {
    // A caller's scope lets many posts run in one transaction; the scopes inside post then join
    // it.
    requireOpen();
    return TransactionScope(connection_);
}

} // namespace velmo
