/*
 * Holds an INI file as a list of lines, each with its bytes and its own line end, so toBytes
 * rebuilds untouched lines byte for byte. A lookup runs from findSection (the first header whose
 * name matches, ignoring ASCII case) to sectionEnd (the next header) to findKey inside that range,
 * all on file bytes. The public methods convert names and values with toFile and fromFile, which
 * pick UTF-8 or Windows-1252 by whether a byte order mark was read. setValue and removeKey edit
 * the line list in place, and insertLine gives each new line the file's own line end.
 */
#include "config/ini_document.h"

#include "common/cp1252.h"
#include "common/failure.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/trim_blanks.h"
#include "config/fixed_text.h"

#include <algorithm>

namespace velmo {

namespace {

// toBytes writes this back only when fromBytes found it at the start, and its presence also
// switches all text conversion to UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only ASCII letters fold. Other bytes, such as Windows-1252 or UTF-8 letters, must match exactly,
// so "Ä" and "ä" count as different names.
char foldAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldAscii(x) == foldAscii(y);
           });
}

// Expects text that is already trimmed, so a comment line may start with blanks. setValue also
// applies it to names, which rejects names starting with ';' or '#'.
bool isComment(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The section name of a header line "[name]", or nothing for any other line.
std::optional<std::string_view> headerName(std::string_view line) {
    const std::string_view trimmed = trimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[') {
        return std::nullopt;
    }
    const std::string_view inner = trimmed.substr(1);
    // Text after ']' is ignored, and a header without ']' takes the rest of the line, so "[ Foo ]
    // x" and "[Foo" both give "Foo".
    return trimBlanks(inner.substr(0, inner.find(']')));
}

// The key of a "key=value" line, or nothing for headers, comments and other lines.
std::optional<std::string_view> keyName(std::string_view line) {
    const std::string_view trimmed = trimBlanks(line);
    if (trimmed.empty() || trimmed.front() == '[' || isComment(trimmed)) {
        return std::nullopt;
    }
    // The first '=' splits key from value, so a value may itself contain '=': "a = b=c" gives key
    // "a".
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return trimBlanks(line.substr(0, equals));
}

// Used to reject names and values that would turn one line into several on disk.
bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

IniDocument IniDocument::fromBytes(std::string_view bytes) {
    IniDocument document;
    // The mark is removed before splitting so that the first line's text does not contain it.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        document.utf8_ = true;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    // Input that ends in a line break yields no extra empty line, because the loop stops once the
    // bytes are used up: "a\n" gives one line with ending "\n".
    while (!bytes.empty()) {
        const auto newline = bytes.find('\n');
        Line line;
        if (newline == std::string_view::npos) {
            line.text = std::string(bytes);
            bytes = {};
        } else {
            // Only a CR directly before the LF belongs to the line end, and a lone CR elsewhere
            // stays in the text. For example, "a=1\r\nb" gives "a=1" with "\r\n" and "b" with an
            // empty ending.
            const bool crlf = newline > 0 && bytes[newline - 1] == '\r';
            line.text = std::string(bytes.substr(0, crlf ? newline - 1 : newline));
            line.ending = crlf ? "\r\n" : "\n";
            bytes.remove_prefix(newline + 1);
        }
        document.lines_.push_back(std::move(line));
    }
    return document;
}

std::string IniDocument::toBytes() const {
    std::string bytes = utf8_ ? std::string(kByteOrderMark) : std::string();
    for (const Line& line : lines_) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

std::string IniDocument::toFile(std::string_view utf8) const {
    return utf8_ ? std::string(utf8) : utf8ToCp1252(utf8);
}

std::string IniDocument::fromFile(std::string_view bytes) const {
    return utf8_ ? std::string(bytes) : cp1252ToUtf8(bytes);
}

// Returns the first matching header, so a later section of the same name is never read or written.
std::optional<std::size_t> IniDocument::findSection(std::string_view sectionBytes) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = headerName(lines_[i].text);
        if (name && sameName(*name, sectionBytes)) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t IniDocument::sectionEnd(std::size_t header) const {
    for (std::size_t i = header + 1; i < lines_.size(); ++i) {
        if (headerName(lines_[i].text)) {
            return i;
        }
    }
    return lines_.size();
}

std::optional<IniDocument::KeyLine> IniDocument::findKey(std::size_t header,
                                                         std::string_view keyBytes) const {
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const std::string& text = lines_[i].text;
        const auto name = keyName(text);
        if (name && sameName(*name, keyBytes)) {
            // keyName has already found a '=', so find cannot return npos here. Skipping the
            // blanks after it lets a replaced value keep the line's "key = " spacing.
            std::size_t start = text.find('=') + 1;
            while (start < text.size() && isBlank(text[start])) {
                ++start;
            }
            return KeyLine{i, start};
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    const auto header = findSection(toFile(section));
    if (!header) {
        return std::nullopt;
    }
    const auto found = findKey(*header, toFile(key));
    if (!found) {
        return std::nullopt;
    }
    std::string_view stored =
        trimBlanks(std::string_view(lines_[found->index].text).substr(found->valueStart));
    // Only a matching outer pair is dropped: a value stored as "abc" in double quotes gives abc,
    // while one starting with a double and ending with a single quote, or a lone quote, stays as
    // it is.
    if (stored.size() >= 2 && (stored.front() == '"' || stored.front() == '\'') &&
        stored.back() == stored.front()) {
        stored = stored.substr(1, stored.size() - 2);
    }
    // Unquoting works on file bytes, then the text is converted to UTF-8, then cut, so the limit
    // counts characters and not Windows-1252 bytes.
    return cutToCharacters(fromFile(stored), kMaxValueLength);
}

std::vector<std::string> IniDocument::keys(std::string_view section) const {
    std::vector<std::string> names;
    const auto header = findSection(toFile(section));
    if (!header) {
        return names;
    }
    const std::size_t end = sectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        const auto name = keyName(lines_[i].text);
        if (!name) {
            continue;
        }
        const std::string utf8 = fromFile(*name);
        // The comparison is done in file bytes, as findKey does, so keys that differ only in ASCII
        // case appear once, spelled as on their first line.
        const bool seen = std::any_of(names.begin(), names.end(), [&](const std::string& other) {
            return sameName(toFile(other), *name);
        });
        if (!seen) {
            names.push_back(utf8);
        }
    }
    return names;
}

std::string IniDocument::text(std::string_view section, std::string_view key,
                              std::string_view defaultValue) const {
    return value(section, key).value_or(std::string(defaultValue));
}

int IniDocument::integer(std::string_view section, std::string_view key, int defaultValue) const {
    const auto stored = value(section, key);
    // A missing key and an unparsable value both give the default: "abc" with default 7 gives 7.
    return stored ? parseInteger(*stored).value_or(defaultValue) : defaultValue;
}

// A new line copies the first line end in the file. A document with none, whether empty or a
// single line without an ending, gets CR LF.
std::string IniDocument::newLineEnding() const {
    for (const Line& line : lines_) {
        if (!line.ending.empty()) {
            return line.ending;
        }
    }
    return "\r\n";
}

void IniDocument::insertLine(std::size_t index, std::string text) {
    // The ending is taken before the previous line is changed, so an unterminated last line gets
    // the same ending as the new line. For example, appending "b=2" to a file holding only "a=1"
    // without a line end gives "a=1\r\nb=2\r\n".
    const std::string ending = newLineEnding();
    if (index > 0 && lines_[index - 1].ending.empty()) {
        lines_[index - 1].ending = ending;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index),
                  Line{std::move(text), ending});
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionBytes = toFile(section);
    const std::string keyBytes = toFile(key);
    // Names are checked after conversion to file bytes. Blanks at the ends, brackets, '=', line
    // breaks or a leading comment sign would change how headerName and keyName read the line back.
    for (std::string_view name : {std::string_view(sectionBytes), std::string_view(keyBytes)}) {
        if (name.empty() || trimBlanks(name) != name || hasLineBreak(name) ||
            name.find_first_of("[]=") != std::string_view::npos || isComment(name)) {
            throw Failure(fillIn(msg::kIniBadName, {fromFile(name)}));
        }
    }
    // A value may hold '=' or '[', since only the first '=' splits the line, but a line break
    // would start a new line.
    if (hasLineBreak(value)) {
        throw Failure(fillIn(msg::kIniLineBreakInValue, {key, section}));
    }
    const std::string valueBytes = toFile(value);

    const auto header = findSection(sectionBytes);
    if (!header) {
        // Separates the new section from earlier content by one blank line, unless the file is
        // empty or already ends in a blank line.
        if (!lines_.empty() && !trimBlanks(lines_.back().text).empty()) {
            insertLine(lines_.size(), "");
        }
        insertLine(lines_.size(), "[" + sectionBytes + "]");
        insertLine(lines_.size(), keyBytes + "=" + valueBytes);
        return;
    }
    if (const auto found = findKey(*header, keyBytes)) {
        std::string& text = lines_[found->index].text;
        // Everything after valueStart is replaced, including any trailing text on that line, while
        // the key's spelling and the blanks around '=' stay.
        text = text.substr(0, found->valueStart) + valueBytes;
        return;
    }
    // After the last key of the section, so that blank and comment lines that lead to the
    // next section stay in front of it.
    std::size_t after = *header;
    const std::size_t end = sectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        if (keyName(lines_[i].text)) {
            after = i;
        }
    }
    // With no key in the section, after stays at the header and the new key goes directly below
    // it.
    insertLine(after + 1, keyBytes + "=" + valueBytes);
}

bool IniDocument::removeKey(std::string_view section, std::string_view key) {
    const auto header = findSection(toFile(section));
    if (!header) {
        return false;
    }
    const auto found = findKey(*header, toFile(key));
    if (!found) {
        return false;
    }
    // Only the first matching line is removed, so a later duplicate of the key becomes the one
    // findKey returns.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(found->index));
    return true;
}

} // namespace velmo
