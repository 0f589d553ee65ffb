/*
 * Splits a file into lines through one fixed buffer of 1 MiB that slides forward. fill moves the
 * unread tail to the front and reads more behind it, and next scans the unread bytes for a line
 * feed. A line that fits in the buffer is returned as a view into it. A line that outgrows the
 * buffer is collected in longLine_ and returned from there. The constructor opens the file, reads
 * the first block and steps over a leading byte order mark, so it has run before next is first
 * called.
 */
#include "importing/line_reader.h"

#include "common/failure.h"
#include "common/messages.h"

#include <cstring>

namespace velmo {

namespace {

// A line whose bytes and line end fit in this many bytes is returned straight from the buffer; a
// longer one is copied into longLine_.
constexpr std::size_t kBufferBytes = 1 << 20;

} // namespace

LineReader::LineReader(const std::filesystem::path& file) : buffer_(kBufferBytes) {
    file_ = std::fopen(file.string().c_str(), "rb");
    if (!file_) {
        throw Failure(fillIn(msg::kImportCannotOpen, {file.string()}));
    }
    std::error_code error;
    // The error_code overload does not throw; on failure it yields static_cast<uintmax_t>(-1),
    // which the cast turns into -1.
    fileSize_ = static_cast<long long>(std::filesystem::file_size(file, error));
    fill();
    // The mark is looked for only here, on the first block, so it is skipped once at the start of
    // the file.
    if (end_ - begin_ >= 3 && std::memcmp(buffer_.data() + begin_, "\xEF\xBB\xBF", 3) == 0) {
        begin_ += 3;
    }
}

LineReader::~LineReader() {
    if (file_) {
        std::fclose(file_);
    }
}

// Moves the unread bytes to the front and reads more behind them; false when nothing came.
bool LineReader::fill() {
    if (atEnd_) {
        return false;
    }
    // Compacting first gives the read the whole free tail. Example: begin_ 900 and end_ 1000 leave
    // 100 bytes at offset 0 and room for size - 100 more.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // A short count is normal; only zero marks the end and stops all further reads.
    const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    if (got == 0) {
        atEnd_ = true;
        return false;
    }
    end_ += got;
    return true;
}

bool LineReader::next(std::string_view& line) {
    // Clearing longLine_ here ends any view handed out from it by the previous call.
    longLine_.clear();
    for (;;) {
        const char* start = buffer_.data() + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (newline) {
            std::size_t length = static_cast<std::size_t>(newline - start);
            // The line end is counted too, so bytesRead_ follows the file position for progress.
            bytesRead_ += static_cast<long long>(length + 1);
            begin_ += length + 1;
            // This line began in an earlier full buffer, so its tail is appended and the view
            // points at the copy.
            if (!longLine_.empty()) {
                longLine_.append(start, length);
                line = longLine_;
            } else {
                line = std::string_view(start, length);
            }
            // Dropping a trailing CR turns CR LF ends into plain lines; a CR inside the line
            // stays.
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            ++lineNumber_;
            return true;
        }
        // Only a completely full buffer without LF is moved out; a partly full one is first topped
        // up by fill.
        if (end_ - begin_ == buffer_.size()) {
            // No line end in a full buffer: keep the bytes and read on.
            longLine_.append(start, end_ - begin_);
            bytesRead_ += static_cast<long long>(end_ - begin_);
            begin_ = end_ = 0;
        }
        if (!fill()) {
            // Nothing left and nothing collected means the file ended right after a line end or
            // was empty, so no extra empty line is reported.
            if (begin_ == end_ && longLine_.empty()) {
                return false;
            }
            longLine_.append(buffer_.data() + begin_, end_ - begin_);
            bytesRead_ += static_cast<long long>(end_ - begin_);
            begin_ = end_ = 0;
            line = longLine_;
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            ++lineNumber_;
            return true;
        }
    }
}

} // namespace velmo
