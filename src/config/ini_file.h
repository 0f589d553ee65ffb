#pragma once

#include "config/ini_document.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace velmo {

// The key-value store over one INI file. Every operation opens the file, does its work and
// closes it again; nothing is cached between calls, so other writers are always seen. A
// missing file reads as an empty one; the first write creates it. Every write replaces the
// file atomically (a temporary file beside it, then a rename), so a crash never leaves a
// half-written file.
class IniFile {
public:
    explicit IniFile(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& path() const { return file_; }

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Decimal with optional sign, or hexadecimal after "0x", "0X" or "$"; anything else gives
    // the default.
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;
    // The integer value is not 0.
    bool readFlag(std::string_view section, std::string_view key, bool defaultValue) const;
    bool keyExists(std::string_view section, std::string_view key) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value) const;
    void writeInteger(std::string_view section, std::string_view key, int value) const;
    void deleteKey(std::string_view section, std::string_view key) const;

    // For operations of several keys that read or write the file once: the whole file, and
    // the atomic replacement of it.
    IniDocument load() const;
    void save(const IniDocument& document) const;

private:
    std::filesystem::path file_;
};

} // namespace velmo
