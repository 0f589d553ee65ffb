#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Reads a text file line by line through a large buffer: LF or CR LF line ends, a UTF-8 byte
// order mark at the start dropped, a last line without line end read like the others.
class LineReader {
public:
    // Throws Failure when the file cannot be opened.
    explicit LineReader(const std::filesystem::path& file);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line end, valid until the next call; false at the end.
    bool next(std::string_view& line);
    // 1-based number of the line last read.
    long long lineNumber() const { return lineNumber_; }
    long long bytesRead() const { return bytesRead_; }
    long long fileSize() const { return fileSize_; }

private:
    bool fill();

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // first unread byte
    std::size_t end_ = 0;   // end of the valid bytes
    bool atEnd_ = false;
    long long lineNumber_ = 0;
    long long bytesRead_ = 0;
    long long fileSize_ = 0;
    std::string longLine_; // a line longer than the buffer
};

} // namespace velmo
