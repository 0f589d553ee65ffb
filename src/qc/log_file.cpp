/*
 * Writes the quality-control protocol one line at a time. The constructor decides once whether the
 * file can be used and records that in ready_. Each AddLine then reopens the file. When a line
 * limit is set it first trims the file through dropFirstLineAtLimit, then appends a stamped
 * Windows-1252 line ending in CR LF. The time comes from the injected clock, so a caller can fix
 * it.
 */
#include "qc/log_file.h"

#include "common/cp1252.h"
#include "common/failure.h"
#include "common/messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace velmo {

namespace {

// Zero-pads to at least two digits, so 7 gives "07"; larger values are written in full.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// The lines of a text, split at CR LF, LF or a lone CR; a line end at the very end adds no
// empty line.
std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            continue;
        }
        lines.push_back(bytes.substr(start, i - start));
        // A CR directly followed by LF counts as one line end, so "a\r\nb" gives "a" and "b" with
        // no empty line between them.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < bytes.size()) {
        lines.push_back(bytes.substr(start));
    }
    return lines;
}

// Returns false only when the file cannot be opened, and bytes is then left untouched.
bool readWhole(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    bytes = content.str();
    return true;
}

} // namespace

std::string protocolLine(const LocalTimestamp& time, std::string_view message) {
    char stamp[64];
    // %.3d writes at least three digits, so 5 ms gives ".005".
    std::snprintf(stamp, sizeof stamp, "%s.%s.%04d %s:%s:%s.%.3d", twoDigits(time.day).c_str(),
                  twoDigits(time.month).c_str(), time.year, twoDigits(time.hour).c_str(),
                  twoDigits(time.minute).c_str(), twoDigits(time.second).c_str(), time.millisecond);
    std::string line = stamp;
    line += " - ";
    line += message;
    return line;
}

std::filesystem::path protocolLogPath(const std::filesystem::path& programDirectory) {
    return programDirectory / std::string(msg::kProtocolLogName);
}

TLogFile::TLogFile(std::filesystem::path fileName, bool append, int maxLines, Clock clock)
    : maxLines_(maxLines), fileName_(std::move(fileName)), clock_(std::move(clock)) {
    // Without append the file is truncated or created at once; a failure here only leaves ready_
    // false, and AddLine then throws.
    if (!append) {
        std::ofstream out(fileName_, std::ios::binary | std::ios::trunc);
        ready_ = static_cast<bool>(out);
        return;
    }
    std::error_code error;
    // An existing file is only probed for appending; if that fails nothing is thrown and ready_
    // stays false.
    if (std::filesystem::exists(fileName_, error)) {
        std::ofstream probe(fileName_, std::ios::binary | std::ios::app);
        if (probe) {
            ready_ = true;
        }
        return;
    }
    // The constructor throws only when append is set and a missing file cannot be created; the
    // message carries the system's error text.
    std::FILE* created = std::fopen(fileName_.c_str(), "wb");
    if (created == nullptr) {
        throw Failure(fillIn(msg::kLogCannotCreate, {fileName_.string(), std::strerror(errno)}));
    }
    std::fclose(created);
    ready_ = true;
}

void TLogFile::dropFirstLineAtLimit() {
    std::string bytes;
    if (!readWhole(fileName_, bytes)) {
        return;
    }
    lineBuffer_ = splitLines(bytes);
    // With maxLines 100 the file is trimmed once it holds 100 lines or more, leaving room for the
    // line AddLine appends next; only one line goes per call, so an overfull file shrinks
    // gradually.
    if (lineBuffer_.size() <= static_cast<std::size_t>(maxLines_ - 1)) {
        return;
    }
    lineBuffer_.erase(lineBuffer_.begin());
    std::string rewritten;
    for (const std::string& line : lineBuffer_) {
        rewritten += line;
        // Every kept line is rewritten with CR LF, whatever line ends the file had before.
        rewritten += "\r\n";
    }
    std::ofstream out(fileName_, std::ios::binary | std::ios::trunc);
    out << rewritten;
    out.close();
    if (!out) {
        throw Failure(fillIn(msg::kLogCannotRewrite, {fileName_.string(), std::strerror(errno)}));
    }
}

void TLogFile::AddLine(std::string_view message) {
    if (!ready_) {
        throw Failure(std::string(msg::kLogWriteError) + fileName_.string());
    }
    // The time is taken before trimming, so the stamp marks the call and not the moment the line
    // is written.
    const LocalTimestamp now = clock_();
    if (maxLines_ > 0) {
        dropFirstLineAtLimit();
    }
    std::ofstream out(fileName_, std::ios::binary | std::ios::app);
    out << utf8ToCp1252(protocolLine(now, message)) << "\r\n";
    out.flush();
}

} // namespace velmo
