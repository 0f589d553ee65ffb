/*
 * Writes the runs of "Error.log" and reads the latest one back. begin opens or creates the file,
 * starts it afresh when it is oversized and appends the start line. Each write converts the line
 * to Windows-1252 and adds CR LF. append drops a line equal to the one written just before it, and
 * end writes the end line and closes the file. The ErrorLogRun owns the FILE handle: a move hands
 * it over, and the destructor closes it if end was never called. readLatestRun converts the whole
 * file back to UTF-8 and parses the lines after the last run marker as comma text.
 */
#include "qc/error_log.h"

#include "common/cp1252.h"
#include "common/failure.h"
#include "common/messages.h"
#include "config/comma_text.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace velmo {

namespace {

std::string inQuotes(std::string_view text) {
    std::string field = "\"";
    field += text;
    field += '"';
    return field;
}

[[noreturn]] void cannotOpen(const std::filesystem::path& file) {
    throw Failure(fillIn(msg::kErrorLogCannotOpen, {file.string(), std::strerror(errno)}));
}

} // namespace

std::string formatErrorLine(const ErrorLine& line) {
    std::string text = inQuotes(line.fieldName);
    // Example: the field "t2m___Max", record 5, value "12,5", limits "-10" and "40", limit 3 and
    // kind 1 give "t2m___Max","5","12,5","-10","40","3","1".
    for (const std::string& field :
         {std::to_string(line.recordNumber), line.valueText, line.lowerLimit, line.upperLimit,
          std::to_string(line.variabilityLimit), std::to_string(line.errorKind)}) {
        text += ',';
        text += inQuotes(field);
    }
    return text;
}

std::filesystem::path errorLogPath(const std::filesystem::path& programDirectory) {
    return programDirectory / std::string(msg::kErrorLogName);
}

bool removeFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::remove(file, error) && !error;
}

std::optional<ErrorLogRun> ErrorLogRun::begin(const std::filesystem::path& programDirectory,
                                              TLogFile& protocol, const FileRemover& remove) {
    const auto file = errorLogPath(programDirectory);
    // "r+b" opens an existing file without truncating it; "w+b" then creates a missing one.
    std::FILE* handle = std::fopen(file.c_str(), "r+b");
    if (handle == nullptr) {
        handle = std::fopen(file.c_str(), "w+b");
    }
    if (handle == nullptr) {
        cannotOpen(file);
    }
    // Seeking to the end both measures the size and places the writes after the runs already in
    // the file.
    std::fseek(handle, 0, SEEK_END);
    const long size = std::ftell(handle);
    // The size is checked before the start line is written. A file of 10001 bytes is replaced,
    // while one of exactly 10000 bytes keeps growing.
    if (size > static_cast<long>(kMaxBytes)) {
        // The handle is closed before the remover is called, so it deletes a file this process no
        // longer has open.
        std::fclose(handle);
        if (!remove(file)) {
            protocol.AddLine(msg::kProtocolErrorLogNotDeleted);
            // Without a run, no error line of this test reaches the file; only the protocol log
            // records the failure.
            return std::nullopt;
        }
        handle = std::fopen(file.c_str(), "w+b");
        if (handle == nullptr) {
            cannotOpen(file);
        }
    }
    // The constructor is private, so begin is the only way to get a run. Returning moves the run
    // into the optional, and the move constructor nulls the source handle so only one destructor
    // closes it.
    ErrorLogRun run(file, handle);
    run.write(std::string(msg::kErrorLogStart));
    return run;
}

ErrorLogRun::ErrorLogRun(std::filesystem::path file, std::FILE* handle)
    : file_(std::move(file)), handle_(handle) {}

ErrorLogRun::ErrorLogRun(ErrorLogRun&& other) noexcept
    : file_(std::move(other.file_)), handle_(other.handle_), lastLine_(std::move(other.lastLine_)) {
    other.handle_ = nullptr;
}

ErrorLogRun::~ErrorLogRun() {
    if (handle_ != nullptr) {
        std::fclose(handle_);
    }
}

void ErrorLogRun::write(const std::string& line) {
    const std::string bytes = utf8ToCp1252(line) + "\r\n";
    if (std::fwrite(bytes.data(), 1, bytes.size(), handle_) != bytes.size()) {
        throw Failure(fillIn(msg::kErrorLogCannotWrite, {file_.string()}));
    }
    // lastLine_ keeps the UTF-8 text as given, including the start line, and append compares
    // against it.
    lastLine_ = line;
}

bool ErrorLogRun::append(const ErrorLine& line) {
    const std::string text = formatErrorLine(line);
    // Only directly repeated lines are dropped. The sequence A, B, A writes all three.
    if (text == lastLine_) {
        return false;
    }
    write(text);
    return true;
}

void ErrorLogRun::end() {
    write(std::string(msg::kErrorLogEnd));
    const bool closed = std::fclose(handle_) == 0;
    // The handle is cleared before a possible throw, so the destructor never closes it a second
    // time.
    handle_ = nullptr;
    if (!closed) {
        throw Failure(fillIn(msg::kErrorLogCannotWrite, {file_.string()}));
    }
}

std::vector<std::vector<std::string>> readLatestRun(const std::filesystem::path& programDirectory,
                                                    int count) {
    // A missing or empty file yields empty text, and with no marker found the result is no lines.
    std::ifstream in(errorLogPath(programDirectory), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = cp1252ToUtf8(bytes.str());

    std::vector<std::vector<std::string>> lines;
    const auto start = text.rfind(msg::kErrorLogRunMarker);
    if (start == std::string::npos) {
        return lines;
    }
    // Starts at the end of the marker line, so the start line itself is never returned.
    auto position = text.find('\n', start);
    while (position != std::string::npos && static_cast<int>(lines.size()) < count) {
        const auto begin = position + 1;
        // A line end at the very end of the file ends the loop without adding an empty line.
        if (begin >= text.size()) {
            break;
        }
        position = text.find('\n', begin);
        // Each line is passed with its '\n'; a last line without one runs to the end of the text.
        // When count exceeds the error lines, the lines after them, such as the end line, are
        // parsed too.
        const auto end = position == std::string::npos ? text.size() : position + 1;
        lines.push_back(parseCommaText(std::string_view(text).substr(begin, end - begin)));
    }
    return lines;
}

} // namespace velmo
