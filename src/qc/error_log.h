#pragma once

#include "qc/log_file.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

// One error that the variability and plausibility test found.
struct ErrorLine {
    std::string fieldName;      // raw field, e.g. "t2m___Max"
    long long recordNumber = 0; // 1-based position in the raw table
    std::string valueText;      // the value of that record, "12,5", "-999" or "#NV"
    std::string lowerLimit;     // item 1 of the entry as it stands
    std::string upperLimit;     // item 2 of the entry as it stands
    int variabilityLimit = 0;   // item 3 as a whole number
    int errorKind = 0;          // 1 variability error, 2 plausibility error
};

// The error line as "Error.log" holds it, without its line end: seven fields, each in double
// quotes, separated by commas.
std::string formatErrorLine(const ErrorLine& line);

// "Error.log" in the program directory.
std::filesystem::path errorLogPath(const std::filesystem::path& programDirectory);

// Deletes a file; false when it could not be deleted.
using FileRemover = std::function<bool(const std::filesystem::path&)>;
bool removeFile(const std::filesystem::path& file);

// One run of the test in "Error.log": the start line, the error lines, the end line. The file
// is open from begin() to end(). A run that is never ended keeps no end line.
class ErrorLogRun {
public:
    // The file grows until a run finds it larger than this; then it starts afresh.
    static constexpr std::uintmax_t kMaxBytes = 10000;

    // Opens or creates the file, starts it afresh when it is larger than kMaxBytes and appends
    // the start line. When the oversized file cannot be deleted, the protocol log gets
    // "Error.log konnte nicht geloescht werden!" and there is no run.
    static std::optional<ErrorLogRun> begin(const std::filesystem::path& programDirectory,
                                            TLogFile& protocol,
                                            const FileRemover& remove = removeFile);

    ErrorLogRun(ErrorLogRun&& other) noexcept;
    ErrorLogRun& operator=(ErrorLogRun&&) = delete;
    ~ErrorLogRun();

    // Appends the line unless it equals the last line of the file; true when it was written.
    bool append(const ErrorLine& line);
    // Appends the end line and closes the file.
    void end();

private:
    ErrorLogRun(std::filesystem::path file, std::FILE* handle);
    void write(const std::string& line);

    std::filesystem::path file_;
    std::FILE* handle_ = nullptr;
    std::string lastLine_;
};

// The error lines of the latest run: the lines after the last start line, at most count of
// them, each split as comma text (field name, record number, value, lower, upper,
// variability limit, error kind).
std::vector<std::vector<std::string>> readLatestRun(const std::filesystem::path& programDirectory,
                                                    int count);

} // namespace velmo
