/*
 * Collects finished lines as bytes and writes them in blocks of about a megabyte to a temporary
 * file beside the target. commit() writes the rest, closes the file and renames it over the
 * target. Every write or close error becomes a Failure naming the target. The destructor removes
 * the temporary file when commit() never cleared file_.
 */
#include "export/export_file.h"

#include "common/cp1252.h"
#include "common/failure.h"
#include "common/messages.h"
#include "common/replace_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velmo {

namespace {

// Bytes collected before they go to the file.
constexpr std::size_t kFlushBytes = 1 << 20;

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

} // namespace

ExportFile::ExportFile(std::filesystem::path target) : target_(std::move(target)) {
    temporary_ = target_;
    temporary_ += ".~tmp";
    // The file is opened in binary mode, so the CR LF from line() reaches the file unchanged.
    file_ = std::fopen(temporary_.c_str(), "wb");
    if (file_ == nullptr) {
        fail(errno);
    }
    bytes_.reserve(kFlushBytes + 4096);
}

ExportFile::~ExportFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

void ExportFile::line() {
    // An ASCII line has the same bytes in UTF-8 and in Windows-1252, so it skips the conversion.
    if (isAscii(line_)) {
        bytes_ += line_;
    } else {
        bytes_ += utf8ToCp1252(line_);
    }
    bytes_ += "\r\n";
    line_.clear();
    if (bytes_.size() >= kFlushBytes) {
        flush();
    }
}

void ExportFile::flush() {
    if (!bytes_.empty() && std::fwrite(bytes_.data(), 1, bytes_.size(), file_) != bytes_.size()) {
        fail(errno);
    }
    bytes_.clear();
}

void ExportFile::commit() {
    flush();
    std::FILE* file = file_;
    // file_ is cleared before fclose, so the destructor neither closes the stream a second time
    // nor deletes the temporary file, whatever happens after this point.
    file_ = nullptr;
    if (std::fclose(file) != 0) {
        const int error = errno;
        discardTemporary(temporary_);
        fail(error);
    }
    if (const std::error_code error = replaceByTemporary(temporary_, target_)) {
        throw Failure(fillIn(msg::kExportCannotWrite, {target_.string(), error.message()}));
    }
}

void ExportFile::fail(int error) {
    throw Failure(fillIn(msg::kExportCannotWrite, {target_.string(), std::strerror(error)}));
}

} // namespace velmo
