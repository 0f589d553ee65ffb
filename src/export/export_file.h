#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmo {

// An export file being written: Windows-1252 bytes, lines ending in CR LF. The lines go to a
// temporary file beside the target; commit() renames it over the target at the end, so a
// failed export never destroys an earlier file of the same name. Without commit() (a failure
// on the way) the temporary file is removed again.
class ExportFile {
public:
    // Creates the temporary file; a Failure names the target when that is impossible.
    explicit ExportFile(std::filesystem::path target);
    ~ExportFile();
    ExportFile(const ExportFile&) = delete;
    ExportFile& operator=(const ExportFile&) = delete;

    // The buffer of the line being built; line() ends it. Texts are UTF-8; characters
    // outside ASCII are converted when the line ends.
    std::string& buffer() { return line_; }
    void line(std::string_view text) {
        line_ += text;
        line();
    }
    void line();

    // Writes what is left, closes the file and puts it in place of the target.
    void commit();

    const std::filesystem::path& target() const { return target_; }

private:
    void flush();
    [[noreturn]] void fail(int error);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    std::string line_;
    std::string bytes_;
};

} // namespace velmo
