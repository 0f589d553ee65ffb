#pragma once

#include "common/date_time.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

class Failure;

// The failure of bad input: the file name, the line number and the reason.
Failure inputLineFailure(const std::filesystem::path& file, long long line,
                         std::string_view reason);

// One record of a logger file: its time stamp, where it stands in the file (line or record
// number, 1-based) and the values of the columns in use (-999 for a missing reading).
struct SourceRecord {
    DateTime time;
    long long line = 0;
    std::vector<double> values;
};

// A logger file read record by record. The value columns are every column but the time stamp
// (and columns the format itself defines, such as TOA5's record number); the importer says
// which of them it uses, and only those are read as numbers.
class RecordSource {
public:
    explicit RecordSource(std::filesystem::path file) : file_(std::move(file)) {}
    virtual ~RecordSource() = default;
    RecordSource(const RecordSource&) = delete;
    RecordSource& operator=(const RecordSource&) = delete;

    const std::filesystem::path& file() const { return file_; }
    const std::vector<std::string>& columns() const { return columns_; }
    // One flag per value column; unused columns are neither parsed nor checked.
    void use(std::vector<bool> used) { used_ = std::move(used); }

    // The next record, with record.values sized to the value columns; false at the end. Bad
    // input throws Failure naming the file, the line and the reason.
    virtual bool next(SourceRecord& record) = 0;

    // How far the reading has come, for a progress bar: position and its maximum.
    virtual long long progressPosition() const = 0;
    virtual long long progressMaximum() const = 0;

protected:
    bool used(std::size_t column) const { return column < used_.size() && used_[column]; }
    // Throws the Failure of a bad line: file name, line number, reason.
    [[noreturn]] void fail(long long line, std::string_view reason) const;

    std::vector<std::string> columns_;

private:
    std::filesystem::path file_;
    std::vector<bool> used_;
};

} // namespace velmo
