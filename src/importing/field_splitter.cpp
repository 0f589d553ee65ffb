/*
 * Splits delimited logger lines into fields. The separator is chosen once from the header line.
 * Each line is then split into string_views that point into the line or, for quoted fields with
 * doubled quotes, into strings of the caller's deque. Each call reuses that storage from its
 * start, so views from an earlier call may no longer hold their text.
 */
#include "importing/field_splitter.h"

#include <algorithm>

namespace velmo {

char detectSeparator(std::string_view headerLine) {
    bool quoted = false;
    bool semicolon = false;
    bool comma = false;
    for (const char c : headerLine) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '\t') {
            // A TAB outside quotes decides at once. ";" wins over "," whatever their order, since
            // both are only judged after the scan, so "a,b;c" gives ";".
            return '\t';
        } else if (!quoted) {
            semicolon = semicolon || c == ';';
            comma = comma || c == ',';
        }
    }
    return semicolon ? ';' : ',';
}

void splitFields(std::string_view line, char separator, std::vector<std::string_view>& fields,
                 std::deque<std::string>& storage) {
    fields.clear();
    std::size_t stored = 0;
    std::size_t pos = 0;
    for (;;) {
        // Blanks before an opening quote belong to no field.
        std::size_t start = pos;
        // Blanks are skipped only to find an opening quote. An unquoted field starts at pos and
        // keeps its leading blanks.
        while (start < line.size() && line[start] == ' ') {
            ++start;
        }
        if (start < line.size() && line[start] == '"') {
            std::size_t close = line.find('"', start + 1);
            // A quote followed by another quote is an escaped one, so the search goes past the
            // pair; the first lone quote closes the field.
            while (close != std::string_view::npos && close + 1 < line.size() &&
                   line[close + 1] == '"') {
                close = line.find('"', close + 2);
            }
            if (close == std::string_view::npos) {
                // An unclosed quote takes the rest of the line as the field.
                close = line.size();
            }
            std::string_view inner = line.substr(start + 1, close - start - 1);
            // Only fields holding a doubled quote are copied, and all others stay views into the
            // line.
            if (inner.find("\"\"") != std::string_view::npos) {
                if (storage.size() <= stored) {
                    // A deque keeps references to its earlier strings on emplace_back, so views
                    // made earlier in this call stay valid.
                    storage.emplace_back();
                }
                std::string& text = storage[stored++];
                text.clear();
                for (std::size_t i = 0; i < inner.size(); ++i) {
                    text += inner[i];
                    if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') {
                        ++i;
                    }
                }
                inner = text;
            }
            fields.push_back(inner);
            // Text between the closing quote and the next separator is dropped: "ab"x;c gives ab
            // and c.
            pos = line.find(separator, std::min(close + 1, line.size()));
        } else {
            const std::size_t end = line.find(separator, pos);
            fields.push_back(line.substr(pos, end == std::string_view::npos ? end : end - pos));
            pos = end;
        }
        // An empty line gives one empty field, and a trailing separator adds a final empty field.
        if (pos == std::string_view::npos) {
            return;
        }
        ++pos;
    }
}

} // namespace velmo
