#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// The lines of one INI file in memory, as they are on disk. Section and key names are
// compared without regard to letter case; the first of duplicate sections or keys counts.
// Texts at the interface are UTF-8; the file holds Windows-1252 bytes (or UTF-8 when it starts
// with a UTF-8 byte order mark). Lines that no operation touches keep their bytes exactly.
class IniDocument {
public:
    // The longest value that reading hands out; longer stored values are cut.
    static constexpr std::size_t kMaxValueLength = 2047;

    IniDocument() = default;
    // Parses file bytes: CR LF or LF line ends, an optional UTF-8 byte order mark, an optional
    // last line without line end.
    static IniDocument fromBytes(std::string_view bytes);
    // The file bytes again: the unchanged input after no change.
    std::string toBytes() const;

    // The value with blanks around it removed, an outer pair of matching quotes (" or ')
    // dropped and cut to kMaxValueLength characters; nothing when section or key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // The value, or the default when section or key is missing.
    std::string text(std::string_view section, std::string_view key,
                     std::string_view defaultValue) const;
    // Decimal with optional sign, or hexadecimal after "0x", "0X" or "$"; a missing key or a
    // value that is no such integer gives the default.
    int integer(std::string_view section, std::string_view key, int defaultValue) const;

    // The key names of a section in file order (the first of duplicates only); empty when the
    // section is missing.
    std::vector<std::string> keys(std::string_view section) const;

    // Replaces the value in place (the text up to and including "=" stays as it was), or
    // appends "key=value" after the last key of the section, or appends the section to the
    // end. Throws Failure for names or values that would break the line structure.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    // Removes the key's line; false when there was none.
    bool removeKey(std::string_view section, std::string_view key);

private:
    struct Line {
        std::string text;   // the line's bytes without its line end
        std::string ending; // "\r\n", "\n" or "" (last line without line end)
    };
    struct KeyLine {
        std::size_t index;      // line index
        std::size_t valueStart; // byte offset of the value in the line (after "=" and blanks)
    };

    std::optional<std::size_t> findSection(std::string_view sectionBytes) const;
    // The end of the section that starts at the header line (index of the next header or size).
    std::size_t sectionEnd(std::size_t header) const;
    std::optional<KeyLine> findKey(std::size_t header, std::string_view keyBytes) const;
    std::string toFile(std::string_view utf8) const;
    std::string fromFile(std::string_view bytes) const;
    std::string newLineEnding() const;
    void insertLine(std::size_t index, std::string text);

    bool utf8_ = false; // the file starts with a UTF-8 byte order mark and holds UTF-8
    std::vector<Line> lines_;
};

} // namespace velmo
