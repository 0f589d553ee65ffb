/*
 * Binds an IniDocument to a file path: each read loads the whole file anew and asks the document,
 * and each write loads, changes one key and saves. save writes the bytes to a temporary file
 * beside the target with writeDurably, copies the target's permissions when the target exists,
 * then renames the temporary over it. On failure the temporary is removed and the error reaches
 * the caller.
 */
#include "config/ini_file.h"

#include "common/failure.h"
#include "common/messages.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace velmo {

namespace {

[[noreturn]] void cannotWrite(const std::filesystem::path& file, const std::string& reason) {
    throw Failure(fillIn(msg::kIniCannotWrite, {file.string(), reason}));
}

// Writes all bytes to a new file and forces them to the disk before it is renamed over the
// old one; otherwise a crash right after the rename could leave an empty file.
void writeDurably(const std::filesystem::path& file, const std::string& bytes) {
    // O_TRUNC empties a leftover temporary of the same name. The process umask reduces mode 0644,
    // and save replaces the mode when the target already exists.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        cannotWrite(file, std::strerror(errno));
    }
    std::size_t written = 0;
    // write may store fewer bytes than asked, so the loop continues from the count written, and an
    // interrupted call is retried.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // errno is saved before close because close may overwrite it.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            cannotWrite(file, reason);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        cannotWrite(file, std::strerror(errno));
    }
}

} // namespace

IniDocument IniFile::load() const {
    std::ifstream in(file_, std::ios::binary);
    // A missing or unreadable file reads as an empty document, so readers get their defaults and
    // the first write creates the file.
    if (!in) {
        return IniDocument();
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return IniDocument::fromBytes(bytes.str());
}

void IniFile::save(const IniDocument& document) const {
    auto temporary = file_;
    // The process id keeps the temporaries of concurrent processes apart, for example
    // sessions.ini.tmp4711 beside sessions.ini.
    temporary += ".tmp" + std::to_string(::getpid());
    try {
        writeDurably(temporary, document.toBytes());
        std::error_code error;
        // The error code is checked, so a missing target on the first write leaves the temporary
        // with its own mode instead of throwing.
        const auto permissions = std::filesystem::status(file_, error).permissions();
        if (!error && std::filesystem::exists(file_)) {
            std::filesystem::permissions(temporary, permissions, error);
        }
        std::filesystem::rename(temporary, file_);
    } catch (const std::filesystem::filesystem_error& failure) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        // Filesystem errors become a Failure, while any other exception, including a Failure from
        // writeDurably, passes on unchanged after the cleanup.
        cannotWrite(file_, failure.code().message());
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    return load().text(section, key, defaultValue);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const {
    return load().integer(section, key, defaultValue);
}

bool IniFile::readFlag(std::string_view section, std::string_view key, bool defaultValue) const {
    // Any non-zero integer is true, "2" included, and text that is no integer, such as "yes",
    // gives the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::keyExists(std::string_view section, std::string_view key) const {
    return load().value(section, key).has_value();
}

void IniFile::writeString(std::string_view section, std::string_view key,
                          std::string_view value) const {
    IniDocument document = load();
    document.setValue(section, key, value);
    save(document);
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) const {
    writeString(section, key, std::to_string(value));
}

void IniFile::deleteKey(std::string_view section, std::string_view key) const {
    IniDocument document = load();
    // The file is rewritten only when a line was actually removed.
    if (document.removeKey(section, key)) {
        save(document);
    }
}

} // namespace velmo
