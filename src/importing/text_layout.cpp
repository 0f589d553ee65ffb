/*
 * Reads the header lines of a delimited or TOA5 text file and builds the TextLayout that tells
 * TextSource which fields hold the time stamp and which fields it passes over. Both openers create
 * a LineReader and consume the header through it. They then hand that reader, now standing before
 * the first data line, to a TextSource together with the layout. Header names are trimmed and
 * checked for empty names before any column is searched, and columns are matched by sameFieldName.
 * The delimited opener tries a date and time pair, then a single stamp column, then column 0; the
 * TOA5 opener insists on a TIMESTAMP column.
 */
#include "importing/text_layout.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/trim_blanks.h"
#include "db/field_naming.h"
#include "importing/field_splitter.h"
#include "importing/text_source.h"

#include <array>
#include <deque>
#include <optional>

namespace velmo {

namespace {

constexpr std::array kDateNames = {"Datum", "Date"};
constexpr std::array kTimeNames = {"Uhrzeit", "Zeit", "Time"};
// "Zeit" and "Datum" appear here as well, but this list is searched only after the date and time
// pair failed. So a header "Datum;Temp" finds no time column and then takes "Datum" at index 0 as
// the stamp column.
constexpr std::array kStampNames = {"Zeit", "TIMESTAMP", "Zeitstempel", "DateTime", "Datum"};
constexpr std::string_view kToa5Marker = "TOA5";
constexpr std::string_view kToa5Stamp = "TIMESTAMP";
constexpr std::string_view kToa5Record = "RECORD";

// The first line of a TOA5 file: "TOA5" at its start, in quotes or not.
bool startsWithToa5Marker(std::string_view line) {
    // One opening quote is stripped after trimming, so both TOA5 and "TOA5" at the start of the
    // line are accepted.
    line = trimBlanks(line);
    if (!line.empty() && line.front() == '"') {
        line.remove_prefix(1);
    }
    // substr caps its length at the line's size, so a line shorter than four characters compares
    // unequal instead of throwing.
    return line.substr(0, kToa5Marker.size()) == kToa5Marker;
}

// The first column whose name is one of the names, in the order of the names.
template <std::size_t N>
int findColumn(const std::vector<std::string>& columns, const std::array<const char*, N>& names,
               int except = -1) {
    // The outer loop runs over the names, so the order of the names decides, not the order of the
    // columns. With the columns "Time;Zeit" and kTimeNames, "Zeit" at index 1 wins because it
    // comes before "Time" in the list.
    for (const char* name : names) {
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
            // except keeps the column already taken as the date column from being returned as the
            // time column.
            if (i != except && sameFieldName(columns[static_cast<std::size_t>(i)], name)) {
                return i;
            }
        }
    }
    return -1;
}

// The header line's names: blanks around them dropped, an empty name after a final separator
// dropped, an empty name elsewhere refused.
std::vector<std::string> headerNames(const std::filesystem::path& file, long long line,
                                     std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::deque<std::string> storage;
    splitFields(text, separator, fields, storage);
    // Only a trailing empty field is dropped, and only when there is more than one field. "T;RH;"
    // gives two names. A header made of a single blank field keeps it and is refused below as
    // column 1.
    if (fields.size() > 1 && trimBlanks(fields.back()).empty()) {
        fields.pop_back();
    }
    std::vector<std::string> names;
    for (const std::string_view field : fields) {
        const std::string_view name = trimBlanks(field);
        if (name.empty()) {
            // The reported position is 1-based and counts only the names accepted so far. For
            // "A;;B" the message names column 2.
            throw inputLineFailure(
                file, line,
                fillIn(msg::kImportEmptyColumnName, {std::to_string(names.size() + 1)}));
        }
        names.emplace_back(name);
    }
    return names;
}

// The next line that is not empty; nothing at the end of the file.
std::optional<std::string_view> nextNonEmpty(LineReader& reader) {
    std::string_view line;
    while (reader.next(line)) {
        // A line of only spaces and tabs counts as empty here, the same rule TextSource::next uses
        // for data lines.
        if (line.find_first_not_of(" \t") != std::string_view::npos) {
            return line;
        }
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<RecordSource> openDelimitedFile(const std::filesystem::path& file) {
    auto reader = std::make_unique<LineReader>(file);
    // Blank lines before the header are skipped. The header's own line number is taken from the
    // reader below, so messages point at the real line.
    const auto header = nextNonEmpty(*reader);
    if (!header) {
        throw inputLineFailure(file, 1, msg::kImportNoHeader);
    }
    TextLayout layout;
    layout.separator = detectSeparator(*header);
    layout.names = headerNames(file, reader->lineNumber(), *header, layout.separator);
    const int date = findColumn(layout.names, kDateNames);
    // The time column is searched only when a date column exists. For "Datum;Uhrzeit;T", date is 0
    // and time is 1, and stampColumn stays -1, so readStamp uses its date and time branch.
    const int time = date >= 0 ? findColumn(layout.names, kTimeNames, date) : -1;
    if (date >= 0 && time >= 0) {
        layout.dateColumn = date;
        layout.timeColumn = time;
    } else {
        const int stamp = findColumn(layout.names, kStampNames);
        // With no known name at all, column 0 is the stamp. Every data line must then hold a
        // parseable stamp in its first field, or the record fails.
        layout.stampColumn = stamp >= 0 ? stamp : 0;
    }
    return std::make_unique<TextSource>(file, std::move(reader), std::move(layout));
}

std::unique_ptr<RecordSource> openToa5File(const std::filesystem::path& file) {
    auto reader = std::make_unique<LineReader>(file);
    std::string_view line;
    if (!reader->next(line) || !startsWithToa5Marker(line)) {
        throw inputLineFailure(file, 1, msg::kImportNotToa5);
    }
    if (!reader->next(line)) {
        // lineNumber() + 1 is the line that should have held the field names.
        throw inputLineFailure(file, reader->lineNumber() + 1, msg::kImportToa5HeaderShort);
    }
    TextLayout layout;
    layout.separator = ',';
    layout.names = headerNames(file, reader->lineNumber(), line, layout.separator);
    for (int i = 0; i < 2; ++i) { // units and processing
        if (!reader->next(line)) {
            throw inputLineFailure(file, reader->lineNumber() + 1, msg::kImportToa5HeaderShort);
        }
    }
    for (int i = 0; i < static_cast<int>(layout.names.size()); ++i) {
        const std::string& name = layout.names[static_cast<std::size_t>(i)];
        // Only the first TIMESTAMP column becomes the stamp. A later one fails both tests and so
        // stays an ordinary value column. Every RECORD column becomes a format column.
        if (sameFieldName(name, kToa5Stamp) && layout.stampColumn < 0) {
            layout.stampColumn = i;
        } else if (sameFieldName(name, kToa5Record)) {
            layout.formatColumns.push_back(i);
        }
    }
    if (layout.stampColumn < 0) {
        throw inputLineFailure(file, 2, fillIn(msg::kImportNoStampColumn, {kToa5Stamp}));
    }
    return std::make_unique<TextSource>(file, std::move(reader), std::move(layout));
}

} // namespace velmo
